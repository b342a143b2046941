/*
 * Passes robot and powerup fields through a byte stream that either reads or writes, so the order
 * of the calls is the layout of the record.
 */
#include "world/object_record.h"

#include <algorithm>

#include "data/tables.h"
#include "world/markers.h"

void ai_info_own_flag_field(ByteStream& io, ai_info& ai) {
    io.u8(ai.MISC_FLAGS);
}

void ai_info_tail_fields(ByteStream& io, ai_info& ai) {
    // The record has one byte for this index, so it is held to 0..255: 300 becomes 255 and -5
    // becomes 0.
    int16_t path_index = std::clamp<int16_t>(ai.path_index, 0, UINT8_MAX);
    io.u8(path_index);
    ai.path_index = path_index;
    if (io.reading())
        ai.path_index = path_index;
    io.u8(ai.dying_sound_on);
    io.i16(ai.danger_weapon);
    io.i32(ai.danger_weapon_sig);
    io.i32(ai.dying_start_time);
}

void powerup_info_fields(ByteStream& io, powerup_info& powerup) {
    io.i32(powerup.count);
    io.i32(powerup.creation_time);
    io.i32(powerup.flags);
}

bool fixture_id_is_sound(object_type type, int id) {
    // Objects other than reactors are held to the marker slots. Only the upper end is checked.
    return id < (type == OBJ_CNTRLCEN ? Num_reactors : MAX_MARKER_SLOTS);
}
