// A multiplayer game's start, frames and end, and the other players' ships.
#pragma once

#include <array>
#include <cstdint>

#include "world/object.h"

// Non-zero while a menu runs game frames.
inline int Menu_frame_depth;

// Every open menu must close; the next frame outside a menu clears it.
inline bool Menu_leave_pending;

// The next frame outside a menu leaves the game.
inline bool Restore_abort_pending;

// The game must end without asking.
inline bool Multi_skip_abort_question;

constexpr int N_PLAYER_SHIP_TEXTURES = 6;

// Bitmap indexes. An object's alt_textures counts these sets from 1.
inline std::array<std::array<uint16_t, N_PLAYER_SHIP_TEXTURES>, MAX_PLAYERS> Multi_ship_textures;

void multi_reset_for_new_game();
void multi_level_setup();
void multi_frame_tick();
void multi_quit_game();

// For every pass of a menu. -1 when the menu must close, else 0.
int multi_keep_alive_in_menu();

void multi_show_level_scores();

// Non-zero when the game is to end.
int multi_end_level_exchange();
void multi_end_death_state();

void multi_player_to_ghost(int player_num);
void multi_ghost_to_player(int player_num);
void multi_init_player_ship(object& ship);
void multi_apply_ship_colors(object& ship);
void multi_set_player_number(int player_num);
void multi_grant_all_keys();

// 0 or 1.
int multi_player_team(int player_num);

// Loads the mission that the host picks, and gives its index or -1.
int multi_pick_netgame_mission(bool& anarchy_only);

// Each game's own: the pause after a menu's frame.
void multi_wait_in_menu();

// Defined by a game whose rules ask for it.
void multi_send_level_time();
