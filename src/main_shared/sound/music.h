// The song that is playing, as the rest of the sound layer sees it.
#pragma once

inline int Digi_midi_volume = 64;  // 0..127

// Pauses nest. A paused song goes on in silence.
void digi_music_pause();
void digi_music_resume();

// Defined by a game that has CD music.
bool songs_cd_track_playing();
