// A mine for the robot tests.
#pragma once

#include <stdexcept>

#include "flow/game.h"
#include "game/game_frames.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "world/geometry.h"

using sample::Mine;

constexpr sample::Point3 TOWARD_SHIP{0, 0, -1};

class RobotTest : public GameTest {
protected:
    // On the middle difficulty. The ship is at rest, with full shields.
    void in_mine(const Mine& mine, const Script& script) {
        play(mine, [&] {
            local_player().shields = 200.0_fix;
            Difficulty_level = 2;
            // The fixed seed starts each script from the same point in the random sequence.
            rand_seed(1);
            script();
        });
    }

    // Takes the first match in slot order, so a mine with two robots of one type yields just the
    // earlier one. Throws if there is none, since a reference can't be empty.
    static object& robot_of_type(int type) {
        for (object& obj : object_slots()) {
            if (obj.type == OBJ_ROBOT && obj.id == type)
                return obj;
        }
        throw std::runtime_error("no such robot");
    }

    static fix distance_to_ship(const object& obj) {
        return vm_vec_dist(obj.pos, ConsoleObject->pos);
    }

    // Measured against the 200 that in_mine gives, so the smallest loss counts.
    static bool ship_is_hurt() { return local_player().shields < 200.0_fix; }
    // Counts weapon objects of every kind, whoever made them.
    static bool shot_flies() { return test::count_objects(OBJ_WEAPON) > 0; }
};
