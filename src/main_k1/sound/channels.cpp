/*
 * Hands out slots to sounds in rotation, each slot naming a device voice and the loaded sound
 * locked for it. digi_channel_start claims a slot, finds an idle voice, starts the sound and moves
 * the turn on.
 */
#include "sound/channels.h"

#include <algorithm>
#include <array>

#include "data/piggy.h"
#include "platform/audio.h"
#include "sound/digi.h"
#include "sound/sound_map.h"

namespace {

constexpr int SAMPLE_RATE = 11025;

struct channel_slot {
    int voice = NO_VOICE;
    int loaded_sound = -1;
    int volume = 0;  // on the device, when it started

    bool is_sounding() const { return voice != NO_VOICE && !plat_channel_stopped(voice); }
};

std::array<channel_slot, MAX_CHANNELS> Digi_channels;

void advance_turn() {
    Digi_next_channel = (Digi_next_channel + 1) % Digi_max_channels;
}

void release(channel_slot& slot) {
    if (slot.voice != NO_VOICE)
        digi_sound_unlock(slot.loaded_sound);
    // Emptying the slot ensures that each lock is undone only once.
    slot = {};
}

channel_slot& claim_slot() {
    const auto is_loud = [](const channel_slot& slot) {
        return slot.is_sounding() && slot.volume > Digi_fx_volume;
    };
    // If all the slots are loud, the count ends the search after one full round, back where it
    // began, and that sound is cut off.
    for (int passed = 0; passed < Digi_max_channels && is_loud(Digi_channels[Digi_next_channel]);
         ++passed)
        advance_turn();

    channel_slot& slot = Digi_channels[Digi_next_channel];
    // Stopping comes before the release, so that the samples are not unlocked while they still
    // play.
    if (slot.is_sounding())
        plat_channel_stop(slot.voice);
    release(slot);
    return slot;
}

}  // namespace

int digi_channel_start(const sound_request& request) {
    const auto [loaded_sound, volume, pan, looping] = request;
    if (!Digi_initialised || Digi_fx_device < 1 || loaded_sound < 0)
        return NO_VOICE;
    channel_slot& slot = claim_slot();
    const int voice = plat_find_idle_channel();
    // The claimed slot stays empty and keeps its turn.
    if (voice == NO_IDLE_CHANNEL)
        return NO_VOICE;

    digi_sound_lock(loaded_sound);
    plat_channel_load(voice, Game_sounds[loaded_sound].samples, SAMPLE_RATE);
    plat_channel_pan_volume(voice, device_volume(volume), pan);
    plat_channel_play(voice, looping);

    // This must come before the slot is filled, or it would release the new entry too.
    digi_channel_release_voice(voice);  // a slot whose sound has ended may still name it
    slot = {voice, loaded_sound, device_volume(volume)};
    advance_turn();
    return voice;
}

void digi_channel_release_voice(int voice) {
    for (channel_slot& slot : Digi_channels) {
        if (slot.voice == voice)
            release(slot);
    }
}

// What is still sounding plays to its end.
void digi_channels_stop_all() {
    std::ranges::for_each(Digi_channels, release);
}
