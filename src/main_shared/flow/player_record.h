// The player record as saved games hold it.
#pragma once

#include "flow/player.h"
#include "misc/bytes.h"

enum player_record_form {
    PLAYER_RECORD_PACKED,  // 116 bytes in the first game, 142 in the second
    PLAYER_RECORD_PADDED,  // 124 and 148, every field aligned to its width
};

// Checks nothing but the length and the name's end.
void player_record_read(player& record, ByteReader& in,
                        player_record_form form = PLAYER_RECORD_PACKED);
void player_record_write(const player& record, ByteWriter& out,
                         player_record_form form = PLAYER_RECORD_PACKED);

bool player_record_is_sound(const player& record);
