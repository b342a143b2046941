// The thief, which steals from the ship and gives it all back when it dies.
#pragma once

#include <array>
#include <cstdint>

#include "world/object.h"

constexpr int MAX_STOLEN_ITEMS = 10;
constexpr int NO_STOLEN_ITEM = 255;

inline std::array<uint8_t, MAX_STOLEN_ITEMS> Stolen_items;  // powerup ids
inline int Stolen_item_index;

void thief_init_level();
void thief_frame(object& thief, fix dist_to_player, int visibility, const vm_vector& vec_to_player);

// Makes off with what it has.
void thief_flee(object& thief);

[[gnu::format(printf, 1, 2)]] void thief_message(const char* format, ...);

// The number of items taken.
int thief_try_steal(object& thief, int player_num);

void thief_drop_stolen_items(object& thief);
void thief_recreate(const object& dead_thief);
