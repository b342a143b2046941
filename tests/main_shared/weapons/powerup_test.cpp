/*
 * Lets a powerup live for exactly one world step and checks that it leaves a single flash.
 */
#include "weapons/powerup.h"

#include <gtest/gtest.h>

#include "data/ids.h"
#include "game/world_test.h"
#include "weapons/drops.h"

namespace {

class Powerups : public WorldTest {};

TEST_F(Powerups, OneWhoseLifeRunsOutExactlyVanishesInOneFlash) {
    enter(sample::corridor(3));
    object& powerup =
        Objects.at(object_create_contained(OBJ_POWERUP, POW_ENERGY, 1, {}, segment_center(1), 1));
    // One step takes the life to exactly zero, neither above nor below; the further steps would
    // reveal a second flash.
    powerup.lifeleft = test::STEP;
    test::step_world(3);
    EXPECT_NE(powerup.type, OBJ_POWERUP);
    EXPECT_EQ(test::count_objects(OBJ_FIREBALL, VCLIP_POWERUP_VANISHES), 1);
}

}  // namespace
