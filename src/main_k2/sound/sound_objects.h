// Looping sounds that follow an object or stay at a side of the mine.
#pragma once

// Each starts again at the next digi_update_attached.
void sound_objects_pause();
void sound_objects_clear();

// For the channels.
void sound_object_lost_channel(int index);
