// The main menu and the option menus, in the running program.
#include "menus/main_menu.h"

#include <algorithm>
#include <cstdlib>

#include "flow/clock.h"
#include "flow/config.h"
#include "flow/detail.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/pilot.h"
#include "game/front_end_test.h"
#include "menus/high_scores.h"
#include "platform/port_config.h"
#include "render/render.h"
#include "sound/digi.h"
#include "sound/songs.h"

namespace {

// Waits out the fade that a key may start.
void press(std::initializer_list<int> keys) {
    for (const int key : keys) {
        test::hit_key(key);
        // Callers compare frame hashes right after this, so the picture must have settled. Enter
        // and Esc cost 1.3 seconds each; other keys wait for no extra time.
        test::wait_seconds(key == KEY_ENTER || key == KEY_ESC ? 1.3 : 0);
    }
}

// The main menu's wording is data, so its lines are reached by number.
class MainMenu : public GameTest {
protected:
    // The unnamed numbers 1 and 7 are still lines that Down stops on, so they count in every step.
    // LINES is 9, the length at which the cursor wraps.
    enum line { NEW_GAME, MULTIPLAYER = 2, OPTIONS, PILOTS, DEMOS, SCORES, QUIT = 8, LINES };

    // Steps down from the line that line_ remembers, wrapping at the end: from OPTIONS (3) to
    // NEW_GAME (0) takes six presses. Cursor moves made with press() or hit_key() do not update
    // line_, so after those the count no longer matches the menu.
    void choose(line wanted) {
        for (; line_ != wanted; line_ = (line_ + 1) % LINES)
            test::hit_key(KEY_DOWN);
        press({KEY_ENTER});
    }

private:
    int line_ = NEW_GAME;
};

// The parameter is true for the 640-pixel menus and false for the 320-pixel ones. Every new
// picture is kept as a hash, so one that turns up twice is noticed.
class Tour : public MainMenu, public testing::WithParamInterface<bool> {
protected:
    // Esc must lead back to the very picture that the keys started from.
    void visit(
        std::initializer_list<int> keys, const Script& inside = [] {}) {
        // The keys only move the cursor; the hash is taken after them and before Enter, because
        // the cursor stays on the entry when its screen closes.
        press(keys);
        const uint64_t before = test::current_frame().hash();
        press({KEY_ENTER});
        look();
        // Whatever runs here must end where a single Esc leads back to the starting picture, since
        // just one is sent afterwards.
        inside();
        press({KEY_ESC});
        EXPECT_EQ(test::current_frame().hash(), before) << "after screen " << seen_.size();
    }

    void look() {
        const test::Frame frame = test::current_frame();
        EXPECT_EQ(frame.size.w, GetParam() ? 640 : 320);
        // Fails if the picture was recorded before, as when Enter opened nothing new. For the same
        // reason look() must not be called twice on one screen. The number in the message counts
        // from 0.
        EXPECT_EQ(std::ranges::count(seen_, frame.hash()), 0) << "screen " << seen_.size();
        seen_.push_back(frame.hash());
    }

private:
    std::vector<uint64_t> seen_;
};

TEST_P(Tour, EveryMenuOpensAndCloses) {
    // The options have to be set before in_main_menu() starts the program.
    if (!GetParam())
        options = {"-nohires"};
    in_main_menu([&] {
        look();
        visit({}, [&] {
            press({KEY_ENTER});
            look();
        });
        // The cursor carries over from one visit to the next: two Downs reach MULTIPLAYER here,
        // and the single Down of the next visit reaches OPTIONS.
        visit({KEY_DOWN, KEY_DOWN}, [&] { visit({KEY_UP}); });
        visit({KEY_DOWN}, [&] {
            visit({}, [&] {
                press({KEY_UP, KEY_UP, KEY_SPACE});
                look();
                press({KEY_ENTER});
            });
            visit({KEY_DOWN}, [&] {
                visit({}, [&] {
                    press({KEY_ENTER});
                    look();
                    press({KEY_ESC});
                });
                visit({KEY_J, KEY_SPACE, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN});
                visit({KEY_G, KEY_SPACE, KEY_DOWN, KEY_DOWN, KEY_DOWN});
                visit({KEY_UP, KEY_SPACE, KEY_DOWN});
            });
            visit({KEY_DOWN}, [&] {
                press({KEY_UP, KEY_ENTER});
                look();
                visit({KEY_UP});
                press({KEY_ESC});
            });
            visit({KEY_DOWN, KEY_DOWN}, [&] {
                press({KEY_DOWN, KEY_ENTER});
                look();
            });
            for (int submenu = 0; submenu < 4; ++submenu)
                visit({KEY_DOWN});
        });
        for (int screen = PILOTS; screen <= SCORES; ++screen)
            visit({KEY_DOWN});
    });
}

INSTANTIATE_TEST_SUITE_P(BothResolutions, Tour, testing::Bool());

TEST_F(MainMenu, SettingsBindingsAndScoresSurviveARestart) {
    // Changes one setting after another through the menus and quits normally. The second run then
    // reads them from the files, so each key here has a matching expectation below.
    const auto first_run = [&] {
        test::remove_movies_and_briefings();
        const std::optional<int> status = run_program([&] {
            test::create_pilot();
            choose(OPTIONS);
            press(
                {KEY_ENTER, KEY_LEFT, KEY_DOWN, KEY_BACKSPACE, KEY_UP, KEY_UP, KEY_SPACE, KEY_ESC});
            press({KEY_DOWN, KEY_ENTER, KEY_ENTER, KEY_ENTER});
            // The key held is itself the new binding: the second run expects KC_PITCH_FORWARD on
            // KEY_W.
            test::hold_key(KEY_W, 0.1);
            press({KEY_ESC, KEY_UP, KEY_LEFT, KEY_UP, KEY_UP, KEY_SPACE, KEY_ESC});
            press({KEY_Q, KEY_ENTER});
            // Typed as a custom window size; the height of 768 is checked after the restart.
            test::type_text("1024*768");
            press(
                {KEY_ESC, KEY_DOWN, KEY_RIGHT, KEY_RIGHT, KEY_DOWN, KEY_ENTER, KEY_UP, KEY_ENTER});
            press({KEY_DOWN, KEY_ENTER, KEY_DOWN, KEY_SPACE, KEY_ENTER});
            press({KEY_T, KEY_ENTER, KEY_DOWN, KEY_SPACE, KEY_ESC, KEY_ESC});

            local_player().score = 5500;
            test::start_in_program([] { high_scores_add_player(false); });
            press({KEY_ENTER, KEY_ENTER});
            // Five Downs, for 3 up to 7, take the cursor from OPTIONS to QUIT. Quitting through
            // the menu lets the program end by itself with a status.
            for (int i = OPTIONS; i < QUIT; ++i)
                test::hit_key(KEY_DOWN);
            test::hit_key(KEY_ENTER);
            test::wait_for_exit();
        });
        // Ends the child process with the program's own status, or 1 if there was none, so a run
        // that never finished cannot pass as code 0.
        std::_Exit(status.value_or(1));
    };
    // The first run happens in a process of its own. Its globals and its line_ are gone
    // afterwards, and only the files it wrote can carry the settings over.
    ASSERT_EXIT(first_run(), testing::ExitedWithCode(0), "");

    run_program([&] {
        test::wait_until([] { return local_player().name == "test"; });
        test::wait_seconds(1);
        press({KEY_ENTER});
        EXPECT_EQ((std::array{Digi_volume, Midi_volume}), (std::array{7, 0}));
        EXPECT_TRUE(Digi_stereo_reverse);
        EXPECT_EQ(kconfig_key_for_item(KC_PITCH_FORWARD), KEY_W);
        EXPECT_EQ(Config_control_type, CONTROL_MOUSE);
        EXPECT_EQ(Control_sensitivity, 7);
        EXPECT_EQ(plat_config.WindowHeight, 768);
        EXPECT_EQ(gr_palette_get_gamma(), 2);
        EXPECT_EQ(Segment_view_depth, 15);
        EXPECT_EQ(Game_screen_mode, SM_640x480);
        EXPECT_FALSE(Reticle_on);
        choose(SCORES);
        // The score of 5500 set in the first run takes sixth place, index 5.
        EXPECT_EQ(High_scores.entries[5].name, "test");
    });
}

TEST_F(MainMenu, ANewGameStartsOnAnyLevelReached) {
    in_main_menu([&] {
        player_highest_level_set(2);
        choose(NEW_GAME);
        press({KEY_ENTER});
        // The highest level reached is 2, so 3 is too high, 0 too low and X no number. After each
        // refusal the two Enters must lead back to the same question.
        for (const int refused : {KEY_3, KEY_0, KEY_X})
            press({refused, KEY_ENTER, KEY_ENTER});
        press({KEY_2, KEY_ENTER, KEY_DOWN, KEY_ENTER});
        test::wait_until([] { return Function_mode == FMODE_GAME; });
        EXPECT_EQ(Current_level_num, 2);
        EXPECT_EQ(Difficulty_level, 2);
        // Byte 10 of the pilot file is the difficulty, after four bytes of signature and two each
        // for version, width and height.
        EXPECT_EQ(test::read_file("test.plr")[10], 2);
        EXPECT_EQ(Last_mission_name, Mission_list[0].long_name);
    });
}

TEST_F(MainMenu, LeftAloneItShowsTheIntroAndComesBack) {
    run_program([&] {
        test::answer_until(KEY_ESC, [] { return !Mission_list.empty(); });
        test::create_pilot();
        press({KEY_ESC});
        const uint64_t menu = test::current_frame().hash();
        const auto shows_menu = [menu] { return test::current_frame().hash() == menu; };
        // With the 1.3 seconds that press() waits after Esc, the menu must last about 24 seconds
        // without a key and be gone by about 27.
        test::wait_seconds(23);
        EXPECT_TRUE(shows_menu());
        test::wait_seconds(3);
        EXPECT_FALSE(shows_menu());
        press({KEY_ESC});
        test::wait_until(shows_menu, 5);
    });
}

TEST_F(MainMenu, AGameWaitsBehindTheOptionsAndGoesOnInTheNewResolution) {
    play(sample::corridor(2), [] {
        press({KEY_F2});
        test::wait_seconds(1);
        // Read once the menu is open, so any later change means that the game ran on behind it.
        const fix clock = Game_clock;
        press({KEY_DOWN, KEY_ENTER, KEY_ENTER, KEY_ESC});
        press({KEY_ESC, KEY_S, KEY_ENTER, KEY_UP, KEY_SPACE, KEY_ENTER});
        EXPECT_EQ(Game_clock, clock);
        test::hit_key(KEY_ESC);
        test::wait_game_frames(3);
        EXPECT_EQ(test::last_frame().size, (plat_size{800, 600}));
        EXPECT_EQ((plat_size{Game_window_w, Game_window_h}), (plat_size{800, 600}));
        // The time spent in the menu must not reach the game as one long frame: after three frames
        // the clock has moved by less than half a second.
        EXPECT_LT(Game_clock - clock, 0.5_fix);
    });
}

}  // namespace
