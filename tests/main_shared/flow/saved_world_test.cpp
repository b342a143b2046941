// Which ship a saved game may give back to its pilot.
#include "flow/saved_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ship_case {
    object_type type;
    object_control control;
    object_movement movement;
    bool alone, together;  // taken in a game of one player, and in a cooperative one
};

// A cooperative game is saved on every machine when one player asks, so a ship there may be
// tumbling or in pieces; a game of one player is saved only while its ship flies.
TEST(SavedShip, OnlyACooperativeGameKeepsADyingShip) {
    const ship_case cases[] = {
        {OBJ_PLAYER, CT_FLYING, MT_PHYSICS, true, true},
        {OBJ_PLAYER, CT_NONE, MT_PHYSICS, false, true},  // tumbling
        {OBJ_GHOST, CT_NONE, MT_PHYSICS, false, true},   // blown up
        {OBJ_ROBOT, CT_FLYING, MT_PHYSICS, false, false},
        {OBJ_POWERUP, CT_POWERUP, MT_NONE, false, false},
    };
    constexpr int PILOT = 1;
    for (const ship_case& c : cases) {
        SCOPED_TRACE(&c - cases);
        std::vector<object> objects(3);
        object& ship = objects[2];
        ship.type = c.type;
        ship.id = PILOT;
        ship.control_type = c.control;
        ship.movement_type = c.movement;
        EXPECT_EQ(saved_ship_is_sound(objects, 2, PILOT, false), c.alone);
        EXPECT_EQ(saved_ship_is_sound(objects, 2, PILOT, true), c.together);
        EXPECT_FALSE(saved_ship_is_sound(objects, 2, PILOT + 1, true)) << "another player's";
        EXPECT_FALSE(saved_ship_is_sound(objects, 3, PILOT, true)) << "beyond the objects";
    }
}

}  // namespace
