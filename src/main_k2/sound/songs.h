// CD tracks in place of the songs.
#pragma once

#include "main_shared/sound/songs.h"

inline bool Redbook_enabled = true;
inline int Redbook_volume = 8;  // 0..8
inline int Redbook_playing;     // the track, or 0

void songs_next();
void songs_prev();
void songs_check_redbook();
void songs_stop_all();
void songs_stop_redbook();
void songs_set_redbook_volume(int setting);

// Counts the CD tracks again and forgets a track that failed to play.
void songs_redbook_switched_on();
