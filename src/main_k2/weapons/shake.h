// Earthshaker quakes, and smart mines that go off when something comes near.
#pragma once

#include "vecmat/fix.h"

inline fix Shake_intensity;
inline fix Tremor_start_time;
inline fix Tremor_end_time;

void earthshaker_note_detonation();
void earthshaker_slots_clear();
void earthshaker_shake_frame();
