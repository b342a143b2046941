// Which ship a saved game may give back to its pilot.
#include "flow/saved_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr fix SHIP_MASS = 4.0_fix;
constexpr fix SHIP_DRAG = 0.033_fix;
constexpr uint16_t SHIP_FLAGS = PF_TURNROLL | PF_LEVELLING | PF_WOBBLE | PF_USES_THRUST;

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
        ship.mtype.phys_info = {.mass = SHIP_MASS, .drag = SHIP_DRAG, .flags = SHIP_FLAGS};
        EXPECT_EQ(saved_ship_is_sound(objects, 2, PILOT, false), c.alone);
        EXPECT_EQ(saved_ship_is_sound(objects, 2, PILOT, true), c.together);
        EXPECT_FALSE(saved_ship_is_sound(objects, 2, PILOT + 1, true)) << "another player's";
        EXPECT_FALSE(saved_ship_is_sound(objects, 3, PILOT, true)) << "beyond the objects";
    }
}

struct physics_case {
    const char* what;
    uint16_t flags;
    fix mass, drag;
    bool flies;
};

// Thrust moves and turns a ship only through its mass, its drag and PF_USES_THRUST; the other
// flags bank, level and bob it, and come and go as it flies. A ghost keeps what it had.
TEST(SavedShip, OnlyPhysicsThatFlyAreAShips) {
    const physics_case cases[] = {
        {"every ship's", SHIP_FLAGS, SHIP_MASS, SHIP_DRAG, true},
        {"only thrust", PF_USES_THRUST, SHIP_MASS, SHIP_DRAG, true},
        {"flags 0", 0, SHIP_MASS, SHIP_DRAG, false},
        {"without thrust", SHIP_FLAGS & ~PF_USES_THRUST, SHIP_MASS, SHIP_DRAG, false},
        {"mass 0", SHIP_FLAGS, 0, SHIP_DRAG, false},
        {"negative mass", SHIP_FLAGS, -SHIP_MASS, SHIP_DRAG, false},
        {"drag 0", SHIP_FLAGS, SHIP_MASS, 0, false},
        {"negative drag", SHIP_FLAGS, SHIP_MASS, -SHIP_DRAG, false},
        {"drag that stops it", SHIP_FLAGS, SHIP_MASS, F1_0, false},
        {"the most drag that leaves a turn", SHIP_FLAGS, SHIP_MASS, 26214, true},
        {"drag that takes all its turn", SHIP_FLAGS, SHIP_MASS, 26215, false},  // 1.0 of turn
        {"a powerup's", 0, 0, 0, false},
    };
    constexpr int PILOT = 0;
    for (const physics_case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<object> objects(1);
        object& ship = objects[0];
        ship.type = OBJ_PLAYER;
        ship.id = PILOT;
        ship.control_type = CT_FLYING;
        ship.movement_type = MT_PHYSICS;
        ship.mtype.phys_info = {.mass = c.mass, .drag = c.drag, .flags = c.flags};
        EXPECT_EQ(saved_ship_is_sound(objects, 0, PILOT, false), c.flies);
        EXPECT_EQ(saved_ship_is_sound(objects, 0, PILOT, true), c.flies);
        ship.control_type = CT_NONE;  // tumbling
        EXPECT_EQ(saved_ship_is_sound(objects, 0, PILOT, true), c.flies);
        ship.type = OBJ_GHOST;
        EXPECT_TRUE(saved_ship_is_sound(objects, 0, PILOT, true));
    }
}

}  // namespace
