// The layouts of the first game's packets. Reading fails the stream when a value is out of range.
#pragma once

#include "main_shared/multi/packets.h"

// 488 bytes, the list of players included.
void netgame_info_fields(ByteStream& io, netgame_info& game);
// 87 bytes, and then the messages.
void frame_info_fields(ByteStream& io, frame_info& frame);
// 136 bytes.
void level_end_status_fields(ByteStream& io, level_end_status& status);
