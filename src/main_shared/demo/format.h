// A demo file: a header, the first level's start, frames of events, and a trailer.
#pragma once

#include <cstdint>
#include <span>

#include "misc/bytes.h"
#include "world/object.h"

enum demo_event : uint8_t {
    ND_EVENT_DEMO_END = 0,
    ND_EVENT_DEMO_HEADER = 1,
    ND_EVENT_FRAME = 2,
    ND_EVENT_VIEWER = 3,
    ND_EVENT_OBJECT_DRAWN = 4,
    ND_EVENT_SOUND_PLAY = 5,
    ND_EVENT_SOUND_AT_ANGLE = 7,
    ND_EVENT_WALL_HIT = 8,
    ND_EVENT_TRIGGER_FIRED = 9,
    ND_EVENT_HOSTAGE_SAVED = 10,
    ND_EVENT_SOUND_PANNED = 11,
    ND_EVENT_MORPH_STEP = 12,
    ND_EVENT_WALL_TOGGLED = 13,
    ND_EVENT_HUD_TEXT = 14,
    ND_EVENT_REACTOR_DESTROYED = 15,
    ND_EVENT_SCREEN_FLASH = 16,
    ND_EVENT_ENERGY_CHANGE = 17,
    ND_EVENT_SHIELDS_CHANGE = 18,
    ND_EVENT_FLAGS_CHANGE = 19,
    ND_EVENT_WEAPON_SELECT = 20,
    ND_EVENT_MONITOR_BLOWN = 21,
    ND_EVENT_LOCK_WARNING = 22,
    ND_EVENT_DEATH_VIEW = 23,
    ND_EVENT_COCKPIT_BACK = 24,
    ND_EVENT_REAR_VIEW_ON = 25,
    ND_EVENT_SIDE_TEXTURE1 = 26,
    ND_EVENT_SIDE_TEXTURE2 = 27,
    ND_EVENT_LEVEL_START = 28,
    ND_EVENT_PLAYER_CLOAKED = 29,
    ND_EVENT_PLAYER_DECLOAKED = 30,
    ND_EVENT_REAR_VIEW_OFF = 31,
    ND_EVENT_PLAYER_DIED = 32,
    ND_EVENT_PLAYER_KILLS = 33,
    ND_EVENT_PLAYER_JOINED = 34,
    ND_EVENT_PLAYER_REJOINED = 35,
    ND_EVENT_PLAYER_LEFT = 36,
    ND_EVENT_PLAYER_SCORE = 37,
    ND_EVENT_SCORE = 38,
    ND_EVENT_PRIMARY_AMMO_CHANGE = 39,
    ND_EVENT_SECONDARY_AMMO_CHANGE = 40,
    ND_EVENT_DOOR_OPENS = 41,
    ND_EVENT_LASER_LEVEL_CHANGE = 42,

    // Only in the second game.
    ND_EVENT_AFTERBURNER_CHARGE = 43,
    ND_EVENT_CLOAK_WALL_STEP = 44,
    ND_EVENT_COCKPIT_MODE = 45,
    ND_EVENT_GUIDED_START = 46,
    ND_EVENT_GUIDED_END = 47,
    ND_EVENT_SECRET_THINGY = 48,
    ND_EVENT_OBJECT_SOUND_ON = 49,
    ND_EVENT_OBJECT_SOUND_OFF = 50,
};

// The code, the size of the frame before, the number and the time. The size is what lets playback
// walk backwards; the trailer begins with one too.
constexpr int DEMO_FRAME_RECORD_SIZE = 11;

// The header's game mode carries the local player's number above this bit.
constexpr int DEMO_PLAYER_SHIFT = 16;

// In place of a gauge's old value, when it had none.
constexpr int DEMO_NO_OLD_VALUE = 255;

// Each field list serves both directions, and fails a stream that holds a value out of range.

// A length byte that counts the terminator, then the text and the terminator.
void demo_string_fields(ByteStream& io, std::span<char> field);

// Reading fills a zeroed object and links it to nothing.
void demo_object_fields(ByteStream& io, object& obj);

// The header and the trailer hold these, in different orders.
void demo_team_fields(ByteStream& io);
void demo_roster_fields(ByteStream& io, int game_mode);
void demo_armament_fields(ByteStream& io);
void demo_condition_fields(ByteStream& io);

// Each game's own: the movement that a robot's record implies.
object_movement demo_robot_movement(int robot_type);
