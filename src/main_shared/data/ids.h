// The entries of the data tables that the code gives a fixed role, in both games.
#pragma once

// Weapon types: entries of Weapon_info.
constexpr int WEAPON_LASER_1 = 0;  // levels 1 to 4 follow each other
constexpr int WEAPON_LASER_2 = 1;
constexpr int WEAPON_LASER_3 = 2;
constexpr int WEAPON_LASER_4 = 3;
constexpr int WEAPON_REACTOR = 6;
constexpr int WEAPON_CONCUSSION = 8;
constexpr int WEAPON_FLARE = 9;
constexpr int WEAPON_VULCAN = 11;
constexpr int WEAPON_SPREADFIRE =
    12;  // its cost and fire wait; a volley is of WEAPON_SPREADFIRE_BOLT
constexpr int WEAPON_PLASMA = 13;
constexpr int WEAPON_FUSION = 14;
constexpr int WEAPON_HOMING = 15;
constexpr int WEAPON_PROXIMITY = 16;
constexpr int WEAPON_SMART = 17;
constexpr int WEAPON_MEGA = 18;
constexpr int WEAPON_PLAYER_SMART_CHILD = 19;
constexpr int WEAPON_ROBOT_SMART_CHILD = 29;

// Powerup types: entries of Powerup_info.
constexpr int POW_EXTRA_LIFE = 0;
constexpr int POW_ENERGY = 1;
constexpr int POW_SHIELD = 2;
constexpr int POW_LASER = 3;
constexpr int POW_KEY_BLUE = 4;
constexpr int POW_KEY_RED = 5;
constexpr int POW_KEY_GOLD = 6;
constexpr int POW_CONCUSSION_1 = 10;
constexpr int POW_CONCUSSION_4 = 11;
constexpr int POW_QUAD_LASERS = 12;
constexpr int POW_VULCAN = 13;
constexpr int POW_SPREADFIRE = 14;
constexpr int POW_PLASMA = 15;
constexpr int POW_FUSION = 16;
constexpr int POW_PROXIMITY = 17;  // four bombs
constexpr int POW_HOMING_1 = 18;
constexpr int POW_HOMING_4 = 19;
constexpr int POW_SMART = 20;
constexpr int POW_MEGA = 21;
constexpr int POW_VULCAN_AMMO = 22;
constexpr int POW_CLOAK = 23;
constexpr int POW_INVULNERABILITY = 25;

// Animation clips: entries of Vclips.
constexpr int VCLIP_PLAYER_HIT = 1;
constexpr int VCLIP_SMALL_EXPLOSION = 2;
constexpr int VCLIP_LAVA_HIT = 5;
constexpr int VCLIP_ROBOT_APPEARS = 10;
constexpr int VCLIP_PLAYER_APPEARS = 61;
constexpr int VCLIP_POWERUP_VANISHES = 62;  // also shown where one appears
constexpr int VCLIP_NONE = 255;             // the id of a hidden explosion, which only waits

// Animated textures: entries of Effects.
constexpr int EFFECT_BOSS_GATE = 53;  // runs while a boss is about to gate a robot in

// Robot types: entries of Robot_info.
constexpr int ROBOT_BRAIN = 7;            // opens doors
constexpr int ROBOT_PHYSICS_TURNER = 14;  // is turned by the physics

// What a boss with boss flag 2 can gate in.
constexpr int SUPER_BOSS_ROBOT_TYPES[] = {0, 1, 8, 9, 10, 11, 12, 15, 16, 18, 19, 20, 22};
