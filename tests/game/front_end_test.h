// Just enough of the program to run menus: archive, texts, screen and fonts.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "2d/palette.h"
#include "2d/screen.h"
#include "data/game_text.h"
#include "flow/bindings.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "hud/fonts.h"
#include "misc/args.h"
#include "platform/key.h"
#include "platform/os/files.h"
#include "platform/timer.h"
#include "render/game_screen.h"

namespace test {

// Each game's own.
void open_texts_and_screen();

// For writing out the contents of files.
inline std::string bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

inline std::string padded(std::string text, size_t width) {
    text.resize(width);
    return text;
}

inline void set_options(std::vector<const char*> words) {
    words.insert(words.begin(), "vorlune");
    args_init(static_cast<int>(words.size()), words.data());
}

// A key so many times, then the others.
inline std::vector<int> times(int count, int key, std::vector<int> then = {KEY_ENTER}) {
    then.insert(then.begin(), count, key);
    return then;
}

}  // namespace test

class FrontEndTest : public GameTest {
protected:
    FrontEndTest() {
        timer_start_clock();
        key_setup();
        test::open_texts_and_screen();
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
