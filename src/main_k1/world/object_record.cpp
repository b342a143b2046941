#include "world/object_record.h"

void ai_info_own_flag_field(ByteStream& io, ai_info& ai) {
    io.i8(ai.PATH_KIND);
}

void ai_info_tail_fields(ByteStream& io, ai_info& ai) {
    io.i16(ai.path_index);
    io.i16(ai.follow_path_start_seg);
    io.i16(ai.follow_path_end_seg);
    io.i32(ai.danger_weapon_sig);
    io.i16(ai.danger_weapon);
}

void powerup_info_fields(ByteStream& io, powerup_info& powerup) {
    io.i32(powerup.count);
}

// There are no markers, and a reactor's id means nothing.
bool fixture_id_is_sound(object_type type, int /*id*/) {
    return type == OBJ_CNTRLCEN;
}
