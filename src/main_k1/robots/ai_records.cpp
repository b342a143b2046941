// The robots' part of a saved game.
#include "robots/ai_records.h"

#include "robots/ai.h"
#include "robots/awareness.h"
#include "robots/boss.h"

namespace {

// These words are part of the saved layout, so changing their number would shift each field that
// follows them.
constexpr int SPARE_LOCAL_WORDS = 3;

// The order of the calls is the layout, and both saving and restoring run through it: the common
// fields come first, then the two boss flags.
void ai_state_fields(ByteStream& io) {
    ai_common_state_fields(io);
    io.i32(Boss_hit_this_frame);
    io.i32(Boss_been_hit);
}

}  // namespace

void ai_local_fields(ByteStream& io, ai_local_state& local) {
    io.u8(local.player_awareness_type);
    io.u8(local.retries);
    io.u8(local.retry_total);
    io.u8(local.mode);
    io.u8(local.prev_visibility);
    io.u8(local.burst_count);
    io.i16(local.goal_seg);
    // Saving writes three zeros; loading reads three words into a local that is dropped, which
    // keeps goal_seg and the timers at their places.
    for (int word = 0, spare = 0; word < SPARE_LOCAL_WORDS; ++word)
        io.i32(spare);
    for (fix* time : {&local.fire_timer, &local.awareness_timer, &local.last_seen_time,
                      &local.last_sound_time, &local.next_taunt_time, &local.idle_time})
        io.i32(*time);
    ai_local_pose_fields(io, local);
}

void ai_history_fields(ByteStream& io, player_sighting& sighting) {
    io.i32(sighting.time);
    io.vector(sighting.pos);
}

void ai_save_state(ByteWriter& out) {
    ai_state_fields(out);
}

// Every version has the same layout.
bool ai_restore_state(ByteReader& in, int) {
    return ai_state_read_checked(in, ai_state_fields, ai_common_state_is_sound);
}
