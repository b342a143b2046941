/*
 * Fires weapons, collects powerups and selects guns in a small corridor with one robot, then
 * checks the outcome in the object list, the player record and other globals. The fixture enters
 * the mine and raises the robot's shields to 10000; a test then sets globals such as Game_clock,
 * Game_mode or Primary_weapon and calls the game's own functions. Loops inside a test reuse the
 * same world, so a case must set again whatever the one before it spent or moved.
 */
#include <gtest/gtest.h>

#include <utility>

#include "flow/game.h"
#include "flow/player.h"
#include "game/world_test.h"
#include "hud/messages.h"
#include "misc/rand.h"
#include "render/render.h"
#include "weapons/drops.h"
#include "weapons/explosion.h"
#include "weapons/firing.h"
#include "weapons/homing.h"
#include "weapons/powerup.h"
#include "weapons/selection.h"

namespace {

class Weapons : public WorldTest {
protected:
    Weapons() {
        // The robot has to exist before target() can find it, so the mine is entered before the
        // shields are raised.
        enter(corridor_with({sample::BOT_SIEGE}));
        target().shields = STURDY;
    }

    static object& target() { return test::robot_in(1); }

    // Moving the next fire time to the present clock cancels the delay left by an earlier shot, so
    // cases can follow one another. The weapon is assigned directly, without going through the
    // selection code.
    static void fire_primary(int index) {
        Primary_weapon = index;
        Next_primary_fire_time = Game_clock;
        player_fire_primary();
    }

    // The powerup is a zeroed local object with just its id set, so it never enters the object
    // list, and the same id can be offered again and again. The result tells whether it was taken.
    static bool collect(int powerup_id) {
        object powerup{};
        powerup.id = static_cast<uint8_t>(powerup_id);
        return powerup_collect(powerup);
    }

    static constexpr fix STURDY = 10000.0_fix;
};

TEST_F(Weapons, EachPrimaryFiresItsVolleyAtItsCostAndHurts) {
    struct Case {
        int index, type, bolts;
    };
    for (const auto [index, type, bolts] : {Case{LASER_INDEX, WEAPON_LASER_4, 4},
                                            {VULCAN_INDEX, WEAPON_VULCAN, 1},
                                            {SPREADFIRE_INDEX, 20, 3},
                                            {PLASMA_INDEX, WEAPON_PLASMA, 2},
                                            {FUSION_INDEX, WEAPON_FUSION, 2}}) {
        SCOPED_TRACE(index);
        // Refilling on each pass makes the later checks start from MAX_ENERGY and 200 rounds,
        // whatever the previous weapon used.
        powerup_grant_full_arsenal(200);
        test::place_ship(0);
        // An earlier volley may have pushed the robot, so it is put back and stopped to stay in
        // the line of fire.
        target().pos = segment_center(1);
        target().mtype.phys_info.velocity = {};
        const fix shields = target().shields;
        const weapon_info& info = Weapon_info[Primary_weapon_types[index]];

        fire_primary(index);
        EXPECT_EQ(test::count_objects(OBJ_WEAPON, type), bolts);
        // The energy cost in the table covers fire_count shots, so one of them pays its share: a
        // cost of 1 with a fire_count of 2 takes half a unit. The ammunition cost is not divided.
        EXPECT_EQ(local_player().energy, MAX_ENERGY - info.energy_usage / info.fire_count);
        EXPECT_EQ(local_player().primary_ammo[index], 200 - info.ammo_usage);
        test::step_world(2 * FRAMES_A_SECOND);
        EXPECT_LT(target().shields, shields);
    }
}

TEST_F(Weapons, EachSecondaryLeavesTheShipAndASmartMissileBursts) {
    powerup_grant_full_arsenal(200);
    // The loop counter is the global selection itself, so each increment also selects the next
    // missile.
    for (Secondary_weapon = 0; Secondary_weapon < MAX_SECONDARY_WEAPONS; ++Secondary_weapon) {
        player_fire_secondary();
        EXPECT_EQ(test::count_objects(OBJ_WEAPON, Secondary_weapon_types[Secondary_weapon]), 1);
        // From the smart missile upwards the arsenal of 200 is cut to a fifth, 40. One shot then
        // leaves 39, against 199 for the lighter weapons.
        EXPECT_EQ(local_player().secondary_ammo[Secondary_weapon],
                  Secondary_weapon < SMART_INDEX ? 199 : 39);
    }
    object& smart = test::launch(WEAPON_SMART, segment_center(0) + vm_vector{0, 0, 20.0_fix});
    // Bursting the missile by a direct call needs no target and no stepping of the world.
    weapon_area_explosion(smart, smart.pos);
    EXPECT_EQ(test::count_objects(OBJ_WEAPON, WEAPON_PLAYER_SMART_CHILD), 6);
}

TEST_F(Weapons, AHomingMissileTurnsToTheRobotThatWasDrawn) {
    Homing_min_dot = 0.75_fix;
    target().pos.x += 18.0_fix;
    // The homing code picks its target from the objects recorded as drawn in a window. The test
    // renders nothing itself, so it writes the robot into window 0 by hand.
    Rendered_windows[0].num_objects = 1;
    Rendered_windows[0].rendered_objects[0] = static_cast<int16_t>(object_number(target()));
    // The assignment inside the index selects the homing missile and loads exactly one of it.
    local_player().secondary_ammo[Secondary_weapon = HOMING_INDEX] = 1;
    player_fire_secondary();
    test::step_world(3 * FRAMES_A_SECOND);
    EXPECT_LT(target().shields, STURDY - Weapon_info[WEAPON_HOMING].strength[2] / 2);
}

TEST_F(Weapons, AFusionChargeCountsForLessInANetgame) {
    struct Case {
        int mode;
        fix charge, multiplier;
    };
    // Alone, a charge of 3 gives 1 + 3/2 = 2.5, while a charge of 5 gives 4 rather than the 3.5 of
    // that sum. In a netgame a charge of 1 gives half of 1.5, which is 0.75, and a charge of 3
    // stops at 1.
    for (const auto [mode, charge, multiplier] : {Case{0, 0, F1_0},
                                                  {0, 3.0_fix, 2.5_fix},
                                                  {0, 5.0_fix, 4.0_fix},
                                                  {GM_NETWORK, F1_0, 0.75_fix},
                                                  {GM_NETWORK, 3.0_fix, F1_0}}) {
        Game_mode = mode;
        Fusion_charge_level = charge;
        // The multiplier is stored in the shot when it is launched, so the mode and charge must be
        // set before this call.
        EXPECT_EQ(test::launch(WEAPON_FUSION, ConsoleObject->pos).ctype.laser_info.multiplier,
                  multiplier);
    }
}

TEST_F(Weapons, AShipMeetsItsOwnOldBombButTheBombNeverMeetsTheShip) {
    const int bomb = object_number(test::launch(WEAPON_PROXIMITY, ConsoleObject->pos));
    const int ship = object_number(*ConsoleObject);
    EXPECT_TRUE(weapon_objects_related(bomb, ship));
    // Only the clock moves; the world is not stepped, so the change comes from the bomb's age
    // alone. The relation depends on the order of its arguments: with the bomb first it lapses,
    // with the ship first it holds.
    Game_clock += 2.1_fix;
    EXPECT_FALSE(weapon_objects_related(bomb, ship));
    EXPECT_TRUE(weapon_objects_related(ship, bomb));
}

TEST_F(Weapons, AnEmptyWeaponGivesWayToTheNextLowerButNeverToFusion) {
    struct Case {
        int from, owned;
        fix energy;
        int rounds, to;
    };
    // Bit n of the owned mask stands for weapon n. In the second case the vulcan is empty and the
    // laser is not owned, so the search wraps to the top, passes over fusion and stops at plasma.
    // In the third only fusion is left besides the empty vulcan, and the laser is chosen although
    // its bit is clear. In the fourth spreadfire lacks energy, so the nine rounds make the vulcan
    // the next choice.
    for (const Case& c : {Case{VULCAN_INDEX, 0b11111, 50.0_fix, 0, LASER_INDEX},
                          {VULCAN_INDEX, 0b11110, 50.0_fix, 0, PLASMA_INDEX},
                          {VULCAN_INDEX, 0b10010, 50.0_fix, 0, LASER_INDEX},
                          {PLASMA_INDEX, 0b11111, 0, 9, VULCAN_INDEX},
                          {LASER_INDEX, 0b00011, 0, 9, VULCAN_INDEX},
                          {PLASMA_INDEX, 0b01111, 0, 0, LASER_INDEX}}) {
        Primary_weapon = c.from;
        local_player().primaries_owned = static_cast<uint8_t>(c.owned);
        local_player().energy = c.energy;
        local_player().primary_ammo[VULCAN_INDEX] = static_cast<uint16_t>(c.rounds);
        weapon_autoselect(CLASS_PRIMARY);
        EXPECT_EQ(Primary_weapon, c.to) << "owning " << c.owned;
    }
}

TEST_F(Weapons, EveryPowerupIsTakenUntilThereIsNoRoomForIt) {
    player& pilot = local_player();
    for (const int id :
         {POW_ENERGY, POW_SHIELD, POW_LASER, POW_KEY_BLUE, POW_KEY_RED, POW_KEY_GOLD,
          POW_CONCUSSION_1, POW_QUAD_LASERS, POW_VULCAN, POW_SPREADFIRE, POW_PLASMA, POW_FUSION,
          POW_PROXIMITY, POW_HOMING_1, POW_SMART, POW_MEGA, POW_CLOAK, POW_INVULNERABILITY}) {
        int taken = 0;
        // The limit of 50 ends the loop for a powerup that would be accepted forever, and the
        // check below then reports it.
        while (taken < 50 && collect(id))
            ++taken;
        EXPECT_TRUE(taken > 0 && taken < 50)
            << "powerup " << id << " was taken " << taken << " times";
    }
    // With the stores full, the packs of four and the ammunition box must be refused too.
    for (const int id : {POW_CONCUSSION_4, POW_HOMING_4, POW_VULCAN_AMMO})
        EXPECT_FALSE(collect(id));
    EXPECT_EQ(pilot.secondary_ammo, (decltype(pilot.secondary_ammo){20, 10, 10, 5, 5}));
    EXPECT_EQ(pilot.primary_ammo[VULCAN_INDEX], 784);
    EXPECT_EQ(pilot.laser_level, 3);
    // These two depend on the order of the list above, where fusion is the last cannon and the
    // mega missile the last secondary weapon.
    EXPECT_EQ(Primary_weapon, FUSION_INDEX);
    EXPECT_EQ(Secondary_weapon, MEGA_INDEX);

    // What a shield powerup gives varies with difficulty; at 0 it is 18. Emptying the shields
    // first makes room, since the loop filled them.
    Difficulty_level = 0;
    pilot.shields = 0;
    EXPECT_TRUE(collect(POW_SHIELD));
    EXPECT_EQ(pilot.shields, 18.0_fix);
}

TEST_F(Weapons, AnExtraLifeIsAlwaysTakenAndASpareCannonGivesRoundsButNeverEnergy) {
    player& pilot = local_player();
    const int lives = pilot.lives;
    EXPECT_TRUE(collect(POW_EXTRA_LIFE));
    EXPECT_EQ(pilot.lives, lives + 1);

    EXPECT_TRUE(collect(POW_VULCAN));
    EXPECT_EQ(pilot.primary_ammo[VULCAN_INDEX], 196);
    EXPECT_TRUE(collect(POW_VULCAN));
    EXPECT_TRUE(collect(POW_VULCAN_AMMO));
    // The first cannon brought 196 rounds; the spare cannon and the ammunition box add 98 each,
    // for 392.
    EXPECT_EQ(pilot.primary_ammo[VULCAN_INDEX], 196 + 2 * 98);
    pilot.primary_ammo[VULCAN_INDEX] = 784;
    // At 784 rounds the cannon is refused outright, and the energy check shows that it is not
    // turned into energy instead.
    EXPECT_FALSE(collect(POW_VULCAN));
    EXPECT_EQ(pilot.energy, 100.0_fix);
}

TEST_F(Weapons, TheVulcanCannonFiresWithoutEnergyAndAPeersBadShotIsIgnored) {
    powerup_grant_full_arsenal(200);
    local_player().energy = 0;
    fire_primary(PLASMA_INDEX);
    EXPECT_EQ(Primary_weapon, PLASMA_INDEX);
    // Index 5 lies just past the five cannons, -1 lies before them, and laser level 4 is one above
    // the top level, 3. None may create a shot or change the selection.
    for (const auto& [index, level] : {std::pair{5, 0}, {-1, 0}, {LASER_INDEX, 4}})
        Laser_fire_primary_by_index(local_player().objnum, index, level, 0, 1);
    EXPECT_EQ(Primary_weapon, PLASMA_INDEX);
    EXPECT_EQ(test::count_objects(OBJ_WEAPON), 0);

    fire_primary(VULCAN_INDEX);
    EXPECT_EQ(test::count_objects(OBJ_WEAPON, WEAPON_VULCAN), 1);
}

TEST_F(Weapons, ARobotDropsEnergyOrNothingForAWeaponThatThePlayerOwns) {
    local_player().primaries_owned |= 1 << FUSION_INDEX;
    int drops = 0;
    for (int i = 0; i < 200; ++i) {
        // The replacement overwrites the robot's contents, so they are set anew on each pass.
        target().contains_type = OBJ_POWERUP;
        target().contains_id = POW_FUSION;
        target().contains_count = 3;
        replace_redundant_powerup(target());
        EXPECT_TRUE(target().contains_count == 0 || target().contains_id == POW_ENERGY);
        drops += target().contains_count;
    }
    // Had the count stayed at 3, energy in half of the 200 passes would sum to 300. A sum near 100
    // fits a single energy powerup about half of the time, with 30 of slack for chance.
    EXPECT_NEAR(drops, 100, 30);
}

}  // namespace
