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

// The number of items taken.
int thief_try_steal(object& thief, int player_num);

void thief_drop_stolen_items(object& thief);
void thief_recreate(const object& dead_thief);
