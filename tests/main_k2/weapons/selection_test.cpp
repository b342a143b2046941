/*
 * Drives weapon choice by key presses and direct calls inside on_range, then reads the outcome
 * from Primary_weapon, Secondary_weapon and the newest HUD message. Ownership, ammunition, energy
 * and the autoselect order are shared globals, so each script sets those it depends on before it
 * acts. Later steps in a script build on the weapon and ammunition left by earlier ones, so their
 * order matters. The check of autoselect orders at the end needs no range.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/game_text.h"
#include "data/piggy.h"
#include "platform/audio.h"
#include "range.h"
#include "sound/digi.h"
#include "support/audio.h"

namespace {

using SelectionTest = RangeTest;

TEST_F(SelectionTest, AWeaponKeyAlternatesAndRemembers) {
    on_range([] {
        hud_reset_messages();
        test::hit_key(KEY_1);
        EXPECT_EQ(last_message(), "");
        test::hit_key(KEY_3);
        EXPECT_EQ(last_message(), Game_text[TXT_DONT_HAVE] + " " +
                                      weapon_name(SPREADFIRE_INDEX, CLASS_PRIMARY) + "!");

        own_everything();
        // Key 3 serves both spreadfire and helix. The last press comes from plasma and must land
        // on helix at once, which shows that the key remembers its last choice.
        for (const auto& [key, index] : {std::pair{KEY_3, SPREADFIRE_INDEX},
                                         {KEY_3, HELIX_INDEX},
                                         {KEY_4, PLASMA_INDEX},
                                         {KEY_3, HELIX_INDEX}}) {
            test::hit_key(key);
            EXPECT_EQ(Primary_weapon, index);
        }
        EXPECT_GT(Next_primary_fire_time, Game_clock + 0.5_fix);

        // With no mega left, two presses end on the earthshaker, and the newest message is a
        // refusal.
        local_player().secondary_ammo[MEGA_INDEX] = 0;
        test::hit_key(KEY_0);
        test::hit_key(KEY_0);
        EXPECT_EQ(Secondary_weapon, EARTHSHAKER_INDEX);
        EXPECT_TRUE(last_message().starts_with(Game_text[TXT_HAVE_NO]));
    });
}

TEST_F(SelectionTest, RunningDrySelectsTheNextWeaponBeforeTheCutoff) {
    on_range([] {
        player& pilot = local_player();
        // Vulcan (1) runs dry, 3 is not owned, so laser (0) is next. Spreadfire (2) is owned but
        // stands behind the cutoff, so neither running dry nor cycling may reach it.
        Primary_autoselect_order = {1, 3, 0, 9, 8, 7, 6, 5, 4, AUTOSELECT_CUTOFF, 2};
        pilot.primaries_owned = 1 << LASER_INDEX | 1 << VULCAN_INDEX | 1 << SPREADFIRE_INDEX;
        pilot.primary_ammo[VULCAN_INDEX] = 3;
        Primary_weapon = VULCAN_INDEX;
        test::hold_key(KEY_LCTRL, 1);
        EXPECT_EQ(pilot.primary_ammo[VULCAN_INDEX], 0);
        EXPECT_EQ(Primary_weapon, LASER_INDEX);
        weapon_cycle_primary();
        EXPECT_EQ(Primary_weapon, LASER_INDEX);

        // Without energy or vulcan rounds nothing owned can fire; the choice then falls back to
        // the laser and the message says so.
        Primary_weapon = SPREADFIRE_INDEX;
        pilot.energy = 0;
        weapon_autoselect(CLASS_PRIMARY);
        EXPECT_EQ(Primary_weapon, LASER_INDEX);
        EXPECT_EQ(last_message(), Game_text[TXT_NO_PRIMARY_AVAILABLE]);

        own_everything();
        pilot.energy = 100.0_fix;
        // One round each for 0, 2, 6 and 8. After 0 is spent 8 follows, and then nothing: 2 and 6
        // still have rounds but stand behind the cutoff.
        pilot.secondary_ammo = {1, 0, 1, 0, 0, 0, 1, 0, 1, 0};
        Secondary_weapon = CONCUSSION_INDEX;
        player_fire_secondary(true);
        EXPECT_EQ(Secondary_weapon, MERCURY_INDEX);
        player_fire_secondary(true);
        EXPECT_EQ(last_message(), "No secondary weapons available!");
        // A weapon from behind the cutoff that runs dry stays selected and gives a different
        // message.
        Secondary_weapon = PROXIMITY_INDEX;
        player_fire_secondary(true);
        EXPECT_EQ(last_message(), "No secondary weapons selected!");
        EXPECT_EQ(Secondary_weapon, PROXIMITY_INDEX);

        own_everything();
        // Starting from proximity, behind the cutoff, cycling enters at the top of the order and
        // wraps from 0 to 9 without visiting 7, 6 or 2.
        for (const int index : {9, 8, 4, 3, 1, 5, 0, 9}) {
            weapon_cycle_secondary();
            EXPECT_EQ(Secondary_weapon, index);
        }
    });
}

// A quick change of mind is heard twice: the second change does not cut off the first.
TEST_F(SelectionTest, EachChangeOfWeaponIsHeardInFull) {
    on_range([] {
        own_everything();
        const auto samples = Game_sounds.at(digi_map_sound(SOUND_PRIMARY_SELECTED)).samples;
        const auto sounding = [&] {
            int count = 0;
            for (int channel = 0; channel < NUM_AUDIO_CHANNELS; ++channel) {
                const auto sound = test::sound_on_channel(channel);
                // Channels are matched by sample contents; one without a sound stops at the first
                // operand and adds nothing.
                count += sound && std::ranges::equal(sound->samples, samples);
            }
            return count;
        };
        weapon_select(SPREADFIRE_INDEX, CLASS_PRIMARY, false, true);
        weapon_select(PLASMA_INDEX, CLASS_PRIMARY, false, true);
        EXPECT_EQ(sounding(), 2);
    });
}

TEST_F(SelectionTest, TheReorderMenuMovesAWeaponDown) {
    on_range([] {
        test::start_in_program(weapon_reorder_secondary);
        test::wait_seconds(1);
        test::hit_key(KEY_SHIFTED | KEY_DOWN);
        test::hit_key(KEY_SHIFTED | KEY_DOWN);
        test::hit_key(KEY_ESC);
        test::wait_game_frames(1);
        // Two moves carry 9 past 8 and 4: 9, 8, 4, 3 becomes 8, 4, 9, 3.
        EXPECT_EQ(Secondary_autoselect_order,
                  (autoselect_order{8, 4, 9, 3, 1, 5, 0, AUTOSELECT_CUTOFF, 7, 6, 2}));
    });
}

// The second order has 9 twice and lacks 8; the third has 10 where the cutoff belongs.
TEST(AutoselectOrder, IsSoundOnlyWithEveryEntryOnce) {
    EXPECT_TRUE(autoselect_order_is_sound(Default_secondary_order));
    EXPECT_FALSE(autoselect_order_is_sound({9, 9, 7, 6, 5, 4, 3, 2, 1, 0, AUTOSELECT_CUTOFF}));
    EXPECT_FALSE(autoselect_order_is_sound({9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10}));
}

}  // namespace
