// Starting and ending the sound layer, and the sounds that simply play.
#include "sound/digi.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "demo/record.h"
#include "misc/args.h"
#include "misc/error.h"
#include "platform/audio.h"
#include "platform/music/music.h"
#include "sound/channels.h"
#include "sound/device.h"
#include "sound/listener.h"
#include "sound/music.h"
#include "sound/sound_map.h"
#include "sound/sound_rules.h"

namespace {

bool Shutdown_registered;

// A device of 0 is replaced by the default first and the switches come after, so they have the
// last word; -nosound turns off the music as well.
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
    // With both devices off, startup counts as a success but skips the exit handler and the resets
    // below.
    if (Digi_fx_device == 0 && Digi_midi_device == 0)
        return 0;
    if (Digi_midi_device > 0 && S_InitMusic(Digi_midi_device) != 0)
        return 1;

    // Registered once per run, however often digi_close_or_reopen starts the sound again.
    if (!std::exchange(Shutdown_registered, true))
        std::atexit(digi_shutdown);
    digi_level_reset();
    digi_music_volume_set(Digi_midi_volume);
    digi_sound_locks_clear();
    return 0;
}

void digi_shutdown() {
    // Clearing the flag here makes a second call return at once, such as the one at exit after
    // digi_close_or_reopen has shut the sound down.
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

void digi_play_sound_2d(int sound, fix volume) {
    // The demo gets the game's own sound number, before digi_map_sound turns it into the index of
    // a loaded sound.
    newdemo_write_sound_play(sound);
    digi_channel_start({digi_map_sound(sound), volume, PAN_CENTRE});
}

void digi_play_sound_panned(int sound, fix pan, fix volume) {
    // Recorded even when the volume is too low to be given a channel here.
    newdemo_write_sound_panned(sound, pan, volume);
    if (volume >= MIN_AUDIBLE_VOLUME)
        digi_channel_start({digi_map_sound(sound), volume, pan});
}

int digi_attach_to_object(int sound, int objnum, bool looping, fix max_volume) {
    return digi_attach_to_object_range(sound, objnum, looping, max_volume, DEFAULT_SOUND_RANGE);
}

int digi_attach_to_position(int sound, int segnum, int sidenum, const vm_vector& pos, bool looping,
                            fix max_volume) {
    return digi_attach_to_position_ex(sound, segnum, sidenum, pos, looping, max_volume,
                                      DEFAULT_SOUND_RANGE);
}

void digi_effects_volume_set(int volume) {
    constexpr int FULL_SETTING = 0x7FFF;
    // Maps 0..0x7FFF to 0..0x4000, the scale that device_volume multiplies by; a setting outside
    // the range is clamped.
    Digi_fx_volume =
        std::clamp(fix_mul_div(volume, FULL_EFFECTS_VOLUME, FULL_SETTING), 0, FULL_EFFECTS_VOLUME);
    if constexpr (VOLUME_CHANGE_UPDATES_SOUND_OBJECTS)
        digi_update_attached();
}

void digi_channel_limit_set(int channels) {
    Digi_max_channels = std::clamp(channels, 1, MAX_CHANNELS);
    // Keeps the next turn below the new limit: turn 6 with a limit of 4 becomes 2. The clamp to at
    // least 1 keeps the divisor from being 0.
    Digi_next_channel %= Digi_max_channels;
    digi_channels_stop_all();
}

void digi_volumes_set(int effects, int music) {
    digi_effects_volume_set(effects);
    digi_music_volume_set(music);
}
