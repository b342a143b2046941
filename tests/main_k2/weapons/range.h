// A firing range for the weapon tests.
#pragma once

#include <string>
#include <vector>

#include "data/ids.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "hud/messages.h"
#include "weapons/drops.h"
#include "weapons/firing.h"
#include "weapons/selection.h"
#include "world/geometry.h"

// A hall of 3 x 3 x 8 cubes with the ship on its axis, on the middle difficulty and without robots
// that think.
class RangeTest : public GameTest {
protected:
    static constexpr int segment_at(int depth, int right = 0) { return 4 + right + 9 * depth; }

    void on_range(const Script& script) {
        play(sample::room(3, 3, 8), [&] {
            Difficulty_level = 2;
            Game_suspended = SUSPEND_ROBOTS;
            test::wait_seconds(2);  // the ship has appeared
            clear_range();
            script();
        });
    }

    // Only the ship is left, at rest and ready to fire.
    static void clear_range() {
        for (const object& obj : object_slots()) {
            if (&obj != ConsoleObject)
                object_delete(object_number(obj));
        }
        test::place_ship(segment_at(1));
        local_player().energy = local_player().shields = 100.0_fix;
        Next_primary_fire_time = Next_secondary_fire_time = Game_clock;
    }

    static void own_everything() {
        player& pilot = local_player();
        pilot.primaries_owned = pilot.secondaries_owned = 0x3FF;
        pilot.primary_ammo[VULCAN_INDEX] = 1000;
        pilot.secondary_ammo.fill(4);
    }

    static std::vector<object*> objects_of(object_type type, int id = -1) {
        std::vector<object*> found;
        for (object& obj : object_slots()) {
            if (obj.type == type && (id < 0 || obj.id == id))
                found.push_back(&obj);
        }
        return found;
    }

    // It stands still and takes any number of hits.
    static object& put_robot(int segnum, int type = sample::BOT_DRONE) {
        object& robot = Objects[object_create_contained(OBJ_ROBOT, type, 1, {},
                                                        segment_center(segnum), segnum)];
        for (const object* shield : objects_of(OBJ_POWERUP))
            object_delete(object_number(*shield));
        robot.mtype.phys_info.velocity = {};
        robot.shields = STURDY;
        return robot;
    }

    static std::string last_message() {
        return Hud_messages.count == 0 ? "" : std::string(Hud_messages.newest().view());
    }

    static constexpr fix STURDY = 10000.0_fix;
};
