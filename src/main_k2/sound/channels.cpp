/*
 * Shares out a limited set of channels, each naming the device voice that plays its sound.
 * digi_channel_start claims a channel in turn, finds an idle voice, plays the sound and records
 * both. A channel stays marked as used after its sound has ended, until it is stopped or its voice
 * is given to another sound. Each release goes through release_channel, which unlocks the sound
 * and informs the sound object, loop or queue that held the channel.
 */
#include "sound/channels.h"

#include <algorithm>
#include <array>

#include "data/piggy.h"
#include "sound/background.h"
#include "sound/digi.h"
#include "sound/sound_map.h"
#include "sound/sound_objects.h"

namespace {

struct channel_info {
    bool used;
    int loaded_sound;
    int voice;
    int owner;
    bool persistent;
    fix volume;
};

std::array<channel_info, MAX_CHANNELS> Digi_channels;

bool is_used(int channel) {
    return channel >= 0 && Digi_channels[channel].used;
}

int channel_after(int channel) {
    return (channel + 1) % Digi_max_channels;
}

// Frees the channel and tells whoever had it.
void release_channel(int channel) {
    // Comes first because it needs the owner still on record; it also clears the owner, so the
    // object is told only once.
    digi_channel_detach_object(channel);
    digi_sound_unlock(Digi_channels[channel].loaded_sound);
    Digi_channels[channel].used = false;
    background_channel_released(channel);
}

int claim_channel() {
    int channel = Digi_next_channel;
    // Passes over persistent sounds that are still playing and gives up after a full circle. What
    // it settles on is unused, has ended or may be cut off.
    while (digi_channel_is_playing(channel) && Digi_channels[channel].persistent) {
        channel = channel_after(channel);
        if (channel == Digi_next_channel)
            return -1;
    }
    digi_channel_stop(channel);
    return channel;
}

void play_on_voice(int voice, const sound_request& request) {
    plat_channel_pan_volume(voice, device_volume(request.volume), request.pan);
    plat_channel_load(voice, Game_sounds[request.loaded_sound].samples, Digi_sample_rate);
    if (request.looping)
        plat_channel_loop_points(voice, request.loop_start, request.loop_end);
    plat_channel_play(voice, request.looping);
}

// A channel whose sound has ended still names its voice, which now plays something else.
void release_channels_of_voice(int voice) {
    for (int channel = 0; channel < MAX_CHANNELS; ++channel) {
        if (is_used(channel) && Digi_channels[channel].voice == voice)
            release_channel(channel);
    }
}

}  // namespace

int digi_channel_start(const sound_request& request) {
    if (!Digi_initialised || Digi_fx_device < 1 || request.loaded_sound < 0)
        return -1;
    const int channel = claim_channel();
    const int voice = plat_find_idle_channel();
    if (channel < 0 || voice == NO_IDLE_CHANNEL)
        return -1;

    // Locked before the voice's earlier channel unlocks its own sound, which may be this same one.
    digi_sound_lock(request.loaded_sound);
    play_on_voice(voice, request);
    // Must run before the new entry is written, or it would find the new channel by its voice and
    // release it at once.
    release_channels_of_voice(voice);

    const bool persistent = request.owner >= 0 || request.looping || request.volume > F1_0;
    Digi_channels[channel] = {true,          request.loaded_sound, voice,
                              request.owner, persistent,           request.volume};
    Digi_next_channel = channel_after(channel);
    return channel;
}

void digi_channel_stop(int channel) {
    if (!is_used(channel))
        return;
    plat_channel_stop(Digi_channels[channel].voice);
    release_channel(channel);
}

void digi_channels_stop_all() {
    // Covers the whole array and not just Digi_max_channels, so no entry in use is missed.
    for (int channel = 0; channel < MAX_CHANNELS; ++channel)
        digi_channel_stop(channel);
}

bool digi_channel_is_playing(int channel) {
    // A used channel whose voice has stopped counts as not playing, though its owner has not been
    // told yet.
    return is_used(channel) && !plat_channel_stopped(Digi_channels[channel].voice);
}

void digi_channel_set_volume(int channel, fix volume) {
    if (is_used(channel))
        plat_channel_volume(Digi_channels[channel].voice, device_volume(volume));
}

void digi_channel_set_pan(int channel, fix pan) {
    if (is_used(channel))
        plat_channel_pan(Digi_channels[channel].voice, pan);
}

void digi_channel_detach_object(int channel) {
    channel_info& info = Digi_channels[channel];
    if (info.owner < 0)
        return;
    sound_object_lost_channel(info.owner);
    info.owner = -1;
    // Holds for a loop as well: without its owner it can be cut off when its turn comes.
    info.persistent = false;
}

// A sound number of -1 finds nothing, since digi_channel_start never stores a negative one.
int digi_find_channel_of_sound(int loaded_sound) {
    for (int channel = 0; channel < Digi_max_channels; ++channel) {
        if (digi_channel_is_playing(channel) && Digi_channels[channel].loaded_sound == loaded_sound)
            return channel;
    }
    return -1;
}
