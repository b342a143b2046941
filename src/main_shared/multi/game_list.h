// The games that can be found on the network, and the way into one of them.
#pragma once

#include <span>
#include <string>

#include "multi/packets.h"

constexpr fix ANSWER_PATIENCE = 5.0_fix;

inline bool Game_list_changed;
// Requests are broadcast unless an address was typed.
inline ip_address Request_address = IP_BROADCAST;

std::span<netgame_info> listed_games();
// "3", or "S1" for a secret level.
std::string listed_level_text(const netgame_info& game);

void network_forget_games();
void network_broadcast_find_games();
// Asks again when the port has changed or the last request is older than GAME_LIST_REQUEST_PERIOD,
// then takes in the answers. True when the list has changed since it was last shown.
bool network_game_list_refresh(bool port_changed, fix& asked_at);
// Adds or updates it; a game without players is struck off.
void network_list_game(const netgame_info& game);
// The last checks before joining, with the game's mission loaded. Tells the player of a failure.
bool network_check_entry(const netgame_info& game, bool joinable);

// Each game's own.
bool netgame_is_same(const netgame_info& a, const netgame_info& b);
void network_note_game(const net_packet& packet);
// Shows the list. The index in Active_games; negative for Esc.
int network_choose_game_line();
// Makes that game Netgame, or tells the player why not.
bool network_adopt_game(int index);
