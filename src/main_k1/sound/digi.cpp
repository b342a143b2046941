// The loops that stay with an object or a place, and the rest of the sound layer.
#include "sound/digi.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "platform/audio.h"
#include "sound/channels.h"
#include "sound/listener.h"
#include "sound/sound_map.h"

namespace {

// The record of one loop. It stays in use while the loop is too far off to hear, with voice at
// NO_VOICE, so that follow_listener can start it again.
struct sound_object {
    bool used = false;
    int soundnum = -1;  // the loaded sound
    fix max_volume = 0, max_distance = 0;
    int objnum = -1, object_signature = 0;  // -1 when it belongs to a side
    int segnum = -1, sidenum = -1;
    vm_vector position{};
    heard_sound heard{};
    int voice = NO_VOICE;
};

std::array<sound_object, MAX_SOUND_OBJECTS> SoundObjects;
int Next_sound_signature;
int Sound_pauses;

// Taking the voice out of the rotation at once keeps later sounds from cutting the loop off. If no
// voice was to be had, the loop stays silent until its volume changes.
void digi_sound_object_start(sound_object& sound) {
    sound.voice = digi_channel_start({sound.soundnum, sound.heard.volume, sound.heard.pan, true});
    digi_channel_release_voice(sound.voice);
}

void silence(sound_object& sound) {
    // The voice is forgotten as it is stopped, so a second call does nothing.
    if (sound.voice != NO_VOICE)
        plat_channel_stop(std::exchange(sound.voice, NO_VOICE));
}

void free_sound_objects(auto chosen) {
    for (sound_object& sound : SoundObjects) {
        if (sound.used && chosen(sound)) {
            silence(sound);
            sound.used = false;
        }
    }
}

heard_sound listen_to(const sound_object& sound) {
    return sound_heard_by_viewer(sound.position, sound.segnum, sound.max_volume,
                                 sound.max_distance);
}

// An object number can be used again for a new object, so the signature must match too. Loops that
// belong to a side never count as lost.
bool has_lost_its_object(const sound_object& sound) {
    return sound.objnum >= 0 && (!object_exists(sound.objnum) ||
                                 Objects[sound.objnum].signature != sound.object_signature);
}

void follow_listener(sound_object& sound) {
    // Stores the new reading and keeps the old one, so that the device is touched only on a
    // change.
    const heard_sound before = std::exchange(sound.heard, listen_to(sound));
    if (sound.heard.volume != before.volume) {
        // A volume below 1 is the smallest step of a fix or less, so in effect zero: the voice is
        // given up but the record is kept.
        if (sound.heard.volume < 1)
            silence(sound);
        else if (sound.voice == NO_VOICE)
            digi_sound_object_start(sound);
        else
            plat_channel_volume(sound.voice, device_volume(sound.heard.volume));
    }
    if (sound.heard.pan != before.pan && sound.voice != NO_VOICE)
        plat_channel_pan(sound.voice, sound.heard.pan);
}

// Takes the record by value, completes it and copies it into a free slot. The answer is -1 when
// nothing is kept, and that includes a one-shot sound that did play.
int attach(int game_sound, bool looping, sound_object sound) {
    sound.soundnum = digi_map_sound(game_sound);
    if (sound.soundnum < 0 || sound.max_volume < 0)
        return -1;
    sound.heard = listen_to(sound);
    // A one-shot sound is placed once, from where the listener is now, and does not follow its
    // source.
    if (!looping) {
        digi_play_sound_panned(game_sound, sound.heard.pan, sound.heard.volume);
        return -1;
    }

    const auto slot = std::ranges::find(SoundObjects, false, &sound_object::used);
    if (slot == SoundObjects.end())
        return -1;
    *slot = sound;
    slot->used = true;
    digi_sound_object_start(*slot);
    // The mask keeps the signature between 0 and 32767: after 32767 comes 0 again, never a
    // negative number that would look like a failure.
    return Next_sound_signature++ & INT16_MAX;
}

}  // namespace

// This game lets the earlier one play on.
void digi_play_sound_2d_single(int sound, fix volume) {
    digi_play_sound_2d(sound, volume);
}

int digi_attach_to_object_range(int sound, int objnum, bool looping, fix max_volume,
                                fix max_distance) {
    if (objnum < 0 || objnum > Highest_object_index)
        return -1;
    const object& source = Objects[objnum];
    return attach(sound, looping,
                  {.max_volume = max_volume,
                   .max_distance = max_distance,
                   .objnum = objnum,
                   .object_signature = source.signature,
                   .segnum = source.segnum,
                   .position = source.pos});
}

// objnum keeps its default of -1, which marks the loop as belonging to a side.
int digi_attach_to_position_ex(int sound, int segnum, int sidenum, const vm_vector& pos,
                               bool looping, fix max_volume, fix max_distance) {
    if (!segment_exists(segnum))
        return -1;
    return attach(sound, looping,
                  {.max_volume = max_volume,
                   .max_distance = max_distance,
                   .segnum = segnum,
                   .sidenum = sidenum,
                   .position = pos});
}

// The test for 0 or more matters when objnum is -1, which would otherwise match the loops of all
// sides.
void digi_unlink_object_sounds(int objnum) {
    free_sound_objects(
        [=](const sound_object& sound) { return sound.objnum >= 0 && sound.objnum == objnum; });
}

void digi_unlink_side_sounds(int segnum, int sidenum, int game_sound) {
    // The records hold loaded sounds, so the game's number is mapped before it is compared.
    const int soundnum = digi_map_sound(game_sound);
    free_sound_objects([=](const sound_object& sound) {
        return sound.objnum < 0 && sound.segnum == segnum && sound.sidenum == sidenum &&
               sound.soundnum == soundnum;
    });
}

// Loops whose object is gone are freed first, so that the positions below are read only from
// objects that exist. Loops on sides keep their position but are still heard anew, since the
// listener moves.
void digi_update_attached() {
    free_sound_objects(has_lost_its_object);
    for (sound_object& sound : SoundObjects) {
        if (!sound.used)
            continue;
        if (sound.objnum >= 0) {
            sound.position = Objects[sound.objnum].pos;
            sound.segnum = Objects[sound.objnum].segnum;
        }
        follow_listener(sound);
    }
}

// Pauses are counted, and only the first one has voices to silence. The records stay in use.
void digi_pause_effects() {
    if (Sound_pauses++ == 0)
        std::ranges::for_each(SoundObjects, silence);
}

// A loop comes back when its volume next changes.
void digi_resume_effects() {
    // A resume without a pause leaves the count at 0, so that the next pause still silences the
    // loops.
    Sound_pauses = std::max(Sound_pauses - 1, 0);
}

void digi_level_reset() {
    // The slots do not know the voices of loops, which left the rotation when they started, so
    // those are stopped separately.
    digi_channels_stop_all();
    free_sound_objects([](const sound_object&) { return true; });
}

void digi_stop_everything() {
    digi_music_stop();
    free_sound_objects([](const sound_object&) { return true; });
}
