#include "world/object_record.h"

#include "data/tables.h"
#include "robots/ai_path.h"
#include "world/markers.h"

namespace {

bool path_is_sound(const ai_info& ai) {
    if (ai.path_start == -1)
        return true;
    return ai.path_start >= 0 && ai.path_length >= 0 &&
           ai.path_start + ai.path_length <= MAX_PATH_POINTS;
}

}  // namespace

void ai_info_head_fields(ByteStream& io, ai_info& ai) {
    io.u8(ai.behaviour);
    io.i8(ai.GUN_NUM);
    io.i8(ai.CURRENT_STATE);
    io.i8(ai.GOAL_STATE);
    io.i8(ai.PATH_DIR);
    io.u8(ai.MISC_FLAGS);
    io.i8(ai.DOOR_SIDE);
    io.i8(ai.IS_CLOAKED);
    io.u8(ai.SKIP_FRAMES);
    io.i8(ai.REMOTE_OWNER);
    io.i8(ai.REMOTE_SLOT_NUM);
    io.i8(ai.spare);
    io.i16(ai.hide_segment);
    io.i16(ai.path_start);
    io.i16(ai.path_length);
}

void ai_info_fields(ByteStream& io, ai_info& ai) {
    ai_info_head_fields(io, ai);
    io.u8(ai.path_index);
    io.u8(ai.dying_sound_on);
    io.i16(ai.danger_weapon);
    io.i32(ai.danger_weapon_sig);
    io.i32(ai.dying_start_time);
    if (io.reading() && ai.path_index >= ai.path_length)
        ai.path_index = 0;
}

void powerup_info_fields(ByteStream& io, powerup_info& powerup) {
    io.i32(powerup.count);
    io.i32(powerup.creation_time);
    io.i32(powerup.flags);
}

bool ai_info_is_sound(const ai_info& ai) {
    return index_in_range(ai.GUN_NUM, MAX_GUNS) && index_in_range(ai.CURRENT_STATE, AIS_MAX) &&
           index_in_range(ai.GOAL_STATE, AIS_MAX) &&
           none_or_in_range(ai.DOOR_SIDE, SIDES_PER_SEGMENT) &&
           none_or_in_range(ai.REMOTE_OWNER, MAX_PLAYERS) &&
           none_or_in_range(ai.hide_segment, Highest_segment_index + 1) &&
           none_or_in_range(ai.danger_weapon, MAX_OBJECTS) && path_is_sound(ai);
}

bool reactor_id_is_sound(int id) {
    return id < Num_reactors;
}

bool marker_id_is_sound(int id) {
    return id < MAX_MARKER_SLOTS;
}
