// The game sound numbers that only the second game's code names.
#pragma once

#include "main_shared/data/sound_numbers.h"

constexpr int SOUND_ITEM_DROPPED = 39;  // a weapon, a flag or an orb
constexpr int SOUND_FORCE_FIELD_BOUNCES_SHIP = 40;
constexpr int SOUND_FORCE_FIELD_BOUNCES_SHOT = 41;
constexpr int SOUND_FORCE_FIELD_HUM = 42;  // loops
constexpr int SOUND_FORCE_FIELD_OFF = 43;
constexpr int SOUND_MARKER_TOUCHED = 50;
constexpr int SOUND_GOAL_REACHED = 51;  // by the guide; also a promotion or an orb record

// These four have samples only once the hoard data is loaded.
constexpr int SOUND_YOU_GOT_ORB = 84;
constexpr int SOUND_FRIEND_GOT_ORB = 85;
constexpr int SOUND_OPPONENT_GOT_ORB = 86;
constexpr int SOUND_OPPONENT_SCORED = 87;

constexpr int SOUND_BRIEFING_HUM = 94;     // loops
constexpr int SOUND_BRIEFING_TYPING = 95;  // loops
constexpr int SOUND_JOIN_REQUEST = 123;
constexpr int SOUND_BLUE_GOT_FLAG = 124;
constexpr int SOUND_RED_GOT_FLAG = 125;
constexpr int SOUND_YOU_GOT_FLAG = 126;
constexpr int SOUND_BLUE_SCORED = 127;
constexpr int SOUND_RED_SCORED = 128;
constexpr int SOUND_YOU_SCORED = 129;
constexpr int SOUND_INSIDE_LAVAFALL = 150;  // loops
constexpr int SOUND_WATER_SCRAPE = 152;
constexpr int SOUND_LIGHT_BROKEN = 157;
constexpr int SOUND_INSIDE_WATERFALL = 158;  // loops
constexpr int SOUND_WALL_CLOAKS = 160;
constexpr int SOUND_WALL_DECLOAKS = SOUND_CLOAK_OFF;
constexpr int SOUND_FLASH_BLINDED = SOUND_CLOAK_OFF;
constexpr int SOUND_AMBIENT_LAVA = 222;
constexpr int SOUND_AMBIENT_WATER = 223;
constexpr int SOUND_ENERGY_HITS_WATER = 232;
constexpr int SOUND_MATTER_HITS_WATER = 233;
constexpr int SOUND_CONVERTER = 241;
constexpr int SOUND_THEFT = 244;
constexpr int SOUND_ILLUSION_OFF = 246;
constexpr int SOUND_AFTERBURNER_ON = 247;  // its tail loops
constexpr int SOUND_AFTERBURNER_OFF = 248;
constexpr int SOUND_SECRET_EXIT = 249;
constexpr int SOUND_QUAKE = 251;  // loops
