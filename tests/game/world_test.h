// A mine and a ship without the program around them. The robots do not think.
#pragma once

#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "game/loaded_data.h"
#include "game/simulation.h"
#include "world/reactor.h"
#include "world/station.h"
#include "world/stuck_objects.h"

// Tests call enter() first, which loads a mine and sets the globals that a running game would have
// set. After that they place shots or the ship by hand and step the world themselves.
class WorldTest : public LoadedData {
protected:
    using Mine = sample::Mine;

    // STEP is a 64th of F1_0, so this is 64 steps.
    static constexpr int FRAMES_A_SECOND = F1_0 / test::STEP;

    // A failed load leaves only this function, as ASSERT_EQ merely returns; the calling test goes
    // on.
    static void enter(const Mine& mine) {
        ASSERT_EQ(load(mine), 0);
        Current_level_num = 1;
        Difficulty_level = 2;
        FrameTime = test::STEP;
        Game_suspended = SUSPEND_ROBOTS;
        local_player().shields = local_player().energy = 100.0_fix;
        ConsoleObject->control_type = CT_FLYING;
        stuck_objects_init();
        robot_makers_reset();
        reactor_init_for_level();
    }

    // The ship in the first segment, and these robots in the next ones.
    static Mine corridor_with(std::initializer_list<int> robots) {
        // One segment more than there are robots: two robots give three segments, with the robots
        // in 1 and 2.
        Mine mine = sample::corridor(static_cast<int>(robots.size()) + 1, 60);
        int segment = 1;
        for (const int type : robots)
            mine.robot(type, segment++, Mine::HOLD);
        return mine;
    }

    // A weapon that only flies and hits: it does not home, age or make a flash.
    static object& plain_shot(int weapon_type, const vm_vector& pos, const vm_vector& velocity = {},
                              const object& parent = *ConsoleObject) {
        // The shot is listed in segment 0 whatever its position, and without a control type
        // nothing but physics moves it.
        object& shot = Objects.at(object_create(OBJ_WEAPON, weapon_type, 0, pos, nullptr, 0.5_fix,
                                                CT_NONE, MT_PHYSICS, RT_NONE));
        shot.shields = 10.0_fix;
        shot.mtype.phys_info.mass = F1_0;
        shot.mtype.phys_info.velocity = velocity;
        // Type, number and signature must all come from the same parent, as together they identify
        // it.
        shot.ctype.laser_info.parent_type = parent.type;
        shot.ctype.laser_info.parent_num = static_cast<int16_t>(object_number(parent));
        shot.ctype.laser_info.parent_signature = parent.signature;
        return shot;
    }

    static phys_info& ship_physics() { return ConsoleObject->mtype.phys_info; }

    // Listed in the first segment, wherever it is put.
    static void drift_ship(const vm_vector& from, const vm_vector& velocity) {
        // Placing the ship comes first, because the position set next would otherwise be
        // overwritten. Without drag or wobble the velocity given is the one that lasts.
        test::place_ship(0);
        ConsoleObject->pos = from;
        ship_physics().velocity = velocity;
        ship_physics().drag = 0;
        ship_physics().flags &= ~PF_WOBBLE;
    }

    static wall& wall_ahead(int segnum) { return *wall_of(segnum, Mine::FRONT); }

    // Both faces of the wall must agree on whether a ship may fly through. Only the WID_FLY bit is
    // compared, so they may differ in other ways.
    static bool can_pass(int segnum) {
        const int from_front = wall_is_doorway(segnum, Mine::FRONT) & WID_FLY;
        EXPECT_EQ(from_front, wall_is_doorway(segnum + 1, Mine::BACK) & WID_FLY);
        return from_front;
    }

    // Counts from the texture that wall_clip_texture gives for the clip, so 0 is that texture and
    // 2 is the one two numbers later.
    static int frame_shown(int segnum) {
        return side_of(segnum, Mine::FRONT).tmap_num -
               sample::wall_clip_texture(wall_ahead(segnum).clip_num);
    }
};

namespace test {

// Takes the first match in slot order. The segment must hold a robot, since the result is used
// unchecked.
inline object& robot_in(int segnum) {
    return *std::ranges::find_if(object_slots(), [=](const object& obj) {
        return obj.type == OBJ_ROBOT && obj.segnum == segnum;
    });
}

}  // namespace test
