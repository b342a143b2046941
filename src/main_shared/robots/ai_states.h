// The states of a robot, and how aware it is of the player.
#pragma once

#include <cstdint>

enum ai_state : int8_t {
    AIS_NONE,
    AIS_REST,
    AIS_SEARCH,
    AIS_LOCK,
    AIS_FLINCH,
    AIS_FIRE,
    AIS_RECOIL,
    AIS_ERROR,
    AIS_MAX,
};

enum ai_awareness : int {
    AIE_NONE,
    AIE_ROBOT_FIRED,
    AIE_PLAYER_NOISE,
    AIE_PLAYER_BUMP,
    AIE_PLAYER_HIT,
    AIE_MAX = AIE_PLAYER_HIT,
};

// How a robot sees the player.
constexpr int VIS_BLOCKED = 0;
constexpr int VIS_IN_SIGHT = 1;  // but outside its field of view
constexpr int VIS_IN_VIEW = 2;
