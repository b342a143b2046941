// Cheats. Using one costs the game its bonuses and records.
#pragma once

inline bool Cheats_used;
inline bool Rapid_fire_cheat;
inline bool Robot_firing_enabled = true;
inline bool Show_frame_rate;

void cheat_keys_handle(int key);
void cheats_reset_for_new_game();
