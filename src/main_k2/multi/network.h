// What only the second game's protocol has.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "main_shared/multi/network.h"
#include "rules.h"
#include "vecmat/fix.h"

// A player is asking to join a restricted game; the host's keys give the consent.
inline bool Admission_pending;
inline bool Admission_granted;
inline int RefuseTeam;  // 1 or 2

void network_queue_direct_message(int player_num, std::span<const uint8_t> message);
void network_kick_player(int player_num);
void network_send_ping(int player_num);
void network_send_game_refresh();

void network_level_end_begin();

// For a pass of a box over the kill matrix: MENU_CLOSED when the box has stood long enough or
// nobody is left in the mine, else 0.
int network_level_end_wait_poll(fix opened_at);

void network_send_level_end_status_for(int player_num);

int network_own_rank();

// "Cadet ", with its blank; empty under "-norankings".
const char* network_rank_name(int rank);

// Asks a game of the join list who is playing.
void network_ask_game_players(int list_index);
