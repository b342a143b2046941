// Keeping the number of each powerup in a netgame what the level allows.
#pragma once

#include <array>
#include <cstdint>

#include "main_shared/multi/items.h"
#include "rules.h"

// By powerup id.
inline std::array<uint8_t, MAX_POWERUP_TYPES> multi_powerups_in_mine;
inline std::array<uint8_t, MAX_POWERUP_TYPES> multi_powerup_limits;

bool multi_is_missile_four_pack(int powerup_id);
void multi_add_own_items_to_limits(int player_num);
void multi_convert_flag_to_shield(int objnum);

// Turns the powerups that this netgame does not allow into shield boosts.
void multi_apply_powerup_rules();
