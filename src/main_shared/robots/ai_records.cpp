/*
 * Passes the robots' saved state through a ByteStream field by field, and checks the values once
 * they are read. The same functions serve for writing and reading, so the order and width of the
 * calls are the stored format, and changing either makes existing saves unreadable.
 */
#include "robots/ai_records.h"

#include <algorithm>

#include "robots/ai.h"
#include "robots/ai_path.h"
#include "robots/ai_setup.h"
#include "robots/awareness.h"
#include "robots/boss.h"

namespace {

void ai_path_point_fields(ByteStream& io, path_point& point) {
    io.i32(point.segnum);
    io.vector(point.pos);
}

void boss_fields(ByteStream& io) {
    io.i32(Boss_cloak_start_time);
    io.i32(Boss_cloak_end_time);
    io.i32(Boss_last_teleport_time);
    io.i32(Boss_teleport_interval);
    io.i32(Boss_cloak_interval);
    io.i32(Boss_cloak_duration);
    io.i32(Boss_last_gate_time);
    io.i32(Boss_gate_interval);
    io.i32(Boss_dying_start_time);
    io.i32(Boss_dying);
    io.i32(Boss_dying_sound_playing);
}

// Unused records may be left from a larger level, so a segment need only fit the table.
bool local_is_sound(const ai_local_state& local) {
    // The + 1 lets AIE_MAX itself pass, as the range leaves out its upper end.
    return index_in_range(local.player_awareness_type, AIE_MAX + 1) &&
           none_or_in_range(local.goal_seg, MAX_SEGMENTS);
}

bool point_is_sound(const path_point& point) {
    return none_or_in_range(point.segnum, MAX_SEGMENTS);
}

}  // namespace

// Stores all goal angles before the first delta angle, not joint by joint, and each gun state in a
// single byte.
void ai_local_pose_fields(ByteStream& io, ai_local_state& local) {
    for (vm_angles& angles : local.joint_goal_angles)
        io.angles(angles);
    for (vm_angles& angles : local.joint_delta_angles)
        io.angles(angles);
    for (ai_state& state : local.gun_goal_state)
        io.i8(state);
    for (ai_state& state : local.gun_state)
        io.i8(state);
}

// Whole tables are stored, used entries or not, so the number of records does not depend on the
// level.
void ai_common_state_fields(ByteStream& io) {
    io.i32(Ai_initialized);
    io.i32(Ai_agitation);
    for (ai_local_state& local : Ai_local_states)
        ai_local_fields(io, local);
    for (path_point& point : Path_point_pool)
        ai_path_point_fields(io, point);
    for (player_sighting& sighting : Ai_player_history)
        ai_history_fields(io, sighting);
    boss_fields(io);
}

// Looks at every path point, including those that no robot owns.
bool ai_common_state_is_sound() {
    return index_in_range(Ai_agitation, MAX_AGITATION + 1) && Boss_cloak_duration > 0 &&
           std::ranges::all_of(Ai_local_states, local_is_sound) &&
           std::ranges::all_of(Path_point_pool, point_is_sound);
}
