// Ogg files in the folder "cdmusic/" that stand in for the audio tracks of a CD, numbered from 1.
// Call these from the main thread; the tracks are decoded on another.
#pragma once

// Counts the tracks and forgets any failure. True once a probe has found at least three.
bool redbook_probe_tracks();

// False when the tracks are not usable, or one has failed to play since the last probe.
bool redbook_enabled();

// True once a probe has found at least three tracks, whether or not one failed since.
bool redbook_usable();

int redbook_track_count();
int redbook_current_track();  // -1 after the last of a range
bool redbook_is_playing();

// Plays the tracks one after the other, in place of any range still playing. Always true: a track
// that cannot be played shows in `redbook_enabled` when its turn comes.
bool redbook_play_range(int first, int last);
void redbook_stop();
