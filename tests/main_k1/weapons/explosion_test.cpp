/*
 * Checks blasts, dying robots, what they drop, and walls that burn. Tests enter a corridor,
 * trigger one event directly through blast_at(), drop() or a call to the game, and then step the
 * world or a single subsystem. Results are read from the shared object slots and the ship's
 * shields, so several tests step one frame at a time and stop as soon as the awaited object or
 * flag appears.
 */
#include "weapons/explosion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/world_test.h"
#include "multi/multi.h"
#include "support/platform.h"
#include "weapons/drops.h"
#include "weapons/exploding_walls.h"

namespace {

class Explosions : public WorldTest {
protected:
    // The result is dereferenced at once, so a free object slot must be left. A parent of -1 means
    // that nobody caused the blast.
    static object& blast_at(const vm_vector& pos, const blast_strength& blast, int parent = -1) {
        return *explosion_create_blast(nullptr, 0, pos, F1_0, VCLIP_SMALL_EXPLOSION, blast, parent);
    }

    static int drop(object_type type, int id, int count) {
        // Starts the list of net-created objects afresh, so that each drop is counted on its own.
        Net_create_loc = 0;
        return object_create_contained(type, id, count, {}, segment_center(1), 1);
    }
};

TEST_F(Explosions, ABlastFadesWithDistanceAndIsNoKinderOnTheEasiestLevel) {
    enter(corridor_with({sample::BOT_DRONE}));
    constexpr blast_strength BLAST{40.0_fix, 64.0_fix, 100.0_fix};
    object& robot = test::robot_in(1);
    robot.shields = 100.0_fix;
    const vm_vector centre = segment_center(0) + vm_vector{0, 0, 16.0_fix};
    ConsoleObject->pos = centre - vm_vector{0, 0, 16.0_fix};
    robot.pos = centre + vm_vector{0, 0, 32.0_fix};

    blast_at(centre, BLAST);
    // Damage falls evenly to zero at 64 units. The ship at 16 takes 40 * (1 - 16/64) = 30 and the
    // robot at 32 takes 20, from 100 each.
    EXPECT_EQ(local_player().shields, 70.0_fix);
    EXPECT_EQ(robot.shields, 80.0_fix);
    EXPECT_LT(ship_physics().velocity.z, 0);
    EXPECT_GT(robot.mtype.phys_info.velocity.z, 0);

    Difficulty_level = 0;
    blast_at(centre, BLAST, object_number(robot));
    // Another 30, the same as before, though the difficulty is now 0.
    EXPECT_EQ(local_player().shields, 40.0_fix);
    EXPECT_EQ(robot.shields, 80.0_fix) << "its own kind is spared";
}

TEST_F(Explosions, NoBlastMovesOrSetsOffABomb) {
    enter(corridor_with({sample::BOT_DRONE}));
    const object& bomb =
        plain_shot(WEAPON_PROXIMITY, segment_center(0) + vm_vector{0, 0, 20.0_fix});
    // The bomb is 5 units from the centre, well inside the radius of 15, so distance is not what
    // keeps it still and alive.
    blast_at(bomb.pos + vm_vector{5.0_fix, 0, 0}, {F1_0, 15.0_fix, 5000.0_fix});
    EXPECT_FALSE(bomb.flags & OF_DEAD);
    EXPECT_EQ(vm_vec_mag(bomb.mtype.phys_info.velocity), 0);
}

TEST_F(Explosions, ARobotDiesInTwoStagesAndLeavesItsContentsAndDebris) {
    enter(corridor_with({sample::BOT_SIEGE}));
    object& robot = test::robot_in(1);
    // The main body is one of the submodels and gives no debris, hence one less.
    const int pieces = Polygon_models[robot.rtype.pobj_info.model_num].n_models - 1;
    ASSERT_GT(pieces, 0);
    robot.contains_type = OBJ_POWERUP;
    robot.contains_id = POW_MEGA;
    robot.contains_count = 2;

    object_explode(robot, 0.25_fix);
    // Half of the delay of 0.25 seconds has passed, so the contents must not be out yet.
    test::step_world(FRAMES_A_SECOND / 8);
    EXPECT_EQ(test::count_objects(OBJ_POWERUP), 0);
    // Stops in the very frame in which the contents appear, before any debris can burn out and
    // spoil the count.
    for (int frame = 0; frame < FRAMES_A_SECOND && test::count_objects(OBJ_POWERUP) == 0; ++frame)
        test::step_world(1);
    EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_MEGA), 2);
    EXPECT_EQ(test::count_objects(OBJ_DEBRIS), pieces);

    test::step_world(5 * FRAMES_A_SECOND);
    for (const object_type gone : {OBJ_ROBOT, OBJ_DEBRIS, OBJ_FIREBALL})
        EXPECT_EQ(test::count_objects(gone), 0) << gone;
    EXPECT_EQ(local_player().shields, 100.0_fix);
}

TEST_F(Explosions, AMissileThatHitsARobotBlastsWhereTheMissileIs) {
    enter(corridor_with({sample::BOT_DRONE}));
    test::robot_in(1).shields = 10000.0_fix;
    const object& missile = test::launch(WEAPON_CONCUSSION, segment_center(0));
    for (int frame = 0; frame < FRAMES_A_SECOND && !(missile.flags & OF_DEAD); ++frame)
        test::step_world(1);
    ASSERT_TRUE(missile.flags & OF_DEAD);

    const weapon_info& info = Weapon_info[WEAPON_CONCUSSION];
    // Matches clip and size as well as type, so that another fireball is not taken for the one of
    // the impact.
    const auto blast = std::ranges::find_if(object_slots(), [&](const object& obj) {
        return obj.type == OBJ_FIREBALL && obj.id == info.robot_hit_vclip &&
               obj.size == info.impact_size;
    });
    ASSERT_NE(blast, object_slots().end());
    EXPECT_EQ(blast->pos, missile.pos);
}

TEST_F(Explosions, ARobotTypesLargeDropIsCutToWhatARobotCanHold) {
    enter(corridor_with({sample::BOT_DRONE}));
    object& robot = test::robot_in(1);
    robot_info& type = Robot_info[robot.id];
    type.contains_type = OBJ_POWERUP;
    type.contains_id = POW_ENERGY;
    type.contains_count = 255;
    type.contains_prob = 16;
    int most = 0;
    for (int roll = 0; roll < 100; ++roll) {
        ASSERT_TRUE(robot_roll_contents(robot));
        // A count of 255 squeezed into a signed byte would turn negative. The amount must be cut
        // to 127, the largest such value, instead of wrapping.
        ASSERT_GT(robot.contains_count, 0) << "roll " << roll;
        most = std::max<int>(most, robot.contains_count);
    }
    EXPECT_EQ(most, 127);
}

TEST_F(Explosions, NetgameDropsStopAtTwentyAndGiveNoLives) {
    enter(corridor_with({sample::BOT_DRONE}));
    // Outside a netgame an illegal type is a fatal error; with GM_NETWORK set below, the same call
    // just returns -1.
    EXPECT_NE(test::fatal_message([] { drop(OBJ_CLUTTER, 0, 1); }).find("Illegal type"),
              std::string::npos);
    drop(OBJ_ROBOT, sample::BOT_SIEGE, 12);
    EXPECT_EQ(test::count_objects(OBJ_ROBOT, sample::BOT_SIEGE), 12);
    EXPECT_EQ(test::count_objects(OBJ_POWERUP), 0) << "no shield comes with dropped robots";

    Game_mode = GM_NETWORK;
    // The first element is spelled out as a pair so that the type of the list can be deduced from
    // it.
    for (const auto& [type, id] : {std::pair{OBJ_CLUTTER, 0}, {OBJ_ROBOT, 127}, {OBJ_POWERUP, -1}})
        EXPECT_EQ(drop(type, id, 1), -1);
    // The -1 does not mean that nothing was made: 20 objects appear before the limit ends the
    // drop, each an invulnerability in place of a life.
    EXPECT_EQ(drop(OBJ_POWERUP, POW_EXTRA_LIFE, 100), -1);
    EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_INVULNERABILITY), 20);
    EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_EXTRA_LIFE), 0);
}

TEST_F(Explosions, AUsedPowerupComesBackFarAwayButNotPastALockOrAtTheReactor) {
    Mine mine = sample::corridor(30);
    mine.reactor(10);
    mine.door({14, Mine::FRONT}, {.locked = true});
    enter(mine);
    N_players = 1;
    local_player().connect_state = CONNECT_PLAYING;
    std::set<int> places;
    for (int i = 0; i < 200; ++i) {
        // The clock moves on between picks so that they vary; 200 of them are enough for each
        // possible segment to turn up.
        test::advance_clock(0.01);
        places.insert(net_choose_drop_segment());
    }
    // Nearer segments than 9 are too close to the player, 10 has the reactor, and those from 15 on
    // lie behind the locked door.
    EXPECT_EQ(places, (std::set{9, 11, 12, 13, 14}));
}

TEST_F(Explosions, AWallGoesUpInThirtyTwoEverLargerFireballs) {
    Mine mine = sample::corridor(6);
    mine.blastable_wall({4, Mine::FRONT});
    enter(mine);
    exploding_walls_init();
    exploding_wall_start(4, Mine::FRONT);
    // Steps the walls alone and not the world, so no fireball ages away before the count.
    for (int frame = 0; frame < 2 * FRAMES_A_SECOND; ++frame)
        exploding_walls_frame();

    std::vector<fix> sizes;
    for (const object& obj : object_slots()) {
        if (obj.type == OBJ_FIREBALL)
            sizes.push_back(obj.size);
    }
    ASSERT_EQ(sizes.size(), 32u);
    EXPECT_EQ(sizes.front(), 4.5_fix);
    // The sizes fit even steps of 9/32: 4.5 + 31 * 0.28125 = 13.21875. Front and back of the list
    // are the first and last fireball made, as the slots were filled in order.
    EXPECT_EQ(sizes.back(), 13.21875_fix);
    EXPECT_FALSE(wall_ahead(4).flags & WALL_BLASTED);
    // A segnum of -1 marks the entry as free again once the wall has finished.
    EXPECT_EQ(Exploding_walls[0].segnum, -1);
}

}  // namespace
