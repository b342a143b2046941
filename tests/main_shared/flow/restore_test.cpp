// Restoring a saved game from the keys and from the main menu, as the player does it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_text.h"
#include "data/tables.h"
#include "demo/demo.h"
#include "flow/cheats.h"
#include "flow/endlevel.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "flow/saved_game.h"
#include "game/game_test.h"
#include "game/menu_script.h"
#include "platform/os/files.h"
#include "robots/ai.h"
#include "sample_data/mines/mine.h"
#include "world/damage.h"
#include "world/player_death.h"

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

void expect_ship_turns_and_flies() {
    const vm_matrix start = ConsoleObject->orient;
    hold_key(KEY_LEFT, 0.3);
    EXPECT_NE(ConsoleObject->orient.fvec, start.fvec);
    EXPECT_NEAR(vm_vec_mag(ConsoleObject->orient.fvec), F1_0, 64);
    const vm_vector before = ConsoleObject->pos;
    hold_key(KEY_A, 0.5);
    EXPECT_GT(vm_vec_dist(ConsoleObject->pos, before), 2.0_fix);
}

// A save holds whatever orientation the ship had; one of zeros would leave it unable to turn or
// fly.
TEST_F(Restore, AShipSavedFacingNoWayTurnsAndFlies) {
    play(sample::corridor(4), [] {
        ConsoleObject->orient = {};
        save_in("test.sg0", "No way");
        restore_from_keys("No way");
        wait_game_frames(3);
        expect_ship_turns_and_flies();
    });
}

struct grounded_ship {
    const char* description;
    void (*damage)(phys_info&);
};

// Physics with which thrust neither moves nor turns the ship: the game must not take them up,
// whichever way the player restores.
TEST_F(Restore, AShipWhosePhysicsCannotFlyIsRefused) {
    static constexpr grounded_ship cases[] = {
        {"No flags", [](phys_info& p) { p.flags = 0; }},
        {"No thrust", [](phys_info& p) { p.flags &= ~PF_USES_THRUST; }},
        {"No mass", [](phys_info& p) { p.mass = 0; }},
        {"No drag", [](phys_info& p) { p.drag = 0; }},
        {"All drag", [](phys_info& p) { p.drag = F1_0; }},
    };
    play(sample::corridor(4), [] {
        phys_info& physics = ConsoleObject->mtype.phys_info;
        for (const grounded_ship& c : cases) {
            const phys_info sound = physics;
            c.damage(physics);
            save_in("test.sg" + std::to_string(&c - cases), c.description);
            physics = sound;
        }
        local_player().score = 5;
        for (const grounded_ship& c : cases) {
            SCOPED_TRACE(c.description);
            restore_from_keys(c.description);
            dismiss_box("is damaged");
            wait_game_frames(2);
            EXPECT_EQ(local_player().score, 5);
        }
        expect_ship_turns_and_flies();

        leave_for_main_menu();
        for (const grounded_ship& c : cases) {
            SCOPED_TRACE(c.description);
            menu_choose(game_text(TXT_LOAD_GAME));
            menu_choose(c.description);
            dismiss_box("is damaged");
            wait_for_menu(game_text(TXT_VIEW_DEMO));
            EXPECT_EQ(Function_mode, FMODE_MENU);
        }
    });
}

void stop_levelling() {
    Auto_leveling_on = false;
    wait_game_frames(2);
    EXPECT_FALSE(ConsoleObject->mtype.phys_info.flags & PF_LEVELLING);
}

void die_and_fly_again() {
    const int lives = local_player().lives;
    player_take_damage(*ConsoleObject, nullptr, 500.0_fix);
    wait_until([] { return Player_exploded; });
    answer_until(KEY_SPACE, [] { return !Player_is_dead; });
    answer_until_flying();
    EXPECT_EQ(local_player().lives, lives - 1);
}

void leave_through_the_exit() {
    start_in_program(endlevel_begin);
    answer_until_flying();
    EXPECT_EQ(Current_level_num, 2);
}

// What the game saves is what every ship has in its states of a game, which the check must take.
TEST_F(Restore, EveryShipThatIsSavedFliesAgain) {
    const std::pair<const char*, void (*)()> states[] = {
        {"Start", [] {}},
        {"Not levelling", stop_levelling},
        {"New ship", die_and_fly_again},
        {"Next level", leave_through_the_exit},
        {"Restored", [] {}},  // from the last of these
    };
    play(sample::corridor(4), [&states] {
        Robot_firing_enabled = false;
        for (const auto& [description, reach] : states) {
            SCOPED_TRACE(description);
            reach();
            wait_game_frames(3);
            save_in("test.sg0", description);
            restore_from_keys(description);
            wait_game_frames(3);
            EXPECT_EQ(ConsoleObject->mtype.phys_info.mass, Player_ship.mass);
            expect_ship_turns_and_flies();
        }
        leave_for_main_menu();
        menu_choose(game_text(TXT_LOAD_GAME));
        menu_choose("Restored");
        answer_until_flying();
        expect_ship_turns_and_flies();
    });
}

}  // namespace
