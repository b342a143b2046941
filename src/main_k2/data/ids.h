// The entries of the data tables that only the second game gives a fixed role.
#pragma once

#include "main_shared/data/ids.h"

constexpr int WEAPON_LAST_QUAD_LASER =
    5;  // quad lasers weaken the bolts of every type up to this one
constexpr int WEAPON_SUPER_LASER_5 = 30;
constexpr int WEAPON_SUPER_LASER_6 = 31;
constexpr int WEAPON_GAUSS = 32;
constexpr int WEAPON_HELIX = 33;
constexpr int WEAPON_PHOENIX = 34;
constexpr int WEAPON_OMEGA = 35;
constexpr int OMEGA_ID = WEAPON_OMEGA;
constexpr int WEAPON_FLASH = 36;
constexpr int WEAPON_GUIDED = 37;
constexpr int WEAPON_SMART_MINE = 38;
constexpr int WEAPON_MERCURY = 39;
constexpr int WEAPON_EARTHSHAKER = 40;
constexpr int WEAPON_SMART_MINE_CHILD = 47;
constexpr int WEAPON_ROBOT_SMART_MINE_CHILD = 49;
constexpr int WEAPON_PLACED_MINE = 51;  // laid by the level's designer
constexpr int WEAPON_ROBOT_SMART_MINE = 53;
constexpr int WEAPON_EARTHSHAKER_CHILD = 54;
constexpr int WEAPON_ROBOT_EARTHSHAKER = 58;

constexpr int POW_HOARD_ORB = 7;
constexpr int POW_GAUSS = 28;
constexpr int POW_HELIX = 29;
constexpr int POW_PHOENIX = 30;
constexpr int POW_OMEGA = 31;
constexpr int POW_SUPER_LASER = 32;
constexpr int POW_FULL_MAP = 33;
constexpr int POW_CONVERTER = 34;
constexpr int POW_AMMO_RACK = 35;
constexpr int POW_AFTERBURNER = 36;
constexpr int POW_HEADLIGHT = 37;
constexpr int POW_FLASH_1 = 38;
constexpr int POW_FLASH_4 = 39;
constexpr int POW_GUIDED_1 = 40;
constexpr int POW_GUIDED_4 = 41;
constexpr int POW_SMART_MINE = 42;  // four mines
constexpr int POW_MERCURY_1 = 43;
constexpr int POW_MERCURY_4 = 44;
constexpr int POW_EARTHSHAKER = 45;
constexpr int POW_FLAG_BLUE = 46;
constexpr int POW_FLAG_RED = 47;

constexpr int VCLIP_LIGHT_BREAKS = 3;  // an overlay without an effect is blown up
constexpr int VCLIP_WATER_HIT = 84;
constexpr int VCLIP_AFTERBURNER_BLOB = 95;
constexpr int VCLIP_WINDOW_STATIC = 99;

constexpr int EFFECT_GOAL = 94;  // the hoard goal is a copy of it

constexpr int ROBOT_WITH_HIDDEN_PART = 44;    // its submodel 5 leaves no debris
constexpr int ROBOT_COUNTDOWN_EXTENDER = 65;  // immobile; its death lengthens the reactor countdown
