// Demos: a game recorded as what was seen and heard, and played back in either direction.
#pragma once

#include "world/object.h"

enum demo_state {
    DEMO_STATE_NONE,
    DEMO_STATE_RECORDING,
    DEMO_STATE_PLAYBACK,
    DEMO_STATE_SUSPENDED
};

enum demo_vcr_state {
    VCR_PLAY = 2,
    VCR_PAUSE,
    VCR_REWIND,
    VCR_FAST_FORWARD,
    VCR_STEP_FORWARD,
    VCR_STEP_BACK,
    VCR_SCREENSHOT,  // for the moment of one: the playback line is left out
};

inline demo_state Demo_state;
inline demo_vcr_state Demo_vcr_state = VCR_PLAY;

// The recorded game's mode. Game_mode itself is 0 during playback.
inline int Demo_game_mode;

inline bool demo_is_recording() {
    return Demo_state == DEMO_STATE_RECORDING;
}

inline bool demo_is_playing() {
    return Demo_state == DEMO_STATE_PLAYBACK;
}

void newdemo_begin_recording();
void newdemo_finish_recording();

// Null picks a demo at random. Demo_state tells whether it started.
void newdemo_begin_playback(const char* file_name);
void newdemo_play_step();
void newdemo_seek_start();
void newdemo_seek_end();

// Leaves the game.
[[noreturn]] void newdemo_end_playback();

// Per cent played, or bytes recorded.
int newdemo_progress();

int newdemo_count_files();

// -1 when there is none.
int newdemo_object_by_signature(int signature);
