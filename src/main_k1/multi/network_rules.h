// The numbers and rules by which the first game's protocol differs from the second's.
#pragma once

#include <array>
#include <cstdint>

#include "rules.h"
#include "vecmat/fix.h"

constexpr int PROTOCOL_VERSION = 3;

enum packet_id : uint8_t {
    PID_JOIN_REQUEST = 25,
    PID_LEVEL_START = 27,
    PID_PDATA = 28,
    PID_PLAYER_ADDED = 29,
    PID_REFUSE = 31,
    PID_LEVEL_END_STATUS = 32,
    PID_JOIN_CANCEL = 34,
    PID_OBJECTS = 35,
    PID_FIND_GAMES = 36,
    PID_GAME_FULL_INFO = 37,
};

// The packets that tell a player's state between levels.
inline constexpr std::array LEVEL_END_STATUS_TYPES = {PID_LEVEL_END_STATUS};

// A player who is silent for longer is dropped.
constexpr fix SILENCE_LIMIT = 5.0_fix;
// So many frames from unknown players end the game.
constexpr int BAD_PACKET_LIMIT = 11;
constexpr bool BAD_PACKETS_LEAVE_GAME_MODE = false;
// A frame that is overtaken or repeated lowers the count of missed ones.
constexpr bool EARLY_FRAMES_OFFSET_MISSED = true;
// Start positions beyond the limit take no part in the draw.
constexpr bool SEATS_STOP_AT_PLAYER_LIMIT = true;
// When a list names the local player twice, the last entry holds.
constexpr bool DOUBLE_ENTRY_STOPS_LEVEL_START = false;
// Times the master sends the start of a level to each player; every send repeats it already.
constexpr int LEVEL_START_SENDS = 1;
// Only the start of a level that is joined while it runs does.
constexpr bool EVERY_LEVEL_START_SETS_DEATHS = false;
constexpr bool MODE_SETS_PLAYER_LIMIT = true;
// Between the list's requests for games.
constexpr fix GAME_LIST_REQUEST_PERIOD = 4.0_fix;
// For the other games, before one is hosted.
constexpr fix HOST_SEARCH_TIME = 2.0_fix;

// A player may leave through the secret exit of a netgame, while the reactor stands.
constexpr bool SECRET_EXIT_IN_NETGAMES = true;

constexpr int LOBBY_LINES = MAX_PLAYERS;
constexpr int LOBBY_NAME_WIDTH = 16;
constexpr bool LOBBY_HAS_SOUNDS = false;
