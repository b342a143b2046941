/*
 * Presses keys in a running game and checks what they do during a pause, in flight and after the
 * ship is lost, and then tries the cheat words. Key tests go through the real input and wait for
 * frames or menus to see the effect. Most cheat words are fed straight to the matchers, so no
 * frame passes between a word and its check.
 */
#include "flow/keys.h"

#include <gmock/gmock.h>

#include "data/game_text.h"
#include "data/ids.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "game/menu_script.h"
#include "platform/os/files.h"
#include "robots/ai.h"
#include "weapons/selection.h"
#include "world/damage.h"
#include "world/player_death.h"
#include "world/reactor.h"

namespace {

using Keys = GameTest;
using Cheats = GameTest;

TEST_F(Keys, ThePauseCostsNoGameTimeAndHasKeysOfItsOwn) {
    play(sample::corridor(3), [] {
        // More than ten seconds go by before the clock is compared, yet the game may advance by
        // less than 0.2.
        const fix before = Game_clock;
        test::hit_key(KEY_PAUSE);
        test::hit_key(KEY_F1);
        test::wait_for_menu(game_text(TXT_HELP_TITLE));
        EXPECT_EQ(test::menu_lines().size(), 11);
        // Closes the help but not the pause; otherwise the clock would run during the long wait
        // below.
        test::hit_key(KEY_ESC);
        test::hit_key(KEY_PRINT_SCREEN);
        test::wait_seconds(10);
        EXPECT_TRUE(os_file_exists("screen00.pcx"));
        // An ordinary key ends the pause, which the two game frames after it depend on.
        test::tap_key(KEY_X);
        test::wait_game_frames(2);
        EXPECT_LT(Game_clock - before, 0.2_fix);

        // In a second pause, escape asks about leaving the game instead of merely resuming it.
        test::hit_key(KEY_PAUSE);
        test::hit_key(KEY_ESC);
        test::wait_for_menu(game_text(TXT_ABORT_GAME));
    });
}

TEST_F(Keys, FlaresWaitTheirTurnAndBombsLeaveTheSelectionAlone) {
    play(sample::corridor(9), [] {
        // Exactly one bomb is handed out, and the concussion missile stays selected.
        local_player().secondaries_owned |= 1 << PROXIMITY_INDEX;
        local_player().secondary_ammo[PROXIMITY_INDEX] = 1;
        test::place_ship(2);
        // The second flare comes too soon after the first, so only one may be in flight.
        for (const int key : {KEY_F, KEY_F, KEY_B}) {
            test::tap_key(key);
            test::wait_game_frames(2);
        }
        EXPECT_EQ(test::count_objects(OBJ_WEAPON, WEAPON_FLARE), 1);
        EXPECT_EQ(test::count_objects(OBJ_WEAPON, WEAPON_PROXIMITY), 1);
        EXPECT_EQ(Secondary_weapon, CONCUSSION_INDEX);
    });
}

TEST_F(Keys, AWreckWaitsForAnyKeyButPrintScreen) {
    play(sample::corridor(3), [] {
        // Far more damage than the shields can take, so the ship is sure to be lost.
        player_take_damage(*ConsoleObject, nullptr, 500.0_fix);
        test::wait_until([] { return Player_exploded; });
        test::wait_game_frames(2);
        test::hit_key(KEY_PRINT_SCREEN);
        EXPECT_TRUE(os_file_exists("screen00.pcx"));
        // The picture must be taken without ending the wait; the shift key after it does end it.
        EXPECT_TRUE(Player_is_dead);
        test::hit_key(KEY_LSHIFT);
        test::wait_until([] { return !Player_is_dead; }, 1);
        EXPECT_EQ(local_player().lives, 2);
    });
}

// Straight to the matchers, so that the ship stays where it is.
void cheat(std::string_view word) {
    // Every character goes to all three matchers, since words, numbers and the reactor word are
    // recognised separately.
    for (const char c : word) {
        cheat_sequence_destroy_reactor(test::key_for_char(c));
        cheat_keys_handle(test::key_for_char(c));
        cheat_sequence_number(test::key_for_char(c));
    }
}

TEST_F(Cheats, EachWordHasItsEffectOnceTheyAreUnlocked) {
    // Static, so that the checks can use it without a capture; with one they could not be stored
    // as plain function pointers.
    static const player& me = Players[0];
    // The order matters, as each word acts on what the earlier ones left. The first entry shows
    // that janitor does nothing while locked and that a stray letter spoils the unlocking word.
    // Two jackpots take 49 lives to 50 and no further, and a second jaunt still leaves five energy
    // powerups.
    static const std::pair<const char*, bool (*)()> cases[] = {
        {"janitor jailxbreak", [] { return me.flags == 0 && !Cheats_used; }},
        {"jailbreak", [] { return Cheats_used && me.score == 0; }},
        {"janitor", [] { return me.flags == PLAYER_FLAGS_ALL_KEYS; }},
        {"junkyard",
         [] {
             return me.primaries_owned == 0xE7 && me.primary_ammo[VULCAN_INDEX] == 784 &&
                    me.secondary_ammo[SMART_INDEX] == 0 && me.laser_level == 3;
         }},
        {"juggernaut",
         [] { return me.secondaries_owned == 0xFF && me.secondary_ammo[MEGA_INDEX] == 5; }},
        {"javelin", [] { return Rapid_fire_cheat && me.secondary_ammo[MEGA_INDEX] == 40; }},
        {"jolt", [] { return me.shields == 100.0_fix; }},
        {"jacket", [] { return me.has(PLAYER_FLAGS_INVULNERABLE); }},
        {"jinn", [] { return me.has(PLAYER_FLAGS_CLOAKED) && me.cloak_start == Game_clock; }},
        {"jellyfish", [] { return Ghost_cheat; }},
        {"jetstream", [] { return Turbo_cheat; }},
        {"jackpotjackpot", [] { return me.lives == 50; }},
        {"jammer", [] { return !Robot_firing_enabled; }},
        {"jugular", [] { return Hardest_firing_active; }},
        {"jester1x23", [] { return !Robot_texture_cheat; }},
        {"jester105", [] { return Robot_texture_cheat && Robot_texture_cheat_number == 105; }},
        {"jester999", [] { return !Robot_texture_cheat; }},
        {"jaunt", [] { return test::count_objects(OBJ_POWERUP, POW_ENERGY) == 5; }},
        {"jaunt", [] { return test::count_objects(OBJ_POWERUP, POW_ENERGY) == 5; }},
        {"judgement", [] { return Control_center_destroyed; }},
    };
    sample::Mine mine = sample::corridor(6);
    // Gives the corridor a way out at its far end.
    mine.side({5, sample::Mine::FRONT}).neighbour = sample::Mine::OUTSIDE;
    play(mine, [] {
        // Both values are set to show a change: unlocking must wipe the score, and the lives stand
        // one below their limit.
        local_player().score = 500;
        local_player().lives = 49;
        for (const auto& [word, worked] : cases) {
            cheat(word);
            EXPECT_TRUE(worked()) << word;
        }
        test::wait_game_frames(3);
        // Turbo is still on, so a frame lasts two thirtieths of a second, about 0.067.
        EXPECT_NEAR(FrameTime, 2 * F1_0 / 30, 0.003_fix);

        cheats_reset_for_new_game();
        EXPECT_FALSE(Cheats_used || Turbo_cheat || Ghost_cheat || Rapid_fire_cheat ||
                     Hardest_firing_active);
        // In a network game the unlocking word must have no effect. The flags were cleared just
        // above, so a change would show.
        Game_mode = GM_NETWORK;
        cheat("jailbreak");
        EXPECT_FALSE(Cheats_used);
    });
}

TEST_F(Cheats, TheWarpTakesOnlyLevelsThatExistAndSetsNoRecord) {
    play(sample::corridor(3), [] {
        test::type_text("jailbreak");
        // Level 28 is one past the last and leaves the game in level 1, while 5 is reached.
        for (const auto& [typed, level] : {std::pair{"28", 1}, {"5", 5}}) {
            test::type_text("journey");
            test::wait_for_menu(game_text(TXT_WARP_TO_LEVEL));
            test::type_text(typed);
            test::answer_until_flying();
            EXPECT_EQ(Current_level_num, level);
        }
        // Playing level 5 by way of the warp must not count as having got that far.
        EXPECT_EQ(player_highest_level_get(), 1);
    });
}

}  // namespace
