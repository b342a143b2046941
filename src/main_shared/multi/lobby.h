// A game that is forming: the host collects the players, picks among them and makes the teams.
#pragma once

#include "multi/packets.h"

// The entry must hold the address that the request came from.
void network_host_add_player(const netplayer_info& joiner);
void network_host_remove_player(const netplayer_info& leaver);

// False when the host has called the game off.
bool network_choose_players();

// Polls under a "please wait" until `done` or the time is up.
void network_search(fix duration, bool (*done)());

// Each game's own: tells the host when too few are ticked.
bool network_check_enough_players(int count);
