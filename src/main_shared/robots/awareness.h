// What the robots know of the player, and how news of him travels through the mine.
#pragma once

#include <array>
#include <cstdint>

#include "flow/player.h"
#include "world/object.h"

// Where a robot last placed the player. It goes by this while he is cloaked.
struct player_sighting {
    fix time;
    int segnum;
    vm_vector pos;
};

struct awareness_event {
    int16_t segnum;
    int16_t type;
    vm_vector pos;
};

constexpr int MAX_AGITATION = 100;
constexpr int MAX_AWARENESS_EVENTS = 64;

// How long fresh news holds before the awareness starts to sink.
constexpr fix FRESH_AWARENESS_TIME = 3.0_fix;

inline std::array<player_sighting, 8> Ai_player_history;
inline int Ai_agitation;

inline std::array<awareness_event, MAX_AWARENESS_EVENTS> Ai_events;
inline int Ai_event_count;
inline std::array<uint8_t, MAX_SEGMENTS> Segment_awareness;

inline player_sighting& ai_sighting_of(const object& robot) {
    return Ai_player_history[object_number(robot) % Ai_player_history.size()];
}

inline bool ai_player_is_cloaked() {
    return local_player().has(PLAYER_FLAGS_CLOAKED);
}

inline void ai_set_awareness(ai_local_state& local, ai_awareness type,
                             fix time = FRESH_AWARENESS_TIME) {
    local.player_awareness_type = type;
    local.awareness_timer = time;
}

void ai_spread_awareness(int segnum, int type, int depth);

// Empties the queue into the robots' awareness.
void ai_deliver_awareness_events();

// Each game's own.
bool ai_awareness_is_on();
// Keeps whatever else the game remembers of the player's place.
void ai_note_player_segment(int segnum);
// Where a route to the player leads.
int ai_player_segment();
