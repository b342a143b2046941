// From game sound numbers to the loaded samples, and how many channels use each.
#pragma once

// The game sound that maps to a loaded sound; 0 when none does.
int digi_unmap_sound(int loaded_sound);

void digi_sound_lock(int loaded_sound);
void digi_sound_unlock(int loaded_sound);
void digi_sound_locks_clear();

// The loaded sounds that at least one channel holds.
inline int Num_locked_sounds;
