// The player record as saved games hold it.
#pragma once

#include "flow/player.h"
#include "misc/bytes.h"

enum player_record_form {
    PLAYER_RECORD_PACKED,  // 142 bytes
    PLAYER_RECORD_PADDED,  // 148 bytes: the players of a cooperative game
};

// Checks nothing but the length and the name's end.
void player_record_read(player& record, ByteReader& in,
                        player_record_form form = PLAYER_RECORD_PACKED);
void player_record_write(const player& record, ByteWriter& out,
                         player_record_form form = PLAYER_RECORD_PACKED);
