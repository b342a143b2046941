// The weapon types that only robots fire. Those from 30 on are the second game's.
#pragma once

namespace sample {

enum RobotWeapon {
    SHOT_LIGHT_LASER = 5,
    SHOT_HEAVY_LASER = 7,
    SHOT_FIREBALL = 10,
    SHOT_ROCKET = 21,
    SHOT_SEEKER = 22,
    SHOT_PLASMA = 23,
    SHOT_BULLET = 28,
    SHOT_SLUG = 41,
    SHOT_FLASH = 42,
    SHOT_CLUSTER = 43,
};

}  // namespace sample
