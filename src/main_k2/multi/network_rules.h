// The numbers and rules by which the second game's protocol differs from the first's.
#pragma once

#include <array>
#include <cstdint>

#include "rules.h"
#include "vecmat/fix.h"

constexpr int PROTOCOL_VERSION = 4;

enum packet_id : uint8_t {
    PID_GAME_SUMMARY = 43,
    PID_GAME_INFO_REQUEST = 44,
    PID_PLAYER_LIST = 45,
    PID_JOIN_REQUEST = 46,
    PID_LEVEL_START = 47,
    PID_PDATA = 48,
    PID_PLAYER_ADDED = 49,
    PID_REFUSE = 51,
    PID_LEVEL_END_STATUS = 52,
    PID_JOIN_CANCEL = 54,
    PID_OBJECTS = 55,
    PID_FIND_GAMES = 56,
    PID_GAME_FULL_INFO = 57,
    PID_PING = 58,
    PID_PING_REPLY = 59,
    PID_GAME_REFRESH = 60,
    PID_LEVEL_END_STATUS_SHORT = 61,
    PID_NAKED_PDATA = 62,
    PID_PLAYERS_REQUEST = 63,
    PID_PLAYERS_REPLY = 64,
};

// The packets that tell a player's state between levels.
inline constexpr std::array LEVEL_END_STATUS_TYPES = {PID_LEVEL_END_STATUS,
                                                      PID_LEVEL_END_STATUS_SHORT};

// A player who is silent for longer is dropped.
constexpr fix SILENCE_LIMIT = 15.0_fix;

// So many frames from unknown players end the game, and with it the game mode.
constexpr int BAD_PACKET_LIMIT = 10;
constexpr bool BAD_PACKETS_LEAVE_GAME_MODE = true;

// Whether a frame that is overtaken or repeated lowers the count of missed ones.
constexpr bool EARLY_FRAMES_OFFSET_MISSED = false;

// Otherwise every start position of the level takes part in the draw.
constexpr bool SEATS_STOP_AT_PLAYER_LIMIT = false;

// When a list names the local player twice. Otherwise the last entry holds.
constexpr bool DOUBLE_ENTRY_STOPS_LEVEL_START = true;

// Times the master sends the start of a level, with its list, to each player. A guest who missed
// it would wait until the silence rule dropped him, and then join the running game, if ever.
constexpr int LEVEL_START_SENDS = 3;

// Otherwise only the start of a level that is joined while it runs.
constexpr bool EVERY_LEVEL_START_SETS_DEATHS = true;

// Otherwise the host chooses it.
constexpr bool MODE_SETS_PLAYER_LIMIT = false;
// Between the list's requests for games, and for a chosen game's details.
constexpr fix GAME_LIST_REQUEST_PERIOD = 3.0_fix;
// For the other games, before one is hosted.
constexpr fix HOST_SEARCH_TIME = 3.0_fix;

// The secret exit is shut in netgames.
constexpr bool SECRET_EXIT_IN_NETGAMES = false;

constexpr int LOBBY_LINES = MAX_PLAYERS + 4;
constexpr int LOBBY_NAME_WIDTH = 20;
constexpr bool LOBBY_HAS_SOUNDS = true;
