// Restoring a saved game as the player does it.
#include <gtest/gtest.h>

#include <string>

#include "data/game_text.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/saved_game.h"
#include "game/game_test.h"
#include "game/menu_script.h"
#include "robots/ai.h"

namespace {

using namespace test;
using Restore = GameTest;

constexpr int HARDEST_DIFFICULTY = NUM_DIFFICULTY_LEVELS - 1;

void save_in(const std::string& name, const char* description) {
    ASSERT_TRUE(state_save_to_file(name, description, false));
}

void leave_for_main_menu() {
    start_in_program([] { game_leave(); });
    wait_for_menu(game_text(TXT_VIEW_DEMO));
    wait_seconds(2);  // the menu fades in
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

}  // namespace
