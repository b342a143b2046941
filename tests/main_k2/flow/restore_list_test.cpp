// The restore list on every screen that the player can choose.
#include "game/restore_list.h"

#include <gtest/gtest.h>

#include "data/game_text.h"
#include "flow/levels.h"
#include "game/game_test.h"
#include "game/k2/pictures.h"
#include "game/menu_script.h"

namespace {

using namespace test;

class RestoreListScreens : public GameTest {
protected:
    // On each screen in turn; a mode that does not keep the menus sends them to their own.
    static void expect_clear_in_play(std::initializer_list<ScreenRow> rows) {
        for (const ScreenRow row : rows) {
            SCOPED_TRACE(row);
            use_screen(row, CM_FULL_SCREEN);
            expect_restore_list_clear([] { hit_key(KEY_ALTED | KEY_F3); });
        }
    }

    static void expect_clear_from_main_menu() {
        start_in_program([] { game_leave(); });
        wait_for_menu(game_text(TXT_VIEW_DEMO));
        wait_seconds(2);  // the menu fades in
        expect_restore_list_clear([] { menu_choose(game_text(TXT_LOAD_GAME)); });
    }
};

TEST_F(RestoreListScreens, EveryScreenShowsItWhole) {
    options = {"-superhires"};
    play([] {
        expect_clear_in_play(
            {LOW_RES, HIGH_RES, TALL_LOW_RES, WIDE_HIGH_RES, RES_800, RES_1024, RES_1280});
        expect_clear_from_main_menu();
    });
}

TEST_F(RestoreListScreens, TheLowResolutionMenusShowItWhole) {
    options = {"-nohires"};
    play([] {
        expect_clear_in_play({LOW_RES, TALL_LOW_RES});
        expect_clear_from_main_menu();
    });
}

}  // namespace
