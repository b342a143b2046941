// What both games' descriptions of a netgame have in common.
#pragma once

#include <cstdint>

constexpr int MIN_NET_PLAYERS = 2;

// The first game has the first four.
enum netgame_mode : uint8_t {
    NETGAME_ANARCHY,
    NETGAME_TEAM_ANARCHY,
    NETGAME_ROBOT_ANARCHY,
    NETGAME_COOPERATIVE,
    NETGAME_CAPTURE_FLAG,
    NETGAME_HOARD,
    NETGAME_TEAM_HOARD,
};

// Bits of option_flags.
constexpr int NETGAME_FLAG_CLOSED = 0x01;
constexpr int NETGAME_FLAG_SHOW_MAP = 0x04;
