/*
 * Puts a smart mine at a measured gap from a robot, runs a single smart_mines_frame and reads from
 * the mine's remaining life whether it went off.
 */
#include "weapons/smart_mines.h"

#include <gtest/gtest.h>

#include "data/ids.h"
#include "data/tables.h"
#include "game/world_test.h"

namespace {

class SmartMines : public WorldTest {};

// Measured truly: along a diagonal the quick length falls short by a tenth and more.
TEST_F(SmartMines, AnArmedMineGoesOffWithinTwentyOfTheRobotsSkin) {
    enter(corridor_with({sample::BOT_DRONE}));
    const object& robot = test::robot_in(1);
    struct Case {
        vm_vector direction;
        fix gap;
        bool goes_off;
    };
    // 1000 / 1732 is about 0.577, or one over the root of three, so the diagonal vector has length
    // one and the gap is exact.
    const fix diagonal = F1_0 * 1000 / 1732;
    for (const auto& [direction, gap, goes_off] :
         {Case{{0, 0, F1_0}, 19.5_fix, true},
          {{0, 0, F1_0}, 20.5_fix, false},
          {{diagonal, diagonal, diagonal}, 19.5_fix, true},
          {{diagonal, diagonal, diagonal}, 20.5_fix, false}}) {
        SCOPED_TRACE(gap);
        const vm_vector pos = vm_vec_scale_add(robot.pos, direction, gap + robot.size);
        object& mine = test::launch(WEAPON_SMART_MINE, pos);
        mine.pos = pos;
        ASSERT_EQ(mine.segnum, robot.segnum);
        const fix full_life = Weapon_info[WEAPON_SMART_MINE].lifetime;
        // Three seconds of life are already spent, so the mine counts as armed; going off shows as
        // a further cut in lifeleft.
        mine.lifeleft = full_life - 3.0_fix;
        Smart_mines_present = true;
        smart_mines_frame();
        EXPECT_EQ(mine.lifeleft < full_life - 3.0_fix, goes_off);
        // The next case must not find this mine beside its own.
        object_delete(object_number(mine));
    }
}

}  // namespace
