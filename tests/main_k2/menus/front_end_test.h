// Just enough of the program to run menus: archive, texts, screen and fonts.
#pragma once

#include <initializer_list>
#include <vector>

#include "2d/palette.h"
#include "2d/screen.h"
#include "cfile/cfile.h"
#include "data/game_text.h"
#include "flow/bindings.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "hud/fonts.h"
#include "platform/key.h"
#include "platform/os/files.h"
#include "platform/timer.h"
#include "render/game_screen.h"

class FrontEndTest : public GameTest {
protected:
    FrontEndTest() {
        timer_start_clock();
        key_setup();
        cfile_init("vorlune2.hog");
        text_load();
        screen_mode_set(1);
        gr_init(SM_640x480);
        gr_load_palette_file("default.256");
        open_game_fonts();
        screen_mode_select(SCREEN_MENU);
        gr_palette_load(gr_game_palette);
        kconfig_set_defaults();
        local_player().name = "ace";
    }

    static void hit(const std::vector<int>& keys) {
        for (const int key : keys)
            test::hit_key(key);
    }

    // The keys must close whatever the program opens.
    static int answer(const std::function<int()>& program, const std::vector<int>& keys) {
        return *test::drive(program, [&] {
            hit(keys);
            test::wait_for_exit(5);
        });
    }

    static void script(const std::function<void()>& program, const Script& steps) {
        test::drive(
            [&] {
                program();
                return 0;
            },
            [&] {
                steps();
                test::wait_for_exit(5);
            });
    }

    // Files are written under a temporary name first, and a folder cannot be opened as one.
    static void block_writing(const std::string& name) { os_make_directory(name + ".tmp"); }
};
