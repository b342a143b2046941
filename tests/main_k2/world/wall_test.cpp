/*
 * Starts cloaks, decloaks and triggers on corridor walls, steps the world and checks whether walls
 * can be passed, how they are lit and what remains in the tables of moving walls. A wall under
 * change holds an entry in Cloaking_walls until it is done, and the tests cover a full table, a
 * change reversed halfway and triggers that must start nothing.
 */
#include "game/saved_records.h"
#include "game/world_test.h"
#include "world/cloaking_wall.h"
#include "world/door.h"
#include "world/trigger.h"

namespace {

using WallTest = WorldTest;

TEST_F(WallTest, AFullTableOpensACloakAtOnce) {
    // Gives one more inner wall than the table has entries; only the last finds no room and opens
    // at once.
    Mine mine = sample::corridor(MAX_CLOAKING_WALLS + 2);
    for (int i = 0; i <= MAX_CLOAKING_WALLS; i++)
        mine.wall({i, Mine::FRONT}, Mine::WallKind::closed);
    enter(mine);
    for (int i = 0; i <= MAX_CLOAKING_WALLS; i++) {
        wall_start_cloak(i, Mine::FRONT);
        EXPECT_EQ(can_pass(i), i == MAX_CLOAKING_WALLS);
    }
    test::step_world(3);
    test::check_saved(Cloaking_walls[0], cloaking_wall_write_saved, cloaking_wall_read_saved, 40,
                      {0, 2});
    test::check_saved(Walls[0], wall_write_saved, wall_read_saved, 24, {22});
}

TEST_F(WallTest, AReversedCloakGivesTheWallItsLightBack) {
    Mine mine = sample::corridor(3);
    mine.wall({1, Mine::FRONT}, Mine::WallKind::open);
    enter(mine);
    const auto& corners = side_of(1, Mine::FRONT).uvls;
    // A copy of the light before the change, while corners follows the live side.
    const auto lit = corners;
    wall_start_decloak(1, Mine::FRONT);
    test::step_world(FRAMES_A_SECOND * 3 / 4);
    EXPECT_EQ(corners[0].l, lit[0].l / 2);

    // The same wall seen from its other side; the cloak must take over the decloak still running
    // there.
    wall_start_cloak(2, Mine::BACK);
    test::step_world(FRAMES_A_SECOND * 3 / 4);
    // The value is already at its maximum, but the wall opens only with the next step.
    EXPECT_EQ(wall_ahead(1).cloak_value, MAX_CLOAK_VALUE);
    test::step_world();
    EXPECT_TRUE(can_pass(1));
    EXPECT_EQ(corners, lit);
    EXPECT_EQ(Num_cloaking_walls, 0);
}

TEST_F(WallTest, TriggersSkipLinksToSidesWithoutWallsNeighboursOrMakers) {
    Mine mine = sample::corridor(3);
    // The links name a side with no wall, a side with no neighbour and the switch's own side.
    mine.trigger({2, Mine::LEFT}, Mine::Action::open_door,
                 {{1, Mine::FRONT}, {1, Mine::TOP}, {2, Mine::LEFT}});
    enter(mine);
    // Runs one past the last type, to cover an unknown one as well.
    for (int type = 0; type <= TT_NO_EFFECT + 1; type++) {
        for (const wall_type lone_wall : {WALL_DOOR, WALL_BLASTABLE, WALL_CLOSED}) {
            // Exits would leave the level.
            if (type == TT_EXIT || type == TT_SECRET_EXIT)
                continue;
            Triggers[0].type = static_cast<trigger_type>(type);
            Walls[0].type = lone_wall;
            EXPECT_FALSE(trigger_activate(0, Player_num, true));
            test::step_world(12, 0.1_fix);
        }
    }
    EXPECT_EQ(Num_open_doors + Num_cloaking_walls, 0);
}

}  // namespace
