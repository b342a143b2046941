// The second game's launchers.
#pragma once

#include "main_shared/weapons/firing.h"

// Weapon numbers of net_fire, beside the primaries' own indexes.
constexpr int NET_WEAPON_FIRST_SECONDARY = 100;
constexpr int NET_WEAPON_FLARE = 127;

inline bool Remote_guided_pending;
inline int Proximity_drop_count;
inline int Smart_mine_drop_count;

void player_fire_secondary(bool autoselect_after);
