/*
 * Launches weapons in a corridor and runs either whole world steps or only the weapon's own
 * control, then checks expiry, homing and speed. Homing state lives in the weapon's laser_info:
 * its creation time decides whether it may hunt yet, and track_goal holds the object number it
 * steers at, or -1. The tests write these fields directly and then let frames pass. Objects are
 * reused slots, so tests that loop over cases delete what they launched or enter a fresh mine.
 */
#include "weapons/flight.h"

#include <gtest/gtest.h>

#include "data/ids.h"
#include "flow/clock.h"
#include "game/world_test.h"
#include "weapons/drops.h"
#include "weapons/homing.h"
#include "weapons/laser.h"
#include "weapons/weapons_rules.h"

namespace {

class WeaponFlight : public WorldTest {
protected:
    // Every test starts with the ship in segment 0 and one drone in segment 1, unless it enters
    // another mine itself.
    WeaponFlight() { enter(corridor_with({sample::BOT_DRONE})); }

    static object& target() { return test::robot_in(1); }

    // One frame of the weapon's own control, without the physics that would move it.
    static bool changes_course(object& weapon) {
        // The frame number and the clock are advanced by hand, since no world step does it here.
        // Without a changing frame number the search that runs only in some frames might never get
        // its turn.
        Frame_counter++;
        Game_clock += FrameTime;
        const vm_vector before = weapon.mtype.phys_info.velocity;
        Laser_weapon_frame(weapon);
        return weapon.mtype.phys_info.velocity != before;
    }

    // A freed slot may already hold another object, even another weapon, so the type alone does
    // not tell; the signature must match too.
    static bool is_gone(const object& weapon, int signature) {
        return weapon.type == OBJ_NONE || weapon.signature != signature;
    }
};

TEST_F(WeaponFlight, AnExpiredBlastWeaponGoesOffOnce) {
    object& smart = test::launch(WEAPON_SMART, segment_center(0) + vm_vector{0, 0, 10.0_fix});
    // This is the smallest time above zero, 1/65536 of a second, so the next step uses it up.
    smart.lifeleft = 1;
    test::step_world();
    EXPECT_TRUE(smart.flags & OF_DEAD);
    // Exactly six children and one explosion show that expiry was handled once; a second blast
    // would double both.
    EXPECT_EQ(test::count_objects(OBJ_WEAPON, WEAPON_PLAYER_SMART_CHILD), 6);
    EXPECT_EQ(test::count_objects(OBJ_FIREBALL, Weapon_info[WEAPON_SMART].robot_hit_vclip), 1);
}

// Found by a search or handed over at launch, the target is kept and steered at in every frame.
TEST_F(WeaponFlight, AHomingWeaponKeepsTheTargetItFound) {
    // A dot product of 0.5 between unit vectors is an angle of 60 degrees, wide enough for the
    // target to count as ahead from the places used here.
    Homing_min_dot = 0.5_fix;
    for (const int type : {WEAPON_HOMING, WEAPON_PLAYER_SMART_CHILD}) {
        SCOPED_TRACE(type);
        // Starting 8 units to the side makes the flight line miss the target, so the weapon really
        // has to turn.
        object& weapon = test::launch(type, segment_center(0) + vm_vector{-8.0_fix, 0, 0});
        const fix top_speed = Weapon_info[type].speed[Difficulty_level];
        weapon.mtype.phys_info.velocity = {0, 0, top_speed / 4};
        weapon.ctype.laser_info.track_goal = -1;
        // The weapon is made a second old, so that it counts as one already in flight and homes
        // from the first frame.
        weapon.ctype.laser_info.creation_time = Game_clock - F1_0;

        // It searches in every fourth frame.
        for (int frame = 0; frame < 4 && weapon.ctype.laser_info.track_goal < 0; ++frame)
            changes_course(weapon);
        EXPECT_EQ(weapon.ctype.laser_info.track_goal, object_number(target()));
        int frames_steered = 0;
        // The result is a bool, so the sum counts frames; all 24 must change the velocity, not
        // just those in which a search runs.
        for (int frame = 0; frame < 24; ++frame)
            frames_steered += changes_course(weapon);
        EXPECT_EQ(frames_steered, 24);
        object_delete(object_number(weapon));
    }
}

// Its number freed, or taken at once by a powerup, the lost target is let go and another is found.
TEST_F(WeaponFlight, AHomingWeaponWhoseTargetIsGoneFindsAnother) {
    for (const bool number_reused : {false, true}) {
        SCOPED_TRACE(number_reused);
        enter(corridor_with({sample::BOT_DRONE, sample::BOT_DRONE}));
        Homing_min_dot = 0.5_fix;
        const int gone = object_number(test::robot_in(1));
        const int other = object_number(test::robot_in(2));
        object& missile = test::launch(WEAPON_HOMING, segment_center(0));
        missile.ctype.laser_info.creation_time = Game_clock - F1_0;
        missile.ctype.laser_info.track_goal = static_cast<int16_t>(gone);
        object_delete(gone);
        if (number_reused) {
            // The case is worth testing only if the powerup really gets the number just freed,
            // hence the assertion.
            ASSERT_EQ(object_create_contained(OBJ_POWERUP, POW_ENERGY, 1, {}, segment_center(1), 1),
                      gone);
        }
        // Eight frames hold two of the searches that come every fourth frame.
        for (int frame = 0; frame < 8; ++frame)
            changes_course(missile);
        EXPECT_EQ(missile.ctype.laser_info.track_goal, other);
    }
}

// A mine of the other side draws a homing weapon off while it is in view (second game). Once the
// weapon has flown past it, it turns to what it hunts, the robot ahead or the ship, and never to a
// bolt that the ship fired.
TEST_F(WeaponFlight, AHomingWeaponThatPassedADecoyMineHuntsAgain) {
    Homing_min_dot = 0.5_fix;
    object& robot = target();
    for (object* shooter : {ConsoleObject, &robot}) {
        for (const bool mine_in_view : {false, true}) {
            SCOPED_TRACE(testing::Message() << "shooter type " << int{shooter->type}
                                            << (mine_in_view ? ", mine ahead" : ", mine behind"));
            // The quarry is whichever of the two did not shoot, so the same checks cover a hunt
            // for a robot and one for the ship.
            object& quarry = shooter == ConsoleObject ? robot : *ConsoleObject;
            const vm_vector facing = vm_vec_direction(quarry.pos, shooter->pos).unit;
            object& missile = test::launch(WEAPON_HOMING, {0, 0, 35.0_fix}, facing, *shooter);
            missile.ctype.laser_info.creation_time = Game_clock - F1_0;
            // Writing a position leaves the object's segment out of date, so it is refreshed at
            // once. A negative distance puts the object behind the missile.
            const auto put = [&](object& obj, fix ahead) {
                obj.pos = vm_vec_scale_add(missile.pos, facing, ahead);
                object_refresh_segment(obj);
                return object_number(obj);
            };
            // The mine belongs to the quarry, which makes it an enemy's for the missile's shooter.
            const int mine = put(plain_shot(WEAPON_PROXIMITY, {}, {}, quarry),
                                 mine_in_view ? 10.0_fix : -10.0_fix);
            // The bolt flies nearer than the mine ahead, 5 units against 10, so a search that went
            // by distance alone would choose it.
            const int bolt = put(plain_shot(WEAPON_LASER_1, {}), 5.0_fix);
            missile.ctype.laser_info.track_goal = static_cast<int16_t>(mine);

            // The mine is the target in both cases at first. It stays so only when it is ahead and
            // the game lets homing weapons seek mines.
            const int expected = mine_in_view && HOMING_SEEKS_MINES ? mine : object_number(quarry);
            int frames_on_target = 0;
            for (int frame = 0; frame < 24; ++frame) {
                changes_course(missile);
                const int tracked = missile.ctype.laser_info.track_goal;
                frames_on_target += tracked == expected;
                ASSERT_NE(tracked, bolt) << "in frame " << frame;
            }
            // Four of the 24 frames may pass before the old target is dropped and a search finds
            // the right one.
            EXPECT_GE(frames_on_target, 20);
            for (const int objnum : {object_number(missile), mine, bolt})
                object_delete(objnum);
        }
    }
}

TEST_F(WeaponFlight, AStalledWeaponIsDeletedAndAFusionBoltKeepsItsSpeed) {
    struct Case {
        int type;
        fix speed;
        bool deleted;
    };
    // The two lasers put the stalling speed between 1.5 and 2.5. The flare is as slow as the first
    // laser but exempt.
    for (const auto [type, speed, deleted] : {Case{WEAPON_LASER_1, 1.5_fix, true},
                                              {WEAPON_LASER_1, 2.5_fix, false},
                                              {WEAPON_FLARE, 1.5_fix, false},
                                              {WEAPON_FUSION, 2.5_fix, false}}) {
        SCOPED_TRACE(type);
        object& weapon = test::launch(type, segment_center(0));
        const int signature = weapon.signature;
        weapon.mtype.phys_info.velocity = {0, 0, speed};
        for (int frame = 0; frame < 4 && !is_gone(weapon, signature); ++frame)
            changes_course(weapon);
        EXPECT_EQ(is_gone(weapon, signature), deleted);
        // The bolt was slowed to 2.5 and must be back at the speed in its table.
        if (type == WEAPON_FUSION) {
            EXPECT_NEAR(vm_vec_mag(weapon.mtype.phys_info.velocity),
                        Weapon_info[type].speed[Difficulty_level], 0.01_fix);
        }
        // A deleted weapon's slot is free already and must not be deleted again.
        if (!deleted)
            object_delete(object_number(weapon));
    }
}

}  // namespace
