/*
 * Changes the ship's state and checks that the displays follow it, in each cockpit mode that has
 * readings. A test lists named changes as small functions, and the shared helpers apply them and
 * judge the picture. All the state is global or belongs to the local player, so it is set back by
 * hand before the next mode. The last test follows the key that switches the kill list.
 */
#include "hud/gauges.h"

#include <string>

#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "game/hud_checks.h"
#include "game/pictures.h"
#include "hud/messages.h"
#include "hud/score.h"
#include "multi/kills.h"
#include "platform/key.h"
#include "weapons/selection.h"

using namespace sample;
using namespace test;

namespace {

using Hud = GameTest;

constexpr cockpit_mode MODES_WITH_READINGS[] = {CM_FULL_COCKPIT, CM_STATUS_BAR, CM_FULL_SCREEN};

TEST_F(Hud, GaugesFollowTheShipInEveryMode) {
    play(corridor(3), [] {
        player& pilot = local_player();
        // A copy, not a reference, so that each mode can start from the same untouched ship.
        const player fresh = pilot;
        // The order matters. Long readings come before short ones, such as 1234567 before 11 or
        // 1500 rounds before 9, so digits that are not wiped would show. The vulcan is selected
        // before its rounds change.
        const HudChange changes[] = {
            {"energy", [&] { pilot.energy = 37.0_fix; }},
            {"shields", [&] { pilot.shields = 8.0_fix; }},
            {"more energy", [&] { pilot.energy = 188.0_fix; }},
            {"little energy", [&] { pilot.energy = 4.0_fix; }},
            {"more shields", [&] { pilot.shields = 164.0_fix; }},
            {"fewer shields", [&] { pilot.shields = 64.0_fix; }},
            {"key", [&] { pilot.flags |= PLAYER_FLAGS_RED_KEY; }},
            {"score", [&] { pilot.score = 1234567; }},
            {"less score", [&] { pilot.score = 11; }},
            {"last life", [&] { pilot.lives = 1; }},
            {"missiles", [&] { pilot.secondary_ammo[CONCUSSION_INDEX] = 17; }},
            {"laser",
             [&] {
                 pilot.laser_level = 3;
                 // The other changes are noticed from the values alone; this one also asks for the
                 // weapon to be drawn again.
                 gauges_invalidate_primary();
             }},
            {"vulcan", [] { Primary_weapon = VULCAN_INDEX; }},
            {"rounds", [&] { pilot.primary_ammo[VULCAN_INDEX] = 1500; }},
            {"fewer rounds", [&] { pilot.primary_ammo[VULCAN_INDEX] = 9; }},
            {"mega missile", [] { Secondary_weapon = MEGA_INDEX; }},
        };
        for (const cockpit_mode mode : MODES_WITH_READINGS) {
            pilot = fresh;
            // The selected weapons are not part of `player`, so copying the fresh ship back does
            // not reset them. Without this the second mode would begin with the mega missile and
            // the vulcan.
            Primary_weapon = Secondary_weapon = 0;
            use_cockpit(mode);
            expect_changes_to_show(changes);
        }
    });
}

TEST_F(Hud, PassingEffectsLeaveNothingBehind) {
    play(corridor(3), [] {
        // Each of these shows only for a while, and the display has to look as before once it is
        // over. They are run in all three modes, since each draws its readings in its own way.
        const HudChange effects[] = {
            {"cloak", [] { local_player().flags |= PLAYER_FLAGS_CLOAKED; }},
            {"invulnerability", [] { local_player().flags |= PLAYER_FLAGS_INVULNERABLE; }},
            {"lock", [] { local_player().homing_distance = 50.0_fix; }},
            {"points", [] { add_score_points(750); }},
        };
        for (const cockpit_mode mode : MODES_WITH_READINGS) {
            use_cockpit(mode);
            expect_effects_to_pass(effects);
        }
    });
}

TEST_F(Hud, TheKillListHasTeamTotalsInTeamGamesOnly) {
    play(corridor(3), [] {
        // Gives the mode that holds after the key, so each line below checks one step of the
        // round.
        const auto press = [] {
            hit_key(KEY_F7);
            return multi_kill_list_mode;
        };
        // Outside a team game the list goes from the kills straight to hidden; with `GM_TEAM` set,
        // the team totals come in between.
        multi_kill_list_mode = KILL_LIST_KILLS;
        EXPECT_EQ(press(), KILL_LIST_HIDDEN);
        Game_mode |= GM_TEAM;
        EXPECT_EQ(press(), KILL_LIST_KILLS);
        EXPECT_EQ(press(), KILL_LIST_TEAMS);
        EXPECT_EQ(press(), KILL_LIST_HIDDEN);
    });
}

}  // namespace
