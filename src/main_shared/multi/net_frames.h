// The frame packets of a running game, and the status packets at the end of its levels.
#pragma once

#include <cstdint>
#include <span>

#include "multi/packets.h"

inline frame_info MySyncPack;

void frame_describe_ship(frame_info& frame, const object& ship);

// The fields from the frame count to the messages, in the long form.
void frame_fields(ByteStream& io, frame_info& frame, packet_fields<vm_matrix>& orientation_fields);
// From data_size on.
void frame_tail_fields(ByteStream& io, frame_info& frame);

// The steps of network_frame_tick. The first answers whether a frame went out.
bool network_send_frame_if_due(fix period, bool force, bool listen);
void network_watch_silence();

// Each game's own: MySyncPack goes to that player.
void network_send_frame(int player_num);

// Whether a packet that names this player as its sender is to be heeded.
bool network_admit_sender(const net_packet& packet, int player_num);
void network_apply_frame(frame_info& frame);
void network_apply_messages(std::span<const uint8_t> messages, int player_num);

// "'ace' is rejoining the game."
void network_announce_return(int player_num);

level_end_status network_level_end_status_of(int player_num);

// True when the status counts. The kills in it are left to network_apply_level_end_kills.
bool network_apply_level_end_state(const level_end_status& status, const net_packet& packet);
void network_apply_level_end_kills(const level_end_status& status);

// What this machine said of itself as it left the last level's scores. Until the next level starts
// it is the answer to those who still look at them.
void network_keep_level_end_farewell();
void network_forget_level_end_farewell();

// The key that closes a menu once nobody is left in the mine; 0 until then.
int network_level_end_outcome();

// That key, when somebody has found the secret exit.
constexpr int LEVEL_END_SECRET = -3;
