// Every machine loads the level; then the master seats the players and gives the word.
#pragma once

#include "multi/packets.h"

// False when this machine has to give the level up.
bool network_exchange_level_start();
[[noreturn]] void network_abandon_level_start();
// For the master: the others wait for the level in vain.
void network_call_off_level_start();
// A master's call-off that came before this machine waited for the level, to be told once it does.
void network_note_call_off(const net_packet& packet, const netplayer_info& refuser);
void network_forget_call_off();

// Of the datagrams that waited while a level ended or the next was read, whether to heed it: word
// that a player left, which nothing repeats. A master's call-off is noted.
bool network_heeds_between_levels(const net_packet& packet);

// For the master: that player has loaded the level.
void network_note_ready(const netplayer_info& reporter);

// Starts the level that Netgame and its list describe. The status is NETSTAT_IDLE when it cannot.
void network_read_level_start();

// False on the master, who is waiting for the others.
bool network_awaits_level_start();
