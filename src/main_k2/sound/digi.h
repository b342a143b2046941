// The second game's loops and its queue of announcements.
#pragma once

#include "main_shared/sound/digi.h"

// Loop points are in samples; -1 is the whole sound.
int digi_attach_to_object_ex(int sound, int objnum, bool looping, fix max_volume, fix max_distance,
                             int loop_start, int loop_end);
void digi_looping_start(int sound, fix volume, int loop_start, int loop_end);
void digi_looping_volume_set(fix volume);
void digi_looping_stop();

// Plays after the sounds queued before it.
void digi_queue_sound(int sound);

void digi_pause_everything();
void digi_resume_everything();
void digi_stop_effects();
