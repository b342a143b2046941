/*
 * Carries news of the player to the robots by way of the segments. Events are queued with the
 * segment they happened in; on delivery each one is spread through the neighbouring segments, and
 * an AI robot then takes on the level of its own segment if that is higher than what it has.
 * Ai_events and Segment_awareness hold the news between these steps.
 */
#include "robots/awareness.h"

#include <algorithm>
#include <span>

#include "data/ids.h"
#include "flow/clock.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "robots/robots_rules.h"
#include "world/segment.h"

namespace {

// A stream of bullets would fill the queue, so nine in ten go unheard.
bool goes_unheard(const object& source, ai_awareness type) {
    constexpr int ONE_IN_TEN = 0xCCC;
    return (type == AIE_PLAYER_NOISE || type == AIE_PLAYER_HIT) && source.id == WEAPON_VULCAN &&
           rand_next() > ONE_IN_TEN;
}

// The graver the event, the likelier. A robot's own shot never agitates.
void agitate(ai_awareness type) {
    // With rand_next below 0x8000, a robot's shot gives 4 at most and fails, a noise passes one
    // time in six and a hit three times in eight.
    if ((rand_next() * (type + 4) >> 15) > 4)
        Ai_agitation++;
    Ai_agitation = std::min(Ai_agitation, MAX_AGITATION);
}

}  // namespace

void ai_reset_player_history() {
    Ai_player_history.fill({Game_clock, ConsoleObject->segnum, ConsoleObject->pos});
}

void ai_note_player_position() {
    Ai_player_pos = ConsoleObject->pos;
    ai_note_player_segment(ConsoleObject->segnum);
    ai_reset_player_history();
}

void ai_add_awareness_event(const object& source, ai_awareness type) {
    if (!ai_awareness_is_on())
        return;
    // A noise, bump or hit gives the player's true place to the whole sighting history, even while
    // he is cloaked.
    if (type >= AIE_PLAYER_NOISE)
        ai_note_player_position();
    // An event that finds the queue full is lost, but it still agitates; an unheard one does
    // neither.
    if (Ai_event_count < MAX_AWARENESS_EVENTS) {
        if (goes_unheard(source, type))
            return;
        Ai_events[Ai_event_count++] = {source.segnum, static_cast<int16_t>(type), source.pos};
    }
    agitate(type);
}

// Walls do not stop it. Beyond its own segment a hit is heard as a bump.
void ai_spread_awareness(int segnum, int type, int depth) {
    // There is no record of visited segments, so one may be reached by several paths; keeping the
    // maximum makes their order irrelevant. The depth limit ends the recursion.
    if (Segment_awareness[segnum] < type)
        Segment_awareness[segnum] = static_cast<uint8_t>(type);
    if (depth > AWARENESS_REACH)
        return;
    for (const int child : Segments[segnum].children) {
        if (child >= 0)
            ai_spread_awareness(child, std::min<int>(type, AIE_PLAYER_BUMP), depth + 1);
    }
}

void ai_deliver_awareness_events() {
    if (ai_awareness_is_on()) {
        std::fill_n(Segment_awareness.begin(), Highest_segment_index + 1, AIE_NONE);
        for (const awareness_event& event : std::span(Ai_events).first(Ai_event_count))
            ai_spread_awareness(event.segnum, event.type, 1);
    }
    Ai_event_count = 0;

    for (const object& obj : object_slots()) {
        if (obj.type != OBJ_ROBOT || obj.control_type != CT_AI)
            continue;
        const auto heard = static_cast<ai_awareness>(Segment_awareness[obj.segnum]);
        // News that is no graver than what the robot knows leaves its awareness timer running.
        if (ai_local(obj).player_awareness_type < heard)
            ai_set_awareness(ai_local(obj), heard);
    }
}
