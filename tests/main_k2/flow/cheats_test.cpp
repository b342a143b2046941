/*
 * Types cheat words into a running game and checks what each one changes, what it costs and where
 * it is refused. The words go straight to the handler through cheat, except in the warp test,
 * which must also answer a prompt and so types them as a player would. Cheats_used and the score
 * show the price: a penalised word sets the first and brings the second to zero. Neither recovers
 * by itself, so the table test resets both before each word.
 */
#include "flow/cheats.h"

#include <gmock/gmock.h>

#include "data/tables.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "misc/rand.h"
#include "multi/chat.h"
#include "robots/guide.h"
#include "texmap/texmap.h"
#include "weapons/selection.h"
#include "world/reactor.h"

namespace {

using sample::Mine;
using Cheats = GameTest;

// Straight to the handler, so that the ship stays where it is.
void cheat(std::string_view word) {
    for (const char c : word)
        cheat_keys_handle(test::key_for_char(c));
}

TEST_F(Cheats, EachWordHasItsEffectAndItsPrice) {
    // The table is static so that the lambda given to play can read it without a capture. Its rows
    // run in order within one game and build on each other: the second "grumpbot", "ironhide" and
    // "pacifist" undo the first, while the second "magnetic" leaves homing on and costs nothing.
    static const struct {
        const char* word;
        bool penalised;
        bool (*worked)();
    } cases[] = {
        {"orvoface", false, [] { return Head_picture_cheat; }},
        {"wobbling", false, [] { return Tmap_interpolation == TMAP_LINEAR; }},
        {"tickrate", false, [] { return Show_frame_rate; }},
        {"patchup", true, [] { return local_player().shields == 115.0_fix; }},
        {"twinpals", true, [] { return find_guide_bot_object() != nullptr; }},
        {"grumpbot", true, [] { return Buddy_angry && Buddy_name == "Vivovav"; }},
        {"grumpbot", true, [] { return !Buddy_angry && Buddy_name == "DARUV-ADE"; }},
        {"bulldoze", true, [] { return Ramming_cheat; }},
        {"ricochet", true, [] { return Bouncing_weapons_cheat; }},
        {"arsenals", true,
         [] {
             const player& me = local_player();
             // The mask is compared as a whole, so bit 5, the one clear bit of the sixteen in
             // 0xFFDF, must not be set either.
             return me.primaries_owned == 0xFFDF && me.laser_level == 5 &&
                    me.primary_ammo[VULCAN_INDEX] == 1568 &&
                    me.secondary_ammo[SMART_MINE_INDEX] == 15;
         }},
        {"lockpick", true, [] { return (local_player().flags & 0xE) == 0xE; }},
        {"ironhide", true, [] { return local_player().has(PLAYER_FLAGS_INVULNERABLE); }},
        {"ironhide", true, [] { return !local_player().has(PLAYER_FLAGS_INVULNERABLE); }},
        {"trinkets", true, [] { return (local_player().flags & 0x3180) == 0x3180; }},
        {"surveyor", true, [] { return local_player().has(PLAYER_FLAGS_MAP_ALL); }},
        {"magnetic", true, [] { return Weapon_info[WEAPON_LASER_1].homing_flag == 1; }},
        {"magnetic", false, [] { return Weapon_info[WEAPON_LASER_1].homing_flag == 1; }},
        {"civilwar", true, [] { return Robots_fight_robots; }},
        {"pacifist", true, [] { return !Robot_firing_enabled; }},
        {"pacifist", false, [] { return Robot_firing_enabled; }},
        {"hailfire", true, [] { return Rapid_fire_cheat; }},
        {"immortal", true, [] { return local_player().shields == F1_0; }},
    };
    play(sample::corridor(3), [] {
        // Read before "wobbling" changes it, to compare with what cheats_effects_off brings back.
        const int interpolation = Tmap_interpolation;
        for (const auto& [word, penalised, worked] : cases) {
            // Without this reset a free word that follows a penalised one would seem to have cost
            // something.
            Cheats_used = false;
            local_player().score = 500;
            cheat(word);
            EXPECT_TRUE(worked()) << word;
            EXPECT_EQ(Cheats_used, penalised) << word;
            EXPECT_EQ(local_player().score, penalised ? 0 : 500) << word;
        }

        // This ends the effects on weapons, robots and drawing, but not the frame rate display.
        // Cheats_used is still true from the last row, so switching the effects off does not win
        // back an honest score.
        cheats_effects_off();
        EXPECT_FALSE(Ramming_cheat || Bouncing_weapons_cheat || Robots_fight_robots ||
                     Rapid_fire_cheat);
        EXPECT_EQ(Weapon_info[WEAPON_LASER_1].homing_flag, 0);
        // A weapon that homes by nature keeps its flag; only what the cheat had added goes.
        EXPECT_EQ(Weapon_info[WEAPON_HOMING].homing_flag, 1);
        EXPECT_EQ(Tmap_interpolation, interpolation);
        EXPECT_TRUE(Cheats_used && Show_frame_rate);
    });
}

TEST_F(Cheats, OrdinaryTypingSetsNoneOff) {
    play(sample::corridor(3), [] {
        RandomGenerator dice;
        // The codes run from 1 to KEY_SPACE, so 0 is never sent.
        for (int i = 0; i < 200'000; i++)
            cheat_keys_handle(1 + dice.next() % KEY_SPACE);
        EXPECT_FALSE(Cheats_used || Show_frame_rate || Head_picture_cheat);
    });
}

TEST_F(Cheats, InANetgameOnlyTheTrapsAndTheHarmlessOnesWork) {
    play(sample::corridor(3), [] {
        Game_mode = GM_NETWORK;
        // The three words follow each other without a break. The first two are refused, yet they
        // must not keep the third from being recognised.
        cheat("arsenalspatchuptickrate");
        EXPECT_FALSE(Cheats_used);
        EXPECT_TRUE(Show_frame_rate);
        // This word is a trap in a netgame: it gives the player away in a chat message.
        cheat("fullammo");
        EXPECT_EQ(Chat_line, "test is crippled...get him!");
        EXPECT_TRUE(Chat_pending);
        Game_mode = 0;
    });
}

TEST_F(Cheats, RobotsGoFirstThenTheGuideThenTheLevel) {
    Mine mine = sample::corridor(8);
    mine.robot(sample::BOT_DRONE, 6, Mine::HOLD);
    mine.robot(sample::BOT_GUIDE, 5);
    mine.powerup(POW_KEY_RED, 4);
    mine.reactor(7);
    mine.exit_tunnel({7, Mine::FRONT});
    play(mine, [] {
        // Both robots count as OBJ_ROBOT. The first "scrapbot" removes the drone and leaves the
        // guide, and the second removes the guide.
        for (const int robots_left : {1, 0}) {
            cheat("scrapbot");
            test::wait_game_frames(2);
            EXPECT_EQ(test::count_objects(OBJ_ROBOT), robots_left);
        }
        cheat("cleanout");
        EXPECT_TRUE(Control_center_destroyed);
        EXPECT_TRUE(local_player().has(PLAYER_FLAGS_RED_KEY));
        // The corridor's own segments are 0 to 7, so the ship now stands beyond them, in the exit
        // tunnel.
        EXPECT_EQ(ConsoleObject->segnum, 8);
    });
}

TEST_F(Cheats, TheWarpGoesOnlyToALevelThatExistsAndSetsNoRecord) {
    play(sample::corridor(3), [] {
        // The word opens a prompt, which gets a second to appear before the number is typed.
        const auto warp_to = [](const char* level) {
            test::type_text("wormhole");
            test::wait_seconds(1);
            test::type_text(level);
            test::hit_key(KEY_ENTER);
            test::answer_until_flying();
        };
        // A refused level number must not be charged as a cheat.
        warp_to("99");
        EXPECT_FALSE(Cheats_used);
        warp_to("3");
        EXPECT_EQ(Current_level_num, 3);
        EXPECT_TRUE(Cheats_used);
        // Arriving in level 3 by warp leaves the pilot's record at level 1.
        EXPECT_EQ(player_highest_level_get(), 1);
    });
}

}  // namespace
