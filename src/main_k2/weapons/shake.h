// The quakes that follow an earthshaker's detonation, and a level's own tremors.
#pragma once

#include "vecmat/fix.h"

inline fix Shake_intensity;

// Tremors a second, and how long each lasts. No level file sets them.
inline fix Level_tremor_frequency;
inline fix Level_tremor_duration;
inline fix Tremor_start_time;
inline fix Tremor_end_time;

void earthshaker_note_detonation();
void earthshaker_slots_clear();
void earthshaker_shake_frame();
