// Pausing and ending the sound layer, and a sound that plays alone.
#include "sound/digi.h"

#include "sound/background.h"
#include "sound/channels.h"
#include "sound/music.h"
#include "sound/sound_map.h"
#include "sound/sound_objects.h"

void digi_level_reset() {
    digi_stop_effects();
}

void digi_play_sound_2d_single(int sound, fix volume) {
    digi_channel_stop(digi_find_channel_of_sound(digi_map_sound(sound)));
    digi_play_sound_2d(sound, volume);
}

void digi_pause_effects() {
    digi_looping_pause();
    sound_objects_pause();
    digi_channels_stop_all();
}

void digi_resume_effects() {
    digi_update_attached();
    digi_looping_resume();
}

void digi_stop_effects() {
    digi_looping_stop();
    sound_objects_clear();
    digi_channels_stop_all();
    digi_queue_clear();
}

void digi_pause_everything() {
    digi_music_pause();
    digi_pause_effects();
}

// The sound objects come back with the next frame.
void digi_resume_everything() {
    digi_music_resume();
    digi_looping_resume();
}

void digi_stop_everything() {
    digi_music_stop();
    digi_stop_effects();
}
