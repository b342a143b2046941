// Triggers: what passing a wall sets off elsewhere in the mine. Each game has its own record.
#pragma once

#include "misc/bytes.h"
#include "rules.h"

struct trigger;

constexpr int MAX_TRIGGER_LINKS = 10;

inline int Num_triggers;

void trigger_timers_update();

void trigger_fields(ByteStream& io, trigger& t);
void trigger_read_saved(trigger& t, ByteReader& in);
void trigger_write_saved(const trigger& t, ByteWriter& out);
