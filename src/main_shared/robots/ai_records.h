// The parts of the robots' saved state that both games store alike.
#pragma once

#include "misc/bytes.h"
#include "world/object.h"

// The joint angles and gun states that end an ai_local_state record.
void ai_local_pose_fields(ByteStream& io, ai_local_state& local);

// From the start of the state to the last boss value that both games have.
void ai_common_state_fields(ByteStream& io);
bool ai_common_state_is_sound();

// Reads the state through `fields`. When the stream fails or the state is not sound, the old state
// comes back and the answer is false.
bool ai_state_read_checked(ByteReader& in, auto&& fields, auto&& is_sound) {
    ByteWriter before;
    fields(before);
    fields(in);
    if (in.ok() && is_sound())
        return true;
    in.fail();
    ByteReader undo(before.written());
    fields(undo);
    return false;
}

struct player_sighting;

// Each game's own.
void ai_local_fields(ByteStream& io, ai_local_state& local);
void ai_history_fields(ByteStream& io, player_sighting& sighting);
