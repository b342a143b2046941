// Triggers: what passing a wall sets off elsewhere in the mine. Each game has its own record.
#pragma once

#include "misc/bytes.h"
#include "rules.h"

struct trigger;

constexpr int MAX_TRIGGER_LINKS = 10;

inline int Num_triggers;

void for_each_link(const auto& t, auto&& effect) {
    for (int i = 0; i < t.num_links; i++)
        effect(t.seg[i], t.side[i]);
}

void trigger_timers_update();

// Starts the makers in the linked segments, unless this is a netgame without robots.
void trigger_start_robot_makers(const trigger& t);

void trigger_fields(ByteStream& io, trigger& t);
void trigger_read_saved(trigger& t, ByteReader& in);
void trigger_write_saved(const trigger& t, ByteWriter& out);
