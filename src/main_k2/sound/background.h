// Sounds that have no place in the mine and outlast a moment: the one loop, and the announcements.
#pragma once

// The loop stays remembered in between.
void digi_looping_pause();
void digi_looping_resume();

// Starts the next announcement when the last has ended.
void digi_queue_process();
void digi_queue_clear();

// For the channels: it may have been the loop's or an announcement's.
void background_channel_released(int channel);
