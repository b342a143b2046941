/*
 * Presses keys in a running game and checks pausing, the cockpit windows, admitting a player,
 * dropping mines and leaving a wreck. Some keys are sent through test::hit_key, as a player would
 * press them; others go directly to game_keys_handle, or the window is cycled by a call, so that
 * the result can be read without waiting for a frame. Netgame conditions are made by setting
 * Game_mode and Netgame, with no real connection.
 */
#include "flow/keys.h"

#include <gmock/gmock.h>

#include "data/ids.h"
#include "flow/clock.h"
#include "flow/controls.h"
#include "flow/game.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "multi/netgame.h"
#include "multi/network.h"
#include "platform/mouse.h"
#include "render/game_screen.h"
#include "render/game_view.h"
#include "weapons/selection.h"
#include "world/damage.h"
#include "world/player_death.h"

namespace {

using Keys = GameTest;

TEST_F(Keys, ThePauseAndTheHelpCostNoGameTime) {
    play(sample::corridor(3), [] {
        // Pause closes with its own key or Escape. The help also stops the clock but does not
        // count as a pause, which is why Pause_active is compared with the opening key.
        for (const auto& [open, close] :
             {std::pair{KEY_PAUSE, KEY_PAUSE}, {KEY_PAUSE, KEY_ESC}, {KEY_F1, KEY_ESC}}) {
            const fix before = Game_clock;
            test::hit_key(open);
            test::wait_seconds(10);
            EXPECT_EQ(Pause_active, open == KEY_PAUSE);
            test::tap_key(close);
            test::wait_game_frames(2);
            // Ten seconds have gone by outside, but only the few frames around the stop may reach
            // the clock.
            EXPECT_LT(Game_clock - before, 0.2_fix);
            EXPECT_EQ(Function_mode, FMODE_GAME);
        }

        // The cockpit can be changed during a pause without ending it.
        test::hit_key(KEY_PAUSE);
        test::hit_key(KEY_F3);
        EXPECT_TRUE(Pause_active);
        EXPECT_NE(Cockpit_mode, CM_FULL_COCKPIT);
    });
}

TEST_F(Keys, CockpitWindowsOfferOnlyTheViewsThatExist) {
    play(sample::corridor(3), [] {
        test::hit_key(KEY_SHIFTED | KEY_F2);
        EXPECT_EQ(Cockpit_window_view[1], CV_REAR);
        test::hit_key(KEY_SHIFTED | KEY_F2);
        EXPECT_EQ(Cockpit_window_view[1], CV_NONE);

        N_players = 3;
        Netgame.allowed_objects = 1 << ALLOW_MARKER_VIEWS;
        // Cycles window 0 until it is empty again and lists the subjects shown for one kind of
        // view. The subject comes in as a reference because each cycle changes it. The loop tests
        // at its end, since the window starts out at CV_NONE, where the call before left it.
        const auto views_in = [](int game_mode, cockpit_view kind, const int& subject) {
            Game_mode = game_mode;
            std::vector<int> shown;
            do {
                cockpit_window_cycle(0);
                if (Cockpit_window_view[0] == kind)
                    shown.push_back(subject);
            } while (Cockpit_window_view[0] != CV_NONE);
            return shown;
        };
        const int coop = GM_NETWORK | GM_MULTI_COOP;
        // The player's own number, 0, is left out. Marker views are not offered in a cooperative
        // game even though Netgame allows them.
        EXPECT_EQ(views_in(coop, CV_PLAYER, Cockpit_window_player[0]), (std::vector{1, 2}));
        EXPECT_EQ(views_in(coop, CV_MARKER, Cockpit_window_marker[0]), std::vector<int>{});
        EXPECT_EQ(views_in(GM_NETWORK, CV_MARKER, Cockpit_window_marker[0]), (std::vector{0, 1}));
    });
}

TEST_F(Keys, TheHostAdmitsAPlayerWithTheKeyOfTheGamesKind) {
    play(sample::corridor(3), [] {
        Game_mode = GM_NETWORK | GM_TEAM;
        Netgame.restricted = Admission_pending = true;
        // In a team game the plain key does nothing, because the host must also say which team the
        // newcomer joins.
        game_keys_handle(KEY_F6);
        EXPECT_FALSE(Admission_granted);
        game_keys_handle(KEY_ALTED | KEY_2);
        EXPECT_TRUE(Admission_granted);
        EXPECT_EQ(RefuseTeam, 2);
    });
}

TEST_F(Keys, MinesAreDroppedInFoursAndLaidWithoutChangingTheSelection) {
    play(sample::corridor(6), [] {
        player& me = local_player();
        me.secondaries_owned |= 1 << PROXIMITY_INDEX | 1 << SMART_MINE_INDEX;
        // With a single mine aboard, one press lays it and leaves the count at zero.
        me.secondary_ammo[SMART_MINE_INDEX] = 1;
        test::place_ship(2);
        test::hit_key(KEY_B);
        EXPECT_EQ(test::count_objects(OBJ_WEAPON, WEAPON_SMART_MINE), 1);
        EXPECT_EQ(Secondary_weapon, CONCUSSION_INDEX);

        // Three mines are too few for a pack: none is dropped and all three stay. Four make one
        // pack and leave none. Taking three first keeps the object count, which covers the whole
        // mine, equal to carried / 4.
        for (const int carried : {3, 4}) {
            Secondary_weapon = PROXIMITY_INDEX;
            me.secondary_ammo[PROXIMITY_INDEX] = carried;
            game_keys_handle(KEY_SHIFTED | KEY_F6);
            EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_PROXIMITY), carried / 4);
            EXPECT_EQ(me.secondary_ammo[PROXIMITY_INDEX], carried % 4);
        }
        // Running out of the selected weapon moves the selection on to one that has ammunition.
        EXPECT_EQ(Secondary_weapon, CONCUSSION_INDEX);
    });
}

TEST_F(Keys, AWreckWaitsForAKeyThatHasNoOtherJob) {
    play(sample::corridor(3), [] {
        player_take_damage(*ConsoleObject, nullptr, 500.0_fix);
        // Keys are tried only after the explosion, when the wreck can be left.
        test::wait_until([] { return Player_exploded; });
        test::wait_game_frames(2);
        // Each of these keys has some other use, so none of them may start the next ship.
        for (const int key : {KEY_LSHIFT, KEY_F7, KEY_BACKSPACE})
            test::hit_key(key);
        EXPECT_TRUE(Player_is_dead);

        test::press_mouse_button(MOUSE_RIGHT);
        test::wait_until([] { return !Player_is_dead; }, 1);
        EXPECT_EQ(local_player().lives, 2);
    });
}

}  // namespace
