// The sizes of the first game's tables. Each room has its own <room>_rules.h for the rest.
#pragma once

#include "main_shared/rules.h"

// These are capacities, so the last valid index is one less: 174 for walls.
constexpr int MAX_WALLS = 175;
constexpr int MAX_DOORS = 50;
constexpr int MAX_NUM_FUELCENS = 50;
constexpr int ROBOT_MAKER_FLAG_WORDS = 1;

constexpr int MAX_TEXTURES = 800;
constexpr int MAX_BITMAP_FILES = 1800;
constexpr int MAX_SOUNDS = 250;
constexpr int MAX_SOUND_FILES = 250;
constexpr int MAX_VCLIPS = 70;
constexpr int MAX_EFFECTS = 60;
constexpr int MAX_WALL_ANIMS = 30;
constexpr int MAX_WALL_CLIP_FRAMES = 20;
// Type numbers run from 0 to 29; the highest in the gating table of boss.cpp is 22.
constexpr int MAX_ROBOT_TYPES = 30;
constexpr int MAX_ROBOT_JOINTS = 600;
constexpr int MAX_WEAPON_TYPES = 30;
constexpr int MAX_POWERUP_TYPES = 29;
constexpr int MAX_POLYGON_MODELS = 85;
constexpr int MAX_OBJ_BITMAPS = 210;
constexpr int MAX_GAUGE_BITMAPS = 80;
constexpr int MAX_COCKPIT_BITMAPS = 4;

// The size of the SoundObjects array in digi.cpp: while 16 loops are held, a further one is
// refused.
constexpr int MAX_SOUND_OBJECTS = 16;
constexpr int MAX_MORPH_POINTS = 200;
constexpr int MAX_PRIMARY_WEAPONS = 5;
constexpr int MAX_SECONDARY_WEAPONS = 5;
