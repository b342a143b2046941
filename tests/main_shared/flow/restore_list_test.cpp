// The restore list as it looks, in play and from the main menu.
#include "game/restore_list.h"

#include <gtest/gtest.h>

#include "data/game_text.h"
#include "flow/levels.h"
#include "game/game_test.h"
#include "game/menu_script.h"

namespace {

using namespace test;
using RestoreList = GameTest;

void open_in_play() {
    hit_key(KEY_ALTED | KEY_F3);
}

void open_from_main_menu() {
    menu_choose(game_text(TXT_LOAD_GAME));
}

TEST_F(RestoreList, ItsPictureStandsClearOfTheSlotsInAWholeBox) {
    play([] {
        expect_restore_list_clear(open_in_play);
        start_in_program([] { game_leave(); });
        wait_for_menu(game_text(TXT_VIEW_DEMO));
        wait_seconds(2);  // the menu fades in
        expect_restore_list_clear(open_from_main_menu);
    });
}

}  // namespace
