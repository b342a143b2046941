// Restoring a saved game from the keys and from the main menu, as the player does it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "flow/saved_game.h"
#include "game/game_test.h"
#include "game/menu_script.h"
#include "platform/os/files.h"
#include "robots/ai.h"
#include "sample_data/mines/mine.h"

namespace {

using namespace test;
using Restore = GameTest;

constexpr int HARDEST_DIFFICULTY = NUM_DIFFICULTY_LEVELS - 1;

void save_in(const std::string& name, const char* description) {
    ASSERT_TRUE(state_save_to_file(name, description, false));
}

void restore_from_keys(const char* description) {
    hit_key(KEY_ALTED | KEY_F3);
    menu_choose(description);
    dismiss_box("Restore Game?");
}

void leave_for_main_menu() {
    start_in_program([] { game_leave(); });
    wait_for_menu(game_text(TXT_VIEW_DEMO));
    wait_seconds(2);  // the menu fades in
}

// Neither a file that is refused nor a player who thinks better of it ends the recording, or (in
// the second game) takes the backup slot. A restore that goes ahead does both first.
TEST_F(Restore, OneThatIsRefusedChangesNothing) {
    play([] {
        save_in("test.sg0", "Good");
        save_in("test.sg1", "Bad");
        std::vector<uint8_t> bad = read_file("test.sg1");
        bad.resize(bad.size() / 2);
        write_file("test.sg1", bad);
        write_file("test.sg9", "kept");

        hit_key(KEY_F5);
        wait_seconds(0.5);
        ASSERT_TRUE(demo_is_recording());
        restore_from_keys("Bad");
        dismiss_box("is damaged");
        wait_seconds(1);
        EXPECT_TRUE(demo_is_recording());
        EXPECT_TRUE(read_text_file("test.sg9") == "kept");

        hit_key(KEY_ALTED | KEY_F3);
        wait_for_menu("Select Game to Restore");
        hit_key(KEY_ESC);
        wait_seconds(1);
        EXPECT_TRUE(demo_is_recording());

        local_player().score = 5;
        restore_from_keys("Good");
        wait_for_menu(game_text(TXT_SAVE_DEMO_AS));
        type_text("kept\n");
        wait_game_frames(3);
        EXPECT_FALSE(demo_is_recording());
        EXPECT_TRUE(os_file_exists(by_game("", "demos/") + std::string("kept.dem")));
        EXPECT_EQ(local_player().score, 0);
        EXPECT_EQ(read_text_file("test.sg9") == "kept", GAME_NUMBER == 1);
    });
}

// The cheat is the save's, whichever way the game is restored; a new game starts without it.
TEST_F(Restore, FromTheMainMenuTheSavedHardestRobotsCheatHolds) {
    play([] {
        Difficulty_level = 1;
        robots_hardest_on();
        save_in("test.sg0", "Insane");
        leave_for_main_menu();
        EXPECT_FALSE(Hardest_firing_active);

        menu_choose(game_text(TXT_LOAD_GAME));
        menu_choose("Insane");
        answer_until_flying();
        wait_game_frames(3);
        EXPECT_TRUE(Hardest_firing_active);
        EXPECT_EQ(Difficulty_level, HARDEST_DIFFICULTY);
        EXPECT_EQ(difficulty_without_cheats(), 1);

        leave_for_main_menu();
        menu_choose("New game");
        answer_until_flying();
        EXPECT_FALSE(Hardest_firing_active);
        EXPECT_NE(Difficulty_level, HARDEST_DIFFICULTY);
    });
}

// A save holds whatever orientation the ship had; one of zeros would leave it unable to turn or
// fly.
TEST_F(Restore, AShipSavedFacingNoWayTurnsAndFlies) {
    play(sample::corridor(4), [] {
        ConsoleObject->orient = {};
        save_in("test.sg0", "No way");
        restore_from_keys("No way");
        wait_game_frames(3);

        const vm_matrix start = ConsoleObject->orient;
        hold_key(KEY_LEFT, 0.3);
        EXPECT_NE(ConsoleObject->orient.fvec, start.fvec);
        EXPECT_NEAR(vm_vec_mag(ConsoleObject->orient.fvec), F1_0, 64);
        const vm_vector before = ConsoleObject->pos;
        hold_key(KEY_A, 0.5);
        EXPECT_GT(vm_vec_dist(ConsoleObject->pos, before), 2.0_fix);
    });
}

}  // namespace
