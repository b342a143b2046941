// How much a robot can take, by level and difficulty; and which of them is the guide.

#include <cstdlib>

#include "data/tables.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "robots/guide.h"
#include "world/object.h"

namespace {

// On the easy settings the guide is hard to lose.
fix guide_shields(fix strength) {
    switch (Difficulty_level) {
    case 0:
        return 20000.0_fix;
    case 1:
        return strength * 3;
    case 2:
        return strength * 2;
    default:
        return strength;
    }
}

}  // namespace

void robot_set_level_shields(object& robot) {
    const robot_info& type = Robot_info[robot.id];
    fix shields = type.strength;
    if (type.thief || type.companion) {
        shields = fix_mul_div(shields, std::abs(Current_level_num) + 7, 8);
        if (type.companion)
            shields = guide_shields(shields);
    } else if (type.boss_flag) {
        shields = shields / 8 * (Difficulty_level + 4);
    }
    if (type.boss_flag && Difficulty_level == 0)
        shields /= 2;
    robot.shields = shields;
}

void robots_set_level_shields() {
    for (object& obj : object_slots()) {
        if (obj.type == OBJ_ROBOT)
            robot_set_level_shields(obj);
    }
}

object* find_guide_bot_object() {
    for (object& obj : object_slots()) {
        if (is_guide_bot(obj))
            return &obj;
    }
    return nullptr;
}
