/*
 * Counts down trigger timers, starts linked robot makers and saves triggers through the field list
 * that also reads them.
 */
#include "world/trigger.h"

#include <span>

#include "flow/clock.h"
#include "flow/game.h"
#include "world/saved_record.h"
#include "world/station.h"

// A timer runs until it first drops below zero and then rests; a negative time is therefore idle.
void trigger_timers_update() {
    for (trigger& t : std::span(Triggers).first(Num_triggers))
        if (t.time >= 0)
            t.time -= FrameTime;
}

void trigger_start_robot_makers(const trigger& t) {
    if (!game_is(GM_MULTI) || game_is(GM_MULTI_ROBOTS))
        for_each_link(t, [](int segnum, int) { robot_maker_trigger(segnum); });
}

void trigger_read_saved(trigger& t, ByteReader& in) {
    read_checked_record(in, t, trigger_fields, links_fit_level<trigger>);
}

void trigger_write_saved(const trigger& t, ByteWriter& out) {
    write_record(out, t, trigger_fields);
}
