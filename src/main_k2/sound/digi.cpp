// Starting, pausing and ending the sound layer, and the sounds that simply play.
#include "sound/digi.h"

#include <cstdlib>
#include <utility>

#include "demo/record.h"
#include "misc/args.h"
#include "misc/error.h"
#include "platform/music/music.h"
#include "sound/background.h"
#include "sound/channels.h"
#include "sound/listener.h"
#include "sound/music.h"
#include "sound/sound_map.h"
#include "sound/sound_objects.h"

namespace {

bool Shutdown_registered;

void choose_devices() {
    if (Digi_fx_device == 0)
        Digi_fx_device = 1;
    if (Digi_midi_device == 0)
        Digi_midi_device = MUSIC_DEVICE_GENERAL_MIDI;
    if (args_find("-nomusic"))
        Digi_midi_device = 0;
    if (args_find("-nosound"))
        Digi_fx_device = Digi_midi_device = 0;
}

}  // namespace

int digi_startup() {
    choose_devices();
    Digi_initialised = plat_init_audio() == 0;
    if (!Digi_initialised) {
        warning("Cannot initalize sound library\n");
        return 1;
    }
    if (Digi_fx_device == 0 && Digi_midi_device == 0)
        return 0;
    if (Digi_midi_device > 0 && S_InitMusic(Digi_midi_device) != 0)
        return 1;

    if (!std::exchange(Shutdown_registered, true))
        std::atexit(digi_shutdown);
    digi_level_reset();
    digi_music_volume_set(Digi_midi_volume);
    digi_sound_locks_clear();
    return 0;
}

void digi_shutdown() {
    if (!std::exchange(Digi_initialised, false))
        return;
    digi_channels_stop_all();
    if (Digi_midi_device > 0) {
        digi_music_stop();
        S_CloseMusic();
    }
    if (Digi_fx_device > 0)
        plat_shutdown_audio();
}

void digi_close_or_reopen() {
    if (Digi_initialised)
        digi_shutdown();
    else
        digi_startup();
}

void digi_level_reset() {
    digi_stop_effects();
}

void digi_play_sound_2d(int sound, fix volume) {
    newdemo_write_sound_play(sound);
    digi_channel_start({digi_map_sound(sound), volume, PAN_CENTRE});
}

void digi_play_sound_2d_single(int sound, fix volume) {
    digi_channel_stop(digi_find_channel_of_sound(digi_map_sound(sound)));
    digi_play_sound_2d(sound, volume);
}

void digi_play_sound_panned(int sound, fix pan, fix volume) {
    newdemo_write_sound_panned(sound, pan, volume);
    if (volume >= MIN_AUDIBLE_VOLUME)
        digi_channel_start({digi_map_sound(sound), volume, pan});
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

void digi_volumes_set(int effects, int music) {
    digi_effects_volume_set(effects);
    digi_music_volume_set(music);
}
