// The sizes of the second game's tables. Each room has its own <room>_rules.h for the rest.
#pragma once

#include "main_shared/rules.h"

constexpr int MAX_WALLS = 254;
constexpr int MAX_DOORS = 90;
constexpr int MAX_NUM_FUELCENS = 70;
constexpr int ROBOT_MAKER_FLAG_WORDS = 2;

constexpr int MAX_TEXTURES = 1200;
constexpr int MAX_BITMAP_FILES = 2620;
constexpr int MAX_SOUNDS = 254;
constexpr int MAX_SOUND_FILES = 254;
constexpr int MAX_VCLIPS = 110;
constexpr int MAX_EFFECTS = 110;
constexpr int MAX_WALL_ANIMS = 60;
constexpr int MAX_WALL_CLIP_FRAMES = 50;
constexpr int MAX_ROBOT_TYPES = 85;
constexpr int MAX_ROBOT_JOINTS = 1600;
constexpr int MAX_WEAPON_TYPES = 70;
// Must stay below NO_STOLEN_ITEM, 255: the thief keeps powerup ids in bytes and uses that value
// for an empty slot.
constexpr int MAX_POWERUP_TYPES = 50;
constexpr int MAX_POLYGON_MODELS = 200;
constexpr int MAX_OBJ_BITMAPS = 600;
constexpr int MAX_GAUGE_BITMAPS = 100;
constexpr int MAX_COCKPIT_BITMAPS = 6;

constexpr int MAX_SOUND_OBJECTS = 150;
constexpr int MAX_MORPH_POINTS = 1000;
// The thief searches primaries and secondaries with a single index that starts from this size, so
// it must not exceed MAX_SECONDARY_WEAPONS.
constexpr int MAX_PRIMARY_WEAPONS = 10;
constexpr int MAX_SECONDARY_WEAPONS = 10;
