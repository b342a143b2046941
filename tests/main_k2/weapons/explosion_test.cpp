/*
 * Sets off blasts, dying robots and walls in small mines and checks the damage, debris and
 * powerups that follow. Most tests run on the shared range, where segment_at gives places along a
 * line and put_robot a target with STURDY shields. Effects that take time need frames to pass, so
 * the tests wait on the game clock before they look. Multiplayer rules are switched on through
 * Game_mode for just the stretch that needs them.
 */
#include "weapons/explosion.h"

#include <gtest/gtest.h>

#include <set>

#include "misc/scoped_value.h"
#include "range.h"
#include "weapons/exploding_walls.h"
#include "weapons/laser.h"
#include "world/wall.h"

namespace {

class ExplosionTest : public RangeTest {
protected:
    // The null object means that nothing was hit directly, and parent -1 that nobody caused the
    // blast.
    static void blast_at(int segnum, const blast_strength& blast, int parent = -1) {
        explosion_create_blast(nullptr, segnum, segment_center(segnum), F1_0, VCLIP_SMALL_EXPLOSION,
                               blast, parent);
    }
};

TEST_F(ExplosionTest, ABlastFadesWithDistanceAndSparesItsParentsKind) {
    on_range([] {
        // The near robot is halfway to the blast's limit and loses half of 40, which is 20; the
        // far one is at the limit and loses nothing.
        constexpr blast_strength BLAST{40.0_fix, 40.0_fix, 100.0_fix};
        const object& near = put_robot(segment_at(3));
        const object& far = put_robot(segment_at(4));
        blast_at(segment_at(2), BLAST);
        EXPECT_EQ(STURDY - near.shields, 20.0_fix);
        EXPECT_GT(near.mtype.phys_info.velocity.z, 0);
        EXPECT_EQ(far.shields, STURDY);
        EXPECT_EQ(local_player().shields, 80.0_fix);

        // On the lowest level the player takes a quarter of the 20, so 80 falls to 75. The parent
        // is now a robot, so the near robot is spared.
        Difficulty_level = 0;
        blast_at(segment_at(2), BLAST, object_number(far));
        EXPECT_EQ(STURDY - near.shields, 20.0_fix);
        EXPECT_EQ(local_player().shields, 75.0_fix);
    });
}

TEST_F(ExplosionTest, OnlyAStrongBlastSetsOffAMine) {
    on_range([] {
        const int segnum = segment_at(6);
        const object& mine = Objects[Laser_create_new(
            {}, segment_center(segnum), segnum, local_player().objnum, WEAPON_PROXIMITY, false)];
        // The two blasts differ in their last figure alone, so that figure decides: 700 is too
        // little for the mine and 900 is enough.
        blast_at(segment_at(7), {F1_0, 40.0_fix, 700.0_fix});
        EXPECT_FALSE(mine.flags & OF_DEAD);
        blast_at(segment_at(7), {F1_0, 40.0_fix, 900.0_fix});
        EXPECT_TRUE(mine.flags & OF_DEAD);
    });
}

TEST_F(ExplosionTest, ARobotDiesInTwoStagesAndLeavesWhatThePlayerCanUse) {
    on_range([] {
        object& robot = put_robot(segment_at(5));
        robot.contains_type = OBJ_POWERUP;
        robot.contains_id = POW_VULCAN;
        robot.contains_count = 1;
        object_explode(robot, 0.25_fix);
        // Still inside the delay of 0.25, when the contents must not be out yet.
        test::wait_seconds(0.15);
        EXPECT_TRUE(objects_of(OBJ_POWERUP).empty());
        test::wait_until([] { return !objects_of(OBJ_POWERUP).empty(); }, 0.25);
        EXPECT_EQ(objects_of(OBJ_POWERUP, POW_VULCAN).at(0)->ctype.powerup_info.count, 196);
        // The robot outlives the moment of its drop; it is gone by the end of the test.
        EXPECT_EQ(robot.type, OBJ_ROBOT);
        // One piece for each submodel except one.
        EXPECT_EQ(std::ssize(objects_of(OBJ_DEBRIS)),
                  Polygon_models[robot.rtype.pobj_info.model_num].n_models - 1);

        std::set<int> replacements;
        // The replacement varies from call to call, so twenty tries are made to see both kinds.
        // The id is set back each time because the call overwrites it.
        for (int i = 0; i < 20; ++i) {
            robot.contains_id = POW_VULCAN;  // one lies nearby now
            replace_redundant_powerup(robot);
            replacements.insert(robot.contains_id);
        }
        EXPECT_EQ(replacements, (std::set{POW_SHIELD, POW_VULCAN_AMMO}));

        test::wait_seconds(5);
        EXPECT_EQ(test::count_objects(OBJ_ROBOT) + test::count_objects(OBJ_DEBRIS) +
                      test::count_objects(OBJ_FIREBALL),
                  0);
    });
}

TEST_F(ExplosionTest, NetgameDropsAreBoundedAndChecked) {
    on_range([] {
        const auto drop = [](object_type type, int id, int count) {
            // Starts the list of created objects again, so each drop has the whole allowance to
            // itself.
            Net_create_loc = 0;
            return object_create_contained(type, id, count, {}, segment_center(segment_at(5)),
                                           segment_at(5));
        };
        // Outside a netgame a bad type is fatal, so this comes before the mode changes; inside one
        // the same drop returns -1.
        EXPECT_NE(test::fatal_message([&] { drop(OBJ_CLUTTER, 0, 1); }).find("Illegal type (11)"),
                  std::string::npos);

        const ScopedValue netgame(Game_mode, GM_MULTI & ~GM_NETWORK);
        for (const auto& [type, id] : {std::pair{OBJ_CLUTTER, 0},
                                       {OBJ_ROBOT, -1},
                                       {OBJ_ROBOT, 127},
                                       {OBJ_POWERUP, -1},
                                       {OBJ_POWERUP, 127}})
            EXPECT_EQ(drop(type, id, 1), -1);
        // In a netgame an extra life turns into invulnerability, and 100 is cut to the limit.
        drop(OBJ_POWERUP, POW_EXTRA_LIFE, 100);
        drop(OBJ_ROBOT, sample::BOT_DRONE, 100);
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_INVULNERABILITY), MAX_NET_CREATE_OBJECTS);
        EXPECT_EQ(test::count_objects(OBJ_ROBOT), MAX_NET_CREATE_OBJECTS);
    });
}

TEST_F(ExplosionTest, AUsedPowerupComesBackFarAwayButNotPastALockOrAtTheReactor) {
    sample::Mine mine = sample::corridor(30);
    mine.reactor(10);
    mine.door({14, sample::Mine::FRONT}, {.locked = true});
    play(mine, [] {
        for (int i = 0; i < 30; ++i) {
            test::wait_game_frames(1);
            // Lasts for one pass of the loop, so the frame above runs under single-player rules.
            const ScopedValue netgame(Game_mode, GM_MULTI & ~GM_NETWORK);
            net_respawn_powerup(POW_MEGA);
        }
        std::set<int> places;
        for (const object* powerup : objects_of(OBJ_POWERUP, POW_MEGA))
            places.insert(powerup->segnum);
        // Segments before 8 are too near, 9 to 11 are at or beside the reactor, and 15 onwards
        // lies behind the locked door.
        EXPECT_EQ(places, (std::set{8, 12, 13, 14}));
    });
}

TEST_F(ExplosionTest, AWallGoesUpInThirtyTwoFireballs) {
    sample::Mine mine = sample::corridor(6);
    mine.blastable_wall({4, sample::Mine::FRONT});
    play(mine, [] {
        test::wait_seconds(3);
        // Each new object takes the next signature, so the difference counts what was created,
        // even objects that have gone by then. Anything else created meanwhile would spoil the
        // count.
        const int first_signature = Object_next_signature;
        exploding_wall_start(4, sample::Mine::FRONT);
        test::wait_seconds(0.6);
        EXPECT_FALSE(Walls[0].flags & WALL_BLASTED);
        test::wait_seconds(0.6);
        // Both sides of the wall must carry the flag, as the two are joined with a bitwise and.
        EXPECT_TRUE(Walls[0].flags & Walls[1].flags & WALL_BLASTED);
        EXPECT_EQ(Object_next_signature - first_signature, 32);
        // The slot is free again.
        EXPECT_EQ(Exploding_walls[0].segnum, -1);
    });
}

}  // namespace
