// Cheats. Using one costs the game its bonuses and records.
#pragma once

#include <optional>

inline bool Cheats_used;
inline bool Rapid_fire_cheat;
inline bool Robot_firing_enabled = true;
inline bool Show_frame_rate;

void cheat_keys_handle(int key);
void cheats_reset_for_new_game();

// The cheats that both games have.
void cheat_toggle_invulnerability();
// Nothing unless the player names an ordinary level of the mission.
std::optional<int> cheat_ask_level();
