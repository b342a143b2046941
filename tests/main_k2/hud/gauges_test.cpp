/*
 * Draws the heads-up display inside a running level and judges it by comparing frames, by what the
 * message functions return and by the bytes of a recorded demo. Most tests choose a screen row and
 * cockpit mode first, then change the player's record or a weapon global and draw again. The
 * changes act on live game state, so a test that loops over layouts has to put that state back
 * itself, while ScopedValue restores single globals when its scope ends.
 */
#include "hud/gauges.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/game_text.h"
#include "demo/demo.h"
#include "demo/format.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "game/hud_checks.h"
#include "game/k2/pictures.h"
#include "game/menu_script.h"
#include "hud/messages.h"
#include "hud/score.h"
#include "misc/scoped_value.h"
#include "multi/kills.h"
#include "multi/netgame.h"
#include "platform/key.h"
#include "render/game_view.h"
#include "support/test_files.h"
#include "weapons/omega.h"
#include "weapons/powerup.h"
#include "weapons/selection.h"
#include "world/geometry.h"

using namespace sample;
using namespace test;

namespace {

using Hud = GameTest;

// Takes 18 changes through six layouts, two resolutions by three cockpit modes.
TEST_F(Hud, GaugesFollowTheShipInEveryLayout) {
    play(corridor(3), [] {
        player& pilot = local_player();
        pilot.flags |= PLAYER_FLAGS_AFTERBURNER;
        // Starting with 12 bombs and an afterburner gives the later "bombs" and "afterburner"
        // entries something to change.
        pilot.secondary_ammo[PROXIMITY_INDEX] = 12;
        const player fresh = pilot;
        // The order counts: the vulcan is selected before its rounds change, and the omega before
        // its charge. Long values are followed by short ones, such as a score of 1234567 and then
        // 11, so that leftover digits would matter.
        const HudChange changes[] = {
            {"energy", [&] { pilot.energy = 37.0_fix; }},
            {"shields", [&] { pilot.shields = 8.0_fix; }},
            {"more energy", [&] { pilot.energy = 188.0_fix; }},
            {"more shields", [&] { pilot.shields = 64.0_fix; }},
            {"afterburner", [] { Afterburner_fuel = 0.25_fix; }},
            {"key", [&] { pilot.flags |= PLAYER_FLAGS_RED_KEY; }},
            {"score", [&] { pilot.score = 1234567; }},
            {"less score", [&] { pilot.score = 11; }},
            {"last life", [&] { pilot.lives = 1; }},
            {"missiles", [&] { pilot.secondary_ammo[CONCUSSION_INDEX] = 17; }},
            {"bombs", [&] { pilot.secondary_ammo[PROXIMITY_INDEX] = 1; }},
            {"super laser", [&] { pilot.laser_level = 4; }},
            {"vulcan", [] { Primary_weapon = VULCAN_INDEX; }},
            {"rounds", [&] { pilot.primary_ammo[VULCAN_INDEX] = 1500; }},
            {"fewer rounds", [&] { pilot.primary_ammo[VULCAN_INDEX] = 9; }},
            {"omega", [] { Primary_weapon = OMEGA_INDEX; }},
            {"charge", [] { Omega_charge_level = 0.5_fix; }},
            {"mega missile", [] { Secondary_weapon = MEGA_INDEX; }},
        };
        for (const int row : {LOW_RES, HIGH_RES}) {
            for (const cockpit_mode mode : {CM_FULL_COCKPIT, CM_STATUS_BAR, CM_FULL_SCREEN}) {
                // The changes write through the reference into the player's own record, so each
                // layout starts from the saved copy. Weapon choice, fuel and charge live outside
                // that record and are reset separately.
                pilot = fresh;
                Primary_weapon = Secondary_weapon = 0;
                use_screen(row, mode);
                // Both start full, so that the drops to 0.25 and 0.5 are real changes.
                Afterburner_fuel = Omega_charge_level = F1_0;
                SCOPED_TRACE(row);
                expect_changes_to_show(changes);
            }
        }
    });
}

TEST_F(Hud, PassingEffectsLeaveNothingBehind) {
    play(corridor(3), [] {
        const HudChange effects[] = {
            {"cloak", [] { local_player().flags |= PLAYER_FLAGS_CLOAKED; }},
            {"invulnerability", [] { local_player().flags |= PLAYER_FLAGS_INVULNERABLE; }},
            {"lock", [] { local_player().homing_distance = 50.0_fix; }},
            {"points", [] { add_score_points(750); }},
            {"windows",
             [] {
                 Cockpit_window_view = {CV_REAR, CV_REAR};
             }},
        };
        for (const cockpit_mode mode : {CM_FULL_COCKPIT, CM_STATUS_BAR, CM_FULL_SCREEN}) {
            use_screen(HIGH_RES, mode);
            // The last argument empties both cockpit windows again, which undoes the "windows"
            // effect before the display is expected to look as it did.
            expect_effects_to_pass(effects, [] { Cockpit_window_view = {}; });
        }
    });
}

// The first message is sent outside a netgame and must get through although both options are set.
// The same opening words are refused once Game_mode says network, even in capitals, so the
// comparison ignores case.
TEST_F(Hud, OptionsFilterMessagesOnlyInNetgames) {
    options = {"-noredundancy", "-PlayerMessages"};
    play(corridor(3), [] {
        EXPECT_TRUE(hud_post_message("You already have one"));
        const ScopedValue netgame(Game_mode, GM_NETWORK);
        EXPECT_FALSE(hud_post_message("YOU ALREADY have two"));
        EXPECT_TRUE(hud_post_message("Hello"));
        // With this flag cleared, -PlayerMessages holds back the next text, while "Hello" passed
        // just before.
        Non_pickup_message = false;
        EXPECT_FALSE(hud_post_message("Shields boosted"));
    });
}

TEST_F(Hud, OtherPlayersAreListedAndNamedUnlessTheyHide) {
    play(corridor(3), [] {
        use_screen(HIGH_RES, CM_FULL_SCREEN);
        const ScopedValue netgame(Game_mode, GM_NETWORK);
        const ScopedValue two(N_players, 2);
        player& other = Players[1];
        // Clearing the record first keeps kills, deaths and flags of an earlier use out of the
        // comparison.
        other = {};
        other.name = "Rival";
        other.connect_state = CONNECT_PLAYING;
        // The other player needs a ship in the level, since a name is drawn at a ship and not only
        // in the list. Segment 2 of the corridor puts it within view.
        other.objnum = object_create(OBJ_PLAYER, 1, 2, segment_center(2), nullptr, SHIP_SIZE,
                                     CT_NONE, MT_NONE, RT_NONE);
        multi_sort_players();

        // Kills and deaths that cancel out read like none at all.
        multi_kill_list_mode = KILL_LIST_EFFICIENCY;
        // Efficiency is kills / (kills + deaths), and -1 + 1 makes the divisor zero. The other
        // player has 0 and 0 at first and -1 and 1 afterwards; both must produce the same picture.
        local_player().deaths_total = 1;
        local_player().net_kills = -1;
        // This frame, without any name at a ship, is the baseline for all comparisons below.
        const Pixels unnamed = draw_still_frame();
        other.net_kills = -1;
        other.deaths_total = 1;
        EXPECT_EQ(count_differences(draw_still_frame(), unnamed), 0);

        // A name needs both the viewer's own setting and the netgame's permission, which is one
        // bit in a mask.
        Player_names_shown = true;
        Netgame.allowed_objects = 1 << ALLOW_ENEMY_NAMES;
        EXPECT_GT(count_differences(draw_still_frame(), unnamed), 0);
        other.flags = PLAYER_FLAGS_CLOAKED;
        // Cloaking must bring back the baseline exactly, so the name vanishes and the list stays
        // as it was.
        EXPECT_EQ(count_differences(draw_still_frame(), unnamed), 0);
        // 3 kills and 1 death make 75%, which alters the list. This proves that the comparison
        // does notice the kill list, so the equal frames above mean something.
        local_player().net_kills = 3;
        EXPECT_GT(count_differences(draw_still_frame(), unnamed), 0);
    });
}

// The first F5 starts a recording and the second ends it and asks for a file name. In between, the
// omega charge changes while frames are drawn, and the saved file is then searched for the
// resulting event.
TEST_F(Hud, ADemoKeepsAFullOmegaChargeWithinItsSixteenBits) {
    play(corridor(3), [] {
        use_screen(LOW_RES, CM_FULL_SCREEN);
        hit_key(KEY_F5);
        wait_seconds(0.5);
        Primary_weapon = OMEGA_INDEX;
        // F1_0 is 0x10000, one more than 16 bits can hold; its low half alone would read as an
        // empty weapon. Each value gets a frame of its own, so the step from 0x1234 to full is
        // recorded as one change.
        for (const fix charge : {0x1234, F1_0}) {
            Omega_charge_level = charge;
            draw_game_frame();
        }
        hit_key(KEY_F5);
        wait_for_menu(game_text(TXT_SAVE_DEMO_AS));
        type_text("omega");
        hit_key(KEY_ENTER);
        // Gives the game time to write the file before it is read.
        wait_game_frames(2);

        const std::vector<uint8_t> demo = read_file("demos/omega.dem");
        // The event's kind is followed by the old and the new charge, low byte first: 0x1234
        // becomes 0x34 0x12, and the full charge is held at 0xFFFF.
        const std::array<uint8_t, 5> full_charge = {ND_EVENT_PRIMARY_AMMO_CHANGE, 0x34, 0x12, 0xFF,
                                                    0xFF};
        // The search returns an empty range when the bytes don't occur.
        EXPECT_FALSE(std::ranges::search(demo, full_charge).empty());
    });
}

TEST_F(Hud, WildValuesFromFilesDrawNothingWild) {
    play(corridor(3), [] {
        for (const cockpit_mode mode : {CM_FULL_COCKPIT, CM_STATUS_BAR, CM_FULL_SCREEN}) {
            use_screen(LOW_RES, mode);
            // One value lies far below and one above the range of weapon numbers. Times 1000 they
            // also serve as fuel: -100000000 still fits an int, and 200000 is about three times a
            // full tank.
            for (const int wild : {-100000, 200}) {
                const ScopedValue primary(Primary_weapon, wild), secondary(Secondary_weapon, wild);
                const ScopedValue fuel(Afterburner_fuel, wild * 1000);
                const ScopedValue playing(Demo_state, DEMO_STATE_PLAYBACK);
                const ScopedValue without_progress(Demo_vcr_state, VCR_SCREENSHOT);
                // Set again in every round, because drawing is expected to clear the second entry.
                Demo_extra_view_kind = {7, 15};
                // Getting through these frames is the main test; besides that, only the second
                // extra view is checked.
                draw_for(1.25_fix);
                EXPECT_EQ(Demo_extra_view_kind[1], 0);
            }
        }
    });
}

}  // namespace
