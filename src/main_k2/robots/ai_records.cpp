// The robots' part of a saved game.

#include "robots/ai_records.h"

#include <algorithm>
#include <span>

#include "robots/ai.h"
#include "robots/ai_path.h"
#include "robots/awareness.h"
#include "robots/boss.h"
#include "robots/guide.h"
#include "robots/thief.h"
#include "world/segment.h"

namespace {

// Saves with a lower version hold no boss lists, and reading them would take the following bytes
// for counts.
constexpr int FIRST_VERSION_WITH_BOSS_LISTS = 21;

// The same calls serve saving and restoring, so their order and widths are the file format. A
// field added or moved here changes both directions at once and makes existing saves unreadable
// unless a version guards it.
void guide_and_thief_fields(ByteStream& io) {
    io.i32(Buddy_attack_target);
    io.i32(Buddy_last_path_time);
    io.i32(Buddy_goal_kind);
    io.i32(Buddy_special_goal);
    io.i32(Buddy_goal_target);
    io.bytes(Stolen_items);
}

// The count must already be known to fit the list, since first() does not check it.
void segment_list_fields(ByteStream& io, boss_segment_list& list, int count) {
    for (int16_t& segnum : std::span(list).first(count))
        io.i16(segnum);
}

void boss_list_fields(ByteStream& io) {
    // Saving writes these copies out; restoring overwrites them. They reach the globals only after
    // the range check, so a bad count never becomes the length of a list. Note that the teleport
    // count comes first but the gate list does.
    int teleport_count = Num_boss_teleport_segs;
    int gate_count = Num_boss_gate_segs;
    io.i32(teleport_count);
    io.i32(gate_count);
    // A count beyond the lists is damage like any other, which a restore refuses.
    if (!index_in_range(teleport_count, MAX_BOSS_SEGMENTS + 1) ||
        !index_in_range(gate_count, MAX_BOSS_SEGMENTS + 1)) {
        io.fail();
        return;
    }
    Num_boss_teleport_segs = teleport_count;
    Num_boss_gate_segs = gate_count;
    segment_list_fields(io, Boss_gate_segs, gate_count);
    segment_list_fields(io, Boss_teleport_segs, teleport_count);
}

void ai_state_fields(ByteStream& io, bool with_boss_lists) {
    ai_common_state_fields(io);
    io.i32(Boss_hit_time);
    guide_and_thief_fields(io);
    // This is the index of the next free path point, so ai_state_is_sound also accepts
    // MAX_PATH_POINTS itself, which means a full pool.
    io.i32(Path_pool_next);
    if (with_boss_lists)
        boss_list_fields(io);
}

// Looks only at the entries in use; what lies beyond the count is ignored.
bool segment_list_is_sound(const boss_segment_list& list, int count) {
    return std::ranges::all_of(std::span(list).first(count), segment_exists);
}

bool stolen_item_is_sound(int id) {
    return id == NO_STOLEN_ITEM || id < N_powerup_types;
}

// A sighting without a segment passes as well.
bool sighting_is_sound(const player_sighting& sighting) {
    return none_or_in_range(sighting.segnum, MAX_SEGMENTS);
}

// The boss lists count only when the file holds them: else they are the running game's, which
// belong to another mine.
bool ai_state_is_sound(bool with_boss_lists) {
    const bool boss_lists_are_sound =
        !with_boss_lists || (segment_list_is_sound(Boss_gate_segs, Num_boss_gate_segs) &&
                             segment_list_is_sound(Boss_teleport_segs, Num_boss_teleport_segs));
    return ai_common_state_is_sound() && boss_lists_are_sound &&
           index_in_range(Path_pool_next, MAX_PATH_POINTS + 1) &&
           std::ranges::all_of(Ai_player_history, sighting_is_sound) &&
           none_or_in_range(Buddy_goal_kind, NUM_BUDDY_GOALS) &&
           none_or_in_range(Buddy_special_goal, NUM_BUDDY_GOALS) &&
           Buddy_goal_target >= TARGET_STAY_AWAY && Buddy_goal_target < MAX_SEGMENTS &&
           std::ranges::all_of(Stolen_items, stolen_item_is_sound);
}

}  // namespace

// The enum and the timers all travel as 32-bit values in this fixed order, and the pose follows
// them.
void ai_local_fields(ByteStream& io, ai_local_state& local) {
    io.i32(local.player_awareness_type);
    io.i32(local.retries);
    io.i32(local.retry_total);
    io.i32(local.mode);
    io.i32(local.prev_visibility);
    io.i32(local.burst_count);
    io.i32(local.goal_seg);
    io.i32(local.action_timer);
    io.i32(local.fire_timer);
    io.i32(local.fire_timer2);
    io.i32(local.awareness_timer);
    io.i32(local.last_seen_time);
    io.i32(local.last_sound_time);
    io.i32(local.next_taunt_time);
    io.i32(local.idle_time);
    ai_local_pose_fields(io, local);
}

void ai_history_fields(ByteStream& io, player_sighting& sighting) {
    io.i32(sighting.time);
    io.i32(sighting.segnum);
    io.vector(sighting.pos);
}

void ai_save_state(ByteWriter& out) {
    ai_state_fields(out, true);
}

// An older save keeps the boss lists that were built when its level was loaded.
bool ai_restore_state(ByteReader& in, int version) {
    // Version 20 leaves the lists alone, version 21 replaces them. The reader and the soundness
    // check must get the same answer, or the check would judge lists that were not read.
    const bool with_boss_lists = version >= FIRST_VERSION_WITH_BOSS_LISTS;
    const auto fields = [with_boss_lists](ByteStream& io) { ai_state_fields(io, with_boss_lists); };
    return ai_state_read_checked(in, fields,
                                 [with_boss_lists] { return ai_state_is_sound(with_boss_lists); });
}
