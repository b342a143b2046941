// From one level to the next, and from one ship to the next.
#pragma once

#include <array>

#include "world/object.h"

// Ordinary levels count up from 1, secret levels down from -1.
inline int Current_level_num;
inline int Next_level_num;

struct player_start {
    vm_vector pos;
    vm_matrix orient;
    int segnum;
};

inline std::array<player_start, MAX_PLAYERS> Player_starts;
inline int Num_player_starts;

// The local ship shows its appearance effect at the end of the next frame.
inline bool Player_appear_pending;

void game_start_new(int level);
void player_start_in_level(bool respawn);
void player_place_at_start(bool respawn);
void player_appear_effect(const object& ship);
void player_died();
void level_finished(bool secret);
