// The reactor's end, learnt from what the others say once it has come: the word of it is sent once,
// and a machine that lost it would otherwise stay behind in a mine that the others have left.
#pragma once

#include <cstdint>

#include "multi/packets.h"

// A frame tells on which level its sender is.
void network_note_frame_level(int player_num, int8_t level_num);
void network_forget_frame_levels();

// A player who is still in the mine tells the seconds left of his countdown.
void multi_reactor_news_in_status(const level_end_status& status, const net_packet& packet);
// A player has left the mine through an exit, or through the secret exit.
void multi_reactor_news_in_escape(bool secret);
// The master has started another level.
void multi_reactor_news_in_level_start(int level_number, const net_packet& packet);
