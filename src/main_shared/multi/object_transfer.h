// Joining a running game: the joiner gets a slot, and then every object of the level.
#pragma once

#include <cstdint>

#include "multi/packets.h"

// Of the player being admitted, with his true address, and his slot in place of his level.
inline net_request_packet Join_request_copy;
inline bool Joiner_is_new;  // or else he returns to his old slot

inline bool Network_send_objects;

// He has been sent the objects, but has not sent a frame yet. -1 for none.
inline int Joining_player = -1;

// The slot that a new player would get, or -1 when the game is full.
int network_free_slot();

// True when the request comes from a player of this level whose start was lost on its way to him:
// he has been sent it again.
bool network_repeat_level_start(const net_request_packet& request);
// Admits or refuses. The request must hold the address that it came from.
void network_welcome_joiner(const net_request_packet& request);
// Each game's own: a running game has been asked for a place.
void network_answer_joiner(const net_request_packet& request);
void network_accept_new_player(const netplayer_info& newcomer);

// The host's side. A transfer sends one packet a call.
void network_start_object_transfer();
void network_send_objects();
void network_stop_object_transfer();
bool network_object_already_sent(int objnum);
bool network_transfer_is_for(const netplayer_info& joiner);

// Tells the other players of the joiner, and the joiner of the game.
void network_seat_joiner();
void network_send_running_game(const ip_address& address);

// Each game's own: whether a joiner is still being served, what follows the last object, and which
// weapons lie about long enough to be sent.
bool network_is_busy_with_joiner();
void network_finish_object_transfer();
bool network_weapon_is_sent(int weapon_id);

// The joiner's side.
void network_read_object_packet(const net_packet& packet);
bool network_objects_are_arriving();

// Makes the table fit for play, should the end marker not have come. False when it cannot be.
bool network_settle_received_objects();

// A bit for each of the level's first 32 monitors.
uint32_t network_blown_monitors();
void network_restore_blown_monitors(uint32_t blown);
