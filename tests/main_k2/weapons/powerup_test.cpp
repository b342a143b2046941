/*
 * Gives powerups to the ship and checks what it gains, when it refuses and what happens to things
 * it drops. Most tests call powerup_collect directly on a powerup lying away from the ship, so the
 * result does not depend on flying into it. A refusal leaves the powerup in the mine, so the
 * helper deletes it either way. Limits are found by collecting the same kind until it is refused,
 * starting from an emptied ship.
 */
#include "weapons/powerup.h"

#include <gtest/gtest.h>

#include "data/game_text.h"
#include "misc/scoped_value.h"
#include "multi/flags_and_orbs.h"
#include "range.h"
#include "support/audio.h"

namespace {

class PowerupTest : public RangeTest {
protected:
    // The count is set after creation and replaces the one the powerup was created with.
    static object& put_powerup(int id, int count = 1) {
        const int segnum = segment_at(5);
        object& powerup = Objects[powerup_create(id, segnum, segment_center(segnum), {})];
        powerup.ctype.powerup_info.count = count;
        return powerup;
    }

    static bool collect(int id, int count = 1) {
        object& powerup = put_powerup(id, count);
        const bool used = powerup_collect(powerup);
        object_delete(object_number(powerup));
        return used;
    }

    static int times_collected(int id) {
        int times = 0;
        // The bound ends the loop if a powerup is never refused, and the test then fails on the
        // number.
        while (times < 100 && collect(id))
            ++times;
        return times;
    }

    static void empty_ship() {
        player& pilot = local_player();
        pilot.flags = pilot.laser_level = 0;
        // The lowest bit stands for the first weapon, so the ship keeps its laser and its
        // concussion missiles.
        pilot.primaries_owned = pilot.secondaries_owned = 1;
        pilot.primary_ammo = pilot.secondary_ammo = {};
        pilot.energy = MAX_ENERGY;  // so that nothing is taken as energy instead
        Primary_weapon = Secondary_weapon = 0;
    }
};

TEST_F(PowerupTest, SecondariesAreCollectedUpToTheirCaps) {
    struct Case {
        int id, index, pack, cap;
    };
    static constexpr Case CASES[] = {
        {POW_CONCUSSION_1, 0, 1, 20}, {POW_CONCUSSION_4, 0, 4, 20}, {POW_HOMING_1, 1, 1, 10},
        {POW_HOMING_4, 1, 4, 10},     {POW_PROXIMITY, 2, 4, 10},    {POW_SMART, 3, 1, 5},
        {POW_MEGA, 4, 1, 5},          {POW_FLASH_1, 5, 1, 20},      {POW_FLASH_4, 5, 4, 20},
        {POW_GUIDED_1, 6, 1, 20},     {POW_GUIDED_4, 6, 4, 20},     {POW_SMART_MINE, 7, 4, 15},
        {POW_MERCURY_1, 8, 1, 10},    {POW_MERCURY_4, 8, 4, 10},    {POW_EARTHSHAKER, 9, 1, 10},
    };
    on_range([] {
        for (const Case& c : CASES) {
            SCOPED_TRACE(c.id);
            empty_ship();
            // Rounds up, because a pack that fits in part still counts as used: with a cap of 10
            // and packs of 4 the ship goes 4, 8, 10 in three pickups.
            EXPECT_EQ(times_collected(c.id), (c.cap + c.pack - 1) / c.pack);
            EXPECT_EQ(local_player().secondary_ammo[c.index], c.cap);
            // The rack doubles the cap, so collecting can go on from the old one.
            EXPECT_TRUE(collect(POW_AMMO_RACK));
            times_collected(c.id);
            EXPECT_EQ(local_player().secondary_ammo[c.index], 2 * c.cap);
        }
    });
}

TEST_F(PowerupTest, EquipmentIsCollectedUntilTheShipHasIt) {
    struct Case {
        int id, times;
        int flags, primaries;
        bool surplus_is_energy;
    };
    // A laser is used three times, from level 0 to 3, and a super laser twice, up to level 5.
    // Primaries are bits with the laser as bit 0, so 0x005 is laser and Spreadfire. Orbs and flags
    // are refused outside their own game modes.
    static constexpr Case CASES[] = {
        {POW_KEY_BLUE, 1, PLAYER_FLAGS_BLUE_KEY, 1, false},
        {POW_KEY_RED, 1, PLAYER_FLAGS_RED_KEY, 1, false},
        {POW_KEY_GOLD, 1, PLAYER_FLAGS_GOLD_KEY, 1, false},
        {POW_CLOAK, 1, PLAYER_FLAGS_CLOAKED, 1, false},
        {POW_INVULNERABILITY, 1, PLAYER_FLAGS_INVULNERABLE, 1, false},
        {POW_QUAD_LASERS, 1, PLAYER_FLAGS_QUAD_LASERS, 1, true},
        {POW_FULL_MAP, 1, PLAYER_FLAGS_MAP_ALL, 1, true},
        {POW_CONVERTER, 1, PLAYER_FLAGS_CONVERTER, 1, true},
        {POW_AMMO_RACK, 1, PLAYER_FLAGS_AMMO_RACK, 1, true},
        {POW_AFTERBURNER, 1, PLAYER_FLAGS_AFTERBURNER, 1, true},
        {POW_HEADLIGHT, 1, PLAYER_FLAGS_HEADLIGHT, 1, true},
        {POW_LASER, 3, 0, 1, true},
        {POW_SUPER_LASER, 2, 0, 1, true},
        {POW_SPREADFIRE, 1, 0, 0x005, true},
        {POW_PLASMA, 1, 0, 0x009, true},
        {POW_FUSION, 1, 0, 0x011, true},
        {POW_HELIX, 1, 0, 0x081, true},
        {POW_PHOENIX, 1, 0, 0x101, true},
        {POW_OMEGA, 1, 0, 0x201, true},
        {POW_VULCAN_AMMO, 16, 0, 1, false},
        {POW_HOARD_ORB, 0, 0, 1, false},
        {POW_FLAG_BLUE, 0, 0, 1, false},
        {POW_FLAG_RED, 0, 0, 1, false},
    };
    on_range([] {
        for (const Case& c : CASES) {
            SCOPED_TRACE(c.id);
            empty_ship();
            EXPECT_EQ(times_collected(c.id), c.times);
            // The light's on bit is left out, so the test does not depend on whether a new
            // headlight is switched on.
            EXPECT_EQ(local_player().flags & ~PLAYER_FLAGS_HEADLIGHT_ON, c.flags);
            EXPECT_EQ(local_player().primaries_owned, c.primaries);
            if (c.id == POW_VULCAN_AMMO) {
                EXPECT_NE(last_message().find(" 20000 "), std::string::npos) << last_message();
            }

            // At full energy a surplus item would be refused anyway; an empty ship shows which
            // ones turn into 12 units.
            local_player().energy = 0;
            EXPECT_EQ(collect(c.id), c.surplus_is_energy);
            EXPECT_EQ(local_player().energy, c.surplus_is_energy ? 12.0_fix : 0);
            const ScopedValue netgame(Game_mode, GM_MULTI & ~GM_NETWORK);
            // Energy is at most 12 here, so the refusal comes from the netgame and not from a full
            // ship.
            EXPECT_FALSE(collect(c.id));
        }
    });
}

TEST_F(PowerupTest, BoostsStopAtTwoHundred) {
    on_range([] {
        player& pilot = local_player();
        // A boost that fits in part is used up and stops at the maximum.
        pilot.shields = 190.0_fix;
        EXPECT_EQ(times_collected(POW_SHIELD), 1);
        EXPECT_EQ(pilot.shields, MAX_SHIELDS);

        Difficulty_level = 0;
        // The percent signs must come out as they are, so the text may not be taken for a format.
        Game_text[TXT_ENERGY] = "%n%s";
        EXPECT_TRUE(collect(POW_ENERGY));
        EXPECT_EQ(last_message(), "%n%s " + Game_text[TXT_BOOSTED_TO] + " 127");
        // The steps are 27: 100, 127, 154, 181 and then the limit of 200, which makes three more
        // pickups.
        EXPECT_EQ(times_collected(POW_ENERGY), 3);

        const int lives = pilot.lives;
        put_powerup(POW_EXTRA_LIFE);
        // Here the ship touches the powerup itself, so the game's own collision does the
        // collecting and the removal.
        test::place_ship(segment_at(5));
        test::wait_game_frames(3);
        EXPECT_EQ(pilot.lives, lives + 1);
        EXPECT_TRUE(objects_of(OBJ_POWERUP).empty());
    });
}

TEST_F(PowerupTest, AnOwnedCannonGivesItsRounds) {
    on_range([] {
        empty_ship();
        // A reference, so it shows the live count after each pickup.
        const uint16_t& rounds = local_player().primary_ammo[VULCAN_INDEX];
        EXPECT_TRUE(collect(POW_GAUSS, 196));
        EXPECT_EQ(Primary_weapon, GAUSS_INDEX);
        EXPECT_TRUE(collect(POW_GAUSS, 196));
        EXPECT_EQ(rounds, 392);

        const ScopedValue netgame(Game_mode, GM_MULTI & ~GM_NETWORK);
        object& cannon = put_powerup(POW_GAUSS, 196);
        // In a netgame the cannon stays for others, hence the false, but it hands over 98 of its
        // 196 rounds once: 392 becomes 490, and the second try gets nothing.
        EXPECT_FALSE(powerup_collect(cannon));
        EXPECT_FALSE(powerup_collect(cannon));
        EXPECT_EQ(cannon.ctype.powerup_info.count, 98);
        EXPECT_EQ(rounds, 490);
    });
}

TEST_F(PowerupTest, ADroppedWeaponTakesItsLoadAndIsOutOfReachAtFirst) {
    on_range([] {
        empty_ship();
        weapon_drop_current();
        EXPECT_EQ(last_message(), "You cannot drop your base weapon!");

        collect(POW_VULCAN, 200);
        collect(POW_GAUSS, 200);
        // Both cannons share 400 rounds, so the dropped Gauss takes half and the Vulcan left
        // behind keeps 200.
        weapon_drop_current();
        object& gauss = *objects_of(OBJ_POWERUP, POW_GAUSS).at(0);
        EXPECT_EQ(gauss.ctype.powerup_info.count, 200);
        EXPECT_EQ(Primary_weapon, VULCAN_INDEX);
        // The ship that has just dropped it cannot take it back at once. It then moves away so
        // that it does not touch the powerup during the wait.
        EXPECT_FALSE(powerup_collect(gauss));
        test::place_ship(segment_at(7));
        test::wait_seconds(2.1);
        EXPECT_TRUE(powerup_collect(gauss));
        EXPECT_EQ(local_player().primary_ammo[VULCAN_INDEX], 400);

        collect(POW_OMEGA, 0.25_fix);
        weapon_drop_current();
        // For the Omega the count holds its charge, which goes with it when it is dropped.
        EXPECT_EQ(objects_of(OBJ_POWERUP, POW_OMEGA).at(0)->ctype.powerup_info.count, 0.25_fix);
        EXPECT_EQ(powerup_eject(*ConsoleObject, 200, 1), -1);
    });
}

TEST_F(PowerupTest, WhatFindsNoRoomInTheMineIsKeptAndNotSaidToBeDropped) {
    on_range([] {
        own_everything();
        Primary_weapon = PLASMA_INDEX;
        local_player().flags |= PLAYER_FLAGS_FLAG;
        // Fills the object table until creation fails, so that no drop can be placed.
        while (object_create(OBJ_CLUTTER, 0, segment_at(7), segment_center(segment_at(7)), nullptr,
                             0, CT_NONE, MT_NONE, RT_NONE) != -1) {
        }
        // Cleared after the setup, so that whatever is found below comes from the failed drops.
        hud_reset_messages();
        test::forget_sounds();

        weapon_drop_current();
        test::hit_key(KEY_SHIFTED | KEY_F6);
        {
            // The inner block gives the mode back before the checks.
            const ScopedValue capture(Game_mode, GM_NETWORK | GM_TEAM | GM_CAPTURE);
            multi_drop_flag_or_orb();
        }
        EXPECT_EQ(Hud_messages.count, 0) << last_message();
        EXPECT_TRUE(test::sounds_played().empty());
        // The bit goes away after a successful drop and not before, or the weapon would be lost.
        EXPECT_TRUE(local_player().primaries_owned & 1 << PLASMA_INDEX);
        EXPECT_EQ(local_player().secondary_ammo[CONCUSSION_INDEX], 4);
        EXPECT_TRUE(local_player().has(PLAYER_FLAGS_FLAG));
    });
}

TEST_F(PowerupTest, APickupIsSelectedOnlyWhenThePilotPrefersIt) {
    on_range([] {
        empty_ship();
        collect(POW_PLASMA);
        collect(POW_SPREADFIRE);
        // Spreadfire ranks below plasma, so picking it up changes nothing.
        EXPECT_EQ(Primary_weapon, PLASMA_INDEX);
        collect(POW_SUPER_LASER);
        collect(POW_FUSION);
        // The super laser counts as the laser slot, which ranks above both plasma and fusion.
        EXPECT_EQ(Primary_weapon, LASER_INDEX);

        collect(POW_GUIDED_1);
        EXPECT_EQ(Secondary_weapon, CONCUSSION_INDEX);
        collect(POW_MEGA);
        collect(POW_HOMING_1);
        EXPECT_EQ(Secondary_weapon, MEGA_INDEX);
        collect(POW_SMART_MINE);
        collect(POW_PROXIMITY);
        // Bombs are ranked apart from the missiles, and the later proximity pickup does not
        // displace the smart mine.
        EXPECT_EQ(bomb_type_select(), SMART_MINE_INDEX);
    });
}

TEST_F(PowerupTest, APowerupSpinsEvenWithoutAFrameTimeAndVanishesInAFlash) {
    on_range([] {
        object& powerup = put_powerup(POW_ENERGY);
        // Lifetimes vary, here between 192 and 224.
        EXPECT_NEAR(powerup.lifeleft, 208.0_fix, 16.0_fix);
        // With no time per frame the animation must neither divide by it nor loop for ever.
        Vclips[powerup.rtype.vclip_info.vclip_num].frame_time = 0;
        powerup.lifeleft = 0.5_fix;
        // The slot may be reused once the powerup has gone, so any other type ends the wait.
        test::wait_until([&] { return powerup.type != OBJ_POWERUP; }, 1);
        EXPECT_FALSE(objects_of(OBJ_FIREBALL, VCLIP_POWERUP_VANISHES).empty());
    });
}

}  // namespace
