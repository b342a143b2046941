/*
 * Fires each weapon on the range and checks what it costs, what it launches and what it does to
 * its target. The firing helpers bypass the keys; tests of charging, steering and steady fire hold
 * a key so that the game loop does the work. References to shots point into the object table,
 * whose slots are reused, so waiting for a shot to end compares signatures as well. Loops over
 * several weapons clear the range and refill the ship each time, because shots, shields and
 * ammunition would otherwise carry over.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "range.h"
#include "weapons/laser.h"
#include "weapons/omega.h"
#include "weapons/shake.h"

namespace {

class FiringTest : public RangeTest {
protected:
    // Moves the next firing time up to now, so a volley fired just before cannot hold this one
    // back.
    static void fire_primary(int index) {
        Primary_weapon = index;
        Next_primary_fire_time = Game_clock;
        player_fire_primary();
    }

    // The refill gives four of each weapon, which is why the tests expect three afterwards. The
    // shot returned is the first of its type, so no older one may be around; at(0) throws if none
    // was launched.
    static object& fire_secondary(int index) {
        own_everything();
        Secondary_weapon = index;
        player_fire_secondary(false);
        return *objects_of(OBJ_WEAPON, Secondary_weapon_types[index]).at(0);
    }

    static void wait_until_gone(const object& obj) {
        // The signature is copied now while the object is watched by reference, so a new object in
        // the same slot also counts as gone.
        test::wait_until([&obj, signature = obj.signature] {
            return obj.type == OBJ_NONE || obj.signature != signature;
        });
    }
};

TEST_F(FiringTest, EachPrimaryFiresItsVolleyAtItsCost) {
    // Index, level and flags set up the ship; type and bolts are what must come out.
    struct Case {
        int index, level, flags;
        int type, bolts;
    };
    // Laser levels count from 0, so level 3 fires WEAPON_LASER_4 and level 5 the sixth laser. The
    // quad flag doubles the lasers but leaves plasma at two bolts.
    static constexpr Case CASES[] = {
        {LASER_INDEX, 0, 0, WEAPON_LASER_1, 2},
        {LASER_INDEX, 3, PLAYER_FLAGS_QUAD_LASERS, WEAPON_LASER_4, 4},
        {LASER_INDEX, 5, 0, WEAPON_SUPER_LASER_6, 2},
        {VULCAN_INDEX, 0, 0, WEAPON_VULCAN, 1},
        {SPREADFIRE_INDEX, 0, 0, WEAPON_SPREADFIRE, 3},
        {PLASMA_INDEX, 0, PLAYER_FLAGS_QUAD_LASERS, WEAPON_PLASMA, 2},
        {FUSION_INDEX, 0, 0, WEAPON_FUSION, 2},
        {SUPER_LASER_INDEX, 0, 0, WEAPON_LASER_4, 2},
        {GAUSS_INDEX, 0, 0, WEAPON_GAUSS, 1},
        {HELIX_INDEX, 0, 0, WEAPON_HELIX, 5},
        {PHOENIX_INDEX, 0, 0, WEAPON_PHOENIX, 2},
    };
    on_range([] {
        for (const Case& c : CASES) {
            SCOPED_TRACE(c.index);
            clear_range();
            own_everything();
            const object& target = put_robot(segment_at(2), sample::BOT_SIEGE);
            player& pilot = local_player();
            pilot.laser_level = static_cast<uint8_t>(c.level);
            pilot.flags = c.flags;
            fire_primary(c.index);

            const weapon_info& info = Weapon_info[Primary_weapon_types[c.index]];
            const auto bolts = objects_of(OBJ_WEAPON, c.type);
            // Stops the test here on a mismatch, since the next line reads the first bolt.
            ASSERT_EQ(std::ssize(bolts), c.bolts);
            // Four bolts carry 0.75 each, so a quad volley is worth 3 where a pair is worth 2.
            EXPECT_EQ(bolts[0]->ctype.laser_info.multiplier, c.bolts == 4 ? 0.75_fix : F1_0);
            // energy_usage covers fire_count shots, so one volley pays its share.
            EXPECT_EQ(pilot.energy, 100.0_fix - info.energy_usage / info.fire_count);
            // Vulcan and Gauss both draw on the Vulcan's rounds, which start at 1000.
            EXPECT_EQ(pilot.primary_ammo[VULCAN_INDEX], 1000 - info.ammo_usage);
            EXPECT_EQ(Next_primary_fire_time, Game_clock + info.fire_wait);
            test::wait_until([&] { return target.shields < STURDY; }, 2);
        }
    });
}

// A volley is known by its bolts' sideways velocities, and the number of different volleys is the
// number of patterns. Sixteen volleys go through the Helix's eight patterns twice.
TEST_F(FiringTest, SpreadfireAndHelixTurnTheirLineOfBolts) {
    on_range([] {
        own_everything();
        for (const auto& [index, patterns] : {std::pair{SPREADFIRE_INDEX, 2u}, {HELIX_INDEX, 8u}}) {
            // The velocities are compared exactly, so a varying speed would make a repeated
            // pattern look like a new one.
            Weapon_info[Primary_weapon_types[index]].speedvar = 128;
            std::set<std::pair<fix, fix>> spreads;
            for (int volley = 0; volley < 16; ++volley) {
                clear_range();
                fire_primary(index);
                std::set<std::pair<fix, fix>> line;
                for (const object* bolt : objects_of(OBJ_WEAPON))
                    line.emplace(bolt->mtype.phys_info.velocity.x,
                                 bolt->mtype.phys_info.velocity.y);
                // No two bolts of a volley may share a direction.
                EXPECT_EQ(line.size(), objects_of(OBJ_WEAPON).size());
                // The set is sorted, so its first entry is the same whatever order the bolts were
                // created in.
                spreads.insert(*line.begin());
            }
            EXPECT_EQ(spreads.size(), patterns);
        }
    });
}

TEST_F(FiringTest, FusionChargesWhileTheKeyIsHeldAndKicks) {
    on_range([] {
        own_everything();
        Primary_weapon = FUSION_INDEX;
        test::hold_key(KEY_LCTRL, 1);
        // The shot may come a little after the key is let go.
        test::wait_until([] { return !objects_of(OBJ_WEAPON).empty(); }, 1);
        EXPECT_NEAR(objects_of(OBJ_WEAPON, WEAPON_FUSION).at(0)->ctype.laser_info.multiplier,
                    1.5_fix, 0.1_fix);
        EXPECT_EQ(Fusion_charge_level, 0);
        // The ship faces along positive z, so a negative speed is the recoil.
        EXPECT_LT(ConsoleObject->mtype.phys_info.velocity.z, -10.0_fix);
    });
}

TEST_F(FiringTest, PhoenixBoltsBounceAndThenMayHitTheirShooter) {
    on_range([] {
        own_everything();
        // Faces the near end of the range, so the bolts come straight back to the ship.
        test::place_ship(segment_at(2), {0, 0, -F1_0});
        fire_primary(PHOENIX_INDEX);
        const object& bolt = *objects_of(OBJ_WEAPON).at(0);
        // While bolt and ship count as related they do not hit each other; this has to end once
        // the bolt has bounced.
        EXPECT_TRUE(weapon_objects_related(local_player().objnum, object_number(bolt)));
        // The bolt set out along negative z, so a positive speed shows the bounce.
        test::wait_until([&] { return bolt.mtype.phys_info.velocity.z > 0; }, 2);
        test::wait_until([] { return local_player().shields < 100.0_fix; }, 2);
    });
}

TEST_F(FiringTest, OmegaChainsToItsTargetAndRechargesFromEnergy) {
    on_range([] {
        own_everything();
        fire_primary(OMEGA_INDEX);
        // With no target the beam still runs its length as a chain of at least 14 objects.
        EXPECT_GE(objects_of(OBJ_WEAPON, OMEGA_ID).size(), 14u);
        // One shot uses one frame's worth of charge and takes no energy by itself.
        EXPECT_EQ(Omega_charge_level, F1_0 - FrameTime);
        EXPECT_EQ(local_player().energy, 100.0_fix);

        clear_range();
        const object& target = put_robot(segment_at(4));
        test::hold_key(KEY_LCTRL, 0.5);
        EXPECT_LT(target.shields, STURDY);
        // Half a second of fire leaves about half of a full charge of one.
        EXPECT_NEAR(Omega_charge_level, 0.5_fix, 0.1_fix);

        clear_range();
        // Too little charge to fire at all.
        Omega_charge_level = 0.1_fix;
        fire_primary(OMEGA_INDEX);
        EXPECT_TRUE(objects_of(OBJ_WEAPON).empty());
        test::wait_seconds(4);
        EXPECT_EQ(Omega_charge_level, F1_0);
        // Filling the charge up again is what costs energy, here about ten units.
        EXPECT_NEAR(local_player().energy, 89.94_fix, 0.05_fix);
    });
}

TEST_F(FiringTest, EachSecondaryCostsOneAndHurtsWhatItHits) {
    on_range([] {
        // Keeps the pilot alive through blasts at close range. The start time is renewed for each
        // weapon so that the protection does not run out midway.
        local_player().flags |= PLAYER_FLAGS_INVULNERABLE;
        for (int index = 0; index < MAX_SECONDARY_WEAPONS; ++index) {
            SCOPED_TRACE(index);
            clear_range();
            local_player().invulnerability_start = Game_clock;
            object& target = put_robot(segment_at(3), sample::BOT_SIEGE);
            const object& shot = fire_secondary(index);
            EXPECT_EQ(local_player().secondary_ammo[index], 3);
            EXPECT_EQ(Next_secondary_fire_time, Game_clock + Weapon_info[shot.id].fire_wait);
            // Of all the secondaries these two alone push the ship back.
            EXPECT_EQ(ConsoleObject->mtype.phys_info.velocity.z < 0,
                      index == MEGA_INDEX || index == EARTHSHAKER_INDEX);
            if (index == PROXIMITY_INDEX || index == SMART_MINE_INDEX) {
                test::place_ship(segment_at(7));
                // Mines stay where they are dropped, so the robot has to come to them. Its speed
                // is the whole distance per second and there is no drag, so it arrives after about
                // one second of the four allowed.
                target.control_type = CT_NONE;  // it drifts into the mine
                target.mtype.phys_info.drag = 0;
                target.mtype.phys_info.velocity = shot.pos - target.pos;
            }
            test::wait_until([&] { return target.shields < STURDY; }, 4);
            if (index == FLASH_INDEX) {
                // A flash missile also stuns the robot for some frames.
                EXPECT_GT(target.ctype.ai_info.SKIP_FRAMES, 0);
            }
        }
    });
}

TEST_F(FiringTest, AHomingMissileTurnsToAVisibleRobotOnly) {
    on_range([] {
        for (const bool cloaked : {false, true}) {
            clear_range();
            object& target = put_robot(segment_at(5, 1));
            target.ctype.ai_info.IS_CLOAKED = cloaked;
            // The goal is chosen at launch, so the robot has to be in the game for a few frames
            // before that.
            test::wait_game_frames(2);
            const object& missile = fire_secondary(HOMING_INDEX);
            // A cloaked robot is not taken as a goal, and the missile then flies on past it.
            EXPECT_EQ(missile.ctype.laser_info.track_goal, cloaked ? -1 : object_number(target));
            wait_until_gone(missile);
            EXPECT_EQ(target.shields < STURDY, !cloaked);
        }
    });
}

TEST_F(FiringTest, AGuidedMissileIsSteeredUntilTheNextPressReleasesIt) {
    on_range([] {
        const object& missile = fire_secondary(GUIDED_INDEX);
        EXPECT_EQ(guided_missile_of(Player_num), &missile);
        test::hold_key(KEY_RIGHT, 0.2);
        EXPECT_GT(missile.mtype.phys_info.velocity.x, 0);
        // The tolerance of 100 is in fixed-point units, about 0.0015, so the ship itself has
        // practically not turned.
        EXPECT_NEAR(ConsoleObject->orient.fvec.x, 0, 100);

        // This press lets the missile go and does not launch another, so the count stays at three.
        // The missile flies on and keeps its view.
        player_fire_secondary(true);
        EXPECT_EQ(local_player().secondary_ammo[GUIDED_INDEX], 3);
        EXPECT_EQ(guided_missile_of(Player_num), nullptr);
        EXPECT_EQ(Missile_view_object, &missile);
    });
}

TEST_F(FiringTest, ASmartMissilesChildrenAreThePlayersAndSeekRobots) {
    on_range([] {
        const object& target = put_robot(segment_at(4, 1));
        wait_until_gone(fire_secondary(SMART_INDEX));
        // Read directly after the missile has gone, before the children can hit anything.
        const auto children = objects_of(OBJ_WEAPON, Weapon_info[WEAPON_SMART].children);
        EXPECT_EQ(children.size(), 6u);
        for (const object* child : children) {
            // The children belong to the ship and not to the missile, which no longer exists.
            EXPECT_EQ(child->ctype.laser_info.parent_signature, ConsoleObject->signature);
            EXPECT_EQ(child->ctype.laser_info.track_goal, object_number(target));
        }
        test::wait_until([&] { return target.shields < STURDY; }, 5);
    });
}

TEST_F(FiringTest, ASmartMineArmsAndGoesOffNearARobot) {
    on_range([] {
        const object& mine = fire_secondary(SMART_MINE_INDEX);
        // Takes the ship out of the way, so that the robot is what sets the mine off.
        test::place_ship(segment_at(7));
        put_robot(segment_at(1, 1));
        const fix laid = Game_clock;
        wait_until_gone(mine);
        // The robot is near from the start, so this time is the arming delay and not the robot's
        // approach.
        EXPECT_NEAR(Game_clock - laid, 2.15_fix, 0.2_fix);
        EXPECT_FALSE(objects_of(OBJ_WEAPON, Weapon_info[WEAPON_SMART_MINE].children).empty());
    });
}

TEST_F(FiringTest, AnEarthshakerShakesTheShipForTwoSeconds) {
    on_range([] {
        // Without children no further blasts can start quakes of their own and upset the sum.
        Weapon_info[WEAPON_EARTHSHAKER].children = -1;
        wait_until_gone(fire_secondary(EARTHSHAKER_INDEX));
        test::place_ship(segment_at(0));
        test::wait_seconds(1);
        EXPECT_NEAR(Shake_intensity, 2 * 8, 2) << "the wall and the blast each start a quake";
        EXPECT_NE(ConsoleObject->mtype.phys_info.rot_velocity.x, 0);
        test::wait_seconds(1.1);
        // By now 2.1 seconds have passed since the missile went off.
        EXPECT_EQ(Shake_intensity, 0);
    });
}

TEST_F(FiringTest, ALevelsTremorLastsItsTime) {
    on_range([] {
        Level_tremor_frequency = Level_tremor_duration = F1_0;
        test::wait_until([] { return Shake_intensity != 0; }, 10);
        // The tremor under way is not cut short by this: it still ends one second after its start.
        Level_tremor_duration = 0;  // no further ones
        test::wait_until([] { return Shake_intensity == 0; }, 2);
        EXPECT_NEAR(Game_clock, Tremor_start_time + F1_0, 2 * FrameTime);
    });
}

TEST_F(FiringTest, AFlareCostsLessOnEasyLevelsAndSticksInTheWall) {
    on_range([] {
        Difficulty_level = 0;
        test::place_ship(segment_at(6));
        Laser_fire_flare(*ConsoleObject);
        // On the lowest level a flare costs half.
        EXPECT_EQ(local_player().energy, 100.0_fix - Weapon_info[WEAPON_FLARE].energy_usage / 2);
        const object& flare = *objects_of(OBJ_WEAPON, WEAPON_FLARE).at(0);
        test::wait_seconds(1.5);
        EXPECT_EQ(flare.type, OBJ_WEAPON);
        EXPECT_EQ(flare.segnum, segment_at(7));
        // Exactly zero: the flare is stuck and not merely slow.
        EXPECT_EQ(flare.mtype.phys_info.velocity, vm_vector{});
    });
}

TEST_F(FiringTest, BadFiguresAndBadShotsFromPeersDoNoHarm) {
    on_range([] {
        // The energy cost is divided by fire_count, and fire_wait moves the next firing time on.
        // With both at zero the call must still come to an end, and it counts one shot.
        Weapon_info[WEAPON_LASER_1].fire_count = 0;
        Weapon_info[WEAPON_LASER_1].fire_wait = 0;
        EXPECT_EQ(player_fire_primary(), 1);

        clear_range();
        object& peer =
            Objects[object_create(OBJ_PLAYER, 1, segment_at(3), segment_center(segment_at(3)),
                                  nullptr, F1_0, CT_NONE, MT_NONE, RT_NONE)];
        Primary_weapon = PLASMA_INDEX;
        // Weapons run from 0 to 9 and laser levels from 0 to 5, so each pair is just outside on
        // one side.
        for (const auto& [index, level] : {std::pair{10, 0}, {-1, 0}, {0, 6}, {0, -1}})
            EXPECT_EQ(Laser_fire_primary_by_index(object_number(peer), index, level, 0, 1), 0);
        // MAX_GUNS is one past the last gun, so nothing is fired.
        Laser_fire_from_gun_plain(peer, WEAPON_MEGA, MAX_GUNS, true, false);
        EXPECT_EQ(Primary_weapon, PLASMA_INDEX);
        EXPECT_TRUE(objects_of(OBJ_WEAPON).empty());

        // No object has this number, so the missile must fly without a goal and not look one up.
        Remote_track_goal = 5000;
        Laser_fire_from_gun_plain(peer, WEAPON_HOMING, 4, true, false);
        EXPECT_EQ(objects_of(OBJ_WEAPON).at(0)->ctype.laser_info.track_goal, -1);
    });
}

}  // namespace
