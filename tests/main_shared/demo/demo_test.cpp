/*
 * Records demos in a running game, plays them back through the main menu and compares what is
 * shown with what was flown. The game is driven by key presses and waits, so each step has to wait
 * for the menu or frame that the next one needs. Most tests record through the fixture, which
 * notes where the ship began and ended; some then alter the file on disk before choosing it. The
 * rest make the recording itself fail, or start it in a special state.
 */
#include "demo/demo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/game_text.h"
#include "demo/demo_rules.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "game/menu_script.h"
#include "platform/os/files.h"
#include "world/segment.h"

namespace {

using namespace test;

constexpr int DOOR_SEGMENT = 8;  // the shots open it

// Holds the ends of the recorded way for the test's script. They are set while the game runs, just
// before the script is called, so a script has to capture them by reference and not by value.
class Demo : public GameTest {
protected:
    // The first game keeps its demos beside its other files, the second in a folder: "run.dem" or
    // "demos/run.dem".
    static std::string path(const std::string& name = "run") {
        return by_game("", "demos/") + name + ".dem";
    }

    // Down a corridor, firing, and back to the main menu. The script finds the recorded way's ends.
    void after_recording(const Script& script) {
        sample::Mine mine = sample::corridor(12);
        mine.door({DOOR_SEGMENT, sample::Mine::FRONT});
        mine.robot(sample::BOT_SIEGE, 11, sample::Mine::HOLD);
        play(mine, [&] {
            // Taken right before the recording starts, so that the demo's first frame shows this
            // place.
            from = ConsoleObject->pos.z;
            hit_key(KEY_F5);
            wait_seconds(0.5);
            hold_key(KEY_A, 2);
            hold_key(KEY_LCTRL, 3);
            to = ConsoleObject->pos.z;
            energy = local_player().energy;
            keep_recording();
            // A way too short would make the halfway marks in the tests meaningless. On failure
            // this leaves the lambda, and the script is not run.
            ASSERT_GT(to - from, 60.0_fix);
            script();
        });
    }

    // Ends it, keeps it as "run" and goes back to the main menu.
    static void keep_recording() {
        // The same key begins and ends a recording; ending it asks for a name.
        hit_key(KEY_F5);
        wait_for_menu(game_text(TXT_SAVE_DEMO_AS));
        type_text("run");
        hit_key(KEY_ENTER);
        wait_game_frames(3);
        start_in_program([] { game_leave(); });
        wait_for_menu(game_text(TXT_VIEW_DEMO));
    }

    static void choose_demo() {
        wait_seconds(2);  // the menu fades in
        menu_choose(game_text(TXT_VIEW_DEMO));
        wait_seconds(0.5);
        hit_key(KEY_ENTER);
    }

    static fix shown_z() { return Viewer_object->pos.z; }

    fix from = 0, to = 0, energy = 0;
};

TEST_F(Demo, PlaysForwardBackwardSteppedAndSought) {
    after_recording([&] {
        choose_demo();
        wait_until(demo_is_playing);
        wait_game_frames(2);
        EXPECT_NEAR(shown_z(), from, F1_0);
        // Halfway along there is room to step and to wind in both directions.
        wait_until([&] { return shown_z() > (from + to) / 2; });

        hit_key(KEY_DOWN);
        const fix paused_at = shown_z();
        wait_seconds(1);
        EXPECT_EQ(shown_z(), paused_at);
        hit_key(KEY_RIGHT);
        hit_key(KEY_RIGHT);
        wait_game_frames(2);
        const fix stepped_to = shown_z();
        EXPECT_GT(stepped_to, paused_at);
        hit_key(KEY_LEFT);
        hit_key(KEY_LEFT);
        wait_game_frames(2);
        EXPECT_LT(shown_z(), stepped_to);

        hit_key(KEY_UP);
        press_key(KEY_LSHIFT);
        press_key(KEY_LEFT);
        wait_until([&] { return shown_z() < from + F1_0; });
        release_key(KEY_LEFT);
        release_key(KEY_LSHIFT);
        hit_key(KEY_DOWN);
        // The jump to the end is made while paused; in play, the demo would finish there and give
        // way to the menu before the checks.
        hit_key(KEY_CTRLED | KEY_RIGHT);
        wait_game_frames(2);
        EXPECT_NEAR(shown_z(), to, F1_0);
        EXPECT_NEAR(local_player().energy, energy, F1_0);
        hit_key(KEY_CTRLED | KEY_LEFT);
        wait_game_frames(2);
        EXPECT_NEAR(shown_z(), from, F1_0);

        // Playing on from the start, the demo runs to its end and returns to the menu by itself.
        hit_key(KEY_UP);
        wait_for_menu(game_text(TXT_VIEW_DEMO));
    });
}

TEST_F(Demo, SteppingBackShutsADoorAgain) {
    after_recording([] {
        const auto door_picture = [] {
            const side& face = side_of(DOOR_SEGMENT, sample::Mine::FRONT);
            // The pair holds copies of the texture numbers, so an earlier picture stays comparable
            // after the side has changed.
            return std::pair(face.tmap_num, face.tmap_num2);
        };
        choose_demo();
        wait_until(demo_is_playing);
        wait_game_frames(2);
        const auto shut = door_picture();
        wait_until([&] { return door_picture() != shut; });
        // The wait above stopped soon after the picture first changed, so a few frames back the
        // door is still shut.
        for (int step = 0; step < 20; step++) {
            hit_key(KEY_LEFT);
            wait_game_frames(1);
        }
        EXPECT_EQ(door_picture(), shut);
    });
}

TEST_F(Demo, OneBegunUnderACloakPlaysUnderIt) {
    play(sample::corridor(4), [] {
        // Set before the recording begins, the cloak is part of the demo's starting state and not
        // an event within it.
        local_player().flags |= PLAYER_FLAGS_CLOAKED;
        local_player().cloak_start = Game_clock;
        hit_key(KEY_F5);
        wait_seconds(1);
        keep_recording();
        choose_demo();
        wait_until(demo_is_playing);
        wait_game_frames(2);
        EXPECT_TRUE(local_player().has(PLAYER_FLAGS_CLOAKED));
        hit_key(KEY_CTRLED | KEY_LEFT);
        wait_game_frames(2);
        EXPECT_TRUE(local_player().has(PLAYER_FLAGS_CLOAKED)) << "back at the start";
    });
}

TEST_F(Demo, OneThatIsCutShortEndsWithTheReadError) {
    after_recording([] {
        const std::vector<uint8_t> whole = read_file(os_resolve_path(path()));
        // Each round overwrites the file with a longer beginning of the copy in memory. For 30000
        // bytes the lengths are 30, 10000 and 20001.
        for (const size_t length : {size_t{30}, whole.size() / 3, whole.size() * 2 / 3 + 1}) {
            SCOPED_TRACE(length);
            write_file(os_resolve_path(path()), std::span(whole).first(length));
            choose_demo();
            dismiss_box(game_text(TXT_DEMO_READ_ERROR));
            wait_for_menu(game_text(TXT_VIEW_DEMO));
            EXPECT_FALSE(demo_is_playing());
        }
    });
}

TEST_F(Demo, AFullDiskEndsTheRecordingAndLosesNoEarlierDemo) {
    play(sample::corridor(4), [] {
        os_make_directory("demos");
        write_file(path(), "earlier");
        // A recording goes to a temporary file first. Here that name leads to /dev/full, which can
        // be opened but fails each write for want of space.
        std::filesystem::create_symlink("/dev/full", path("tmpdemo"));
        hit_key(KEY_F5);
        wait_until([] { return menu_shows(game_text(TXT_DEMO_ENDED_BY_FAILURE)); }, 20);
        EXPECT_FALSE(demo_is_recording());
        hit_key(KEY_ESC);
        wait_game_frames(3);
        // The failed recording was declined with Escape, so the demo kept under the usual name
        // must be untouched.
        EXPECT_EQ(read_text_file(path()), "earlier");
    });
}

TEST_F(Demo, AFolderThatCannotBeWrittenIsTold) {
    play(sample::corridor(4), [] {
        os_make_directory(path("tmpdemo"));  // a folder cannot be opened as the file
        hit_key(KEY_F5);
        wait_for_menu("Cannot open demo temp file");
        EXPECT_FALSE(demo_is_recording());
        hit_key(KEY_ENTER);
    });
}

TEST_F(Demo, OneOfTheOtherGameIsRefused) {
    after_recording([] {
        std::vector<uint8_t> demo = read_file(os_resolve_path(path()));
        // Built as the first game, the test writes 15 and 3; as the second, 13 and 2. The rest of
        // the file stays as recorded, so only these two bytes can cause the refusal.
        demo[1] = by_game(15, 13);  // the version
        demo[2] = by_game(3, 2);    // the game
        write_file(os_resolve_path(path()), demo);
        choose_demo();
        dismiss_box(game_text(TXT_DEMO_RECORDED));
        wait_for_menu(game_text(TXT_VIEW_DEMO));
        EXPECT_FALSE(demo_is_playing());
    });
}

TEST_F(Demo, TheAutodemoRepeatsUntilItIsAborted) {
    after_recording([&] {
        start_in_program([] {
            Autodemo_mode = true;
            game_leave();
        });
        for (int showing = 0; showing < 2; showing++) {
            wait_until([&] { return demo_is_playing() && shown_z() < from + F1_0; }, 20);
            // Waiting for the second half matters: without it, the next round's check for the
            // start could be met by the same showing.
            wait_until([&] { return shown_z() > (from + to) / 2; }, 20);
        }
        hit_key(KEY_ESC);
        dismiss_box(game_text(TXT_ABORT_AUTODEMO));
        wait_for_menu(game_text(TXT_VIEW_DEMO));
    });
}

}  // namespace
