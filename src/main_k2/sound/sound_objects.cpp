/*
 * Keeps loops that are tied to an object or a place in the mine, and lets them hold a channel only
 * while the viewer can hear them. attach fills a slot in SoundObjects. From then on
 * digi_update_attached moves object sounds along with their objects, frees those whose object is
 * gone, and has follow_listener start, adjust or silence the rest. A slot's index goes to its
 * channel as the owner, so that a channel lost for whatever reason is reported back through
 * sound_object_lost_channel.
 */
#include "sound/sound_objects.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "demo/record.h"
#include "sound/background.h"
#include "sound/channels.h"
#include "sound/digi.h"
#include "sound/listener.h"
#include "sound/sound_map.h"
#include "world/object.h"

namespace {

constexpr int SOF_USED = 0x01;
constexpr int SOF_LINK_TO_OBJ = 0x04;
constexpr int SOF_LINK_TO_POS = 0x08;
constexpr int SOF_PLAY_FOREVER = 0x10;
constexpr int SOF_DEFERRED = 0x20;  // made with the level: it may not crowd out the sounds of play

// Flags of 0 mark a free slot; the other fields may then hold old values, which is why each search
// tests a flag first. The defaults of volume 0 and channel -1 make a new sound start as soon as it
// is heard.
struct sound_object {
    int signature = 0;
    int flags = 0;
    fix max_volume = 0, max_distance = 0;
    fix volume = 0, pan = 0;
    int channel = -1;
    int soundnum = -1;  // the loaded sound
    int loop_start = WHOLE_SOUND, loop_end = WHOLE_SOUND;

    // An object's place is taken again every frame.
    int objnum = -1, object_signature = 0;
    int segnum = -1, sidenum = -1;
    vm_vector position{};

    bool is(int flag) const { return (flags & flag) != 0; }
};

std::array<sound_object, MAX_SOUND_OBJECTS> SoundObjects;
// Goes up when a channel is obtained and down when it is reported lost, and in no other place, so
// that it matches the channels held.
int Num_sound_objects_playing;
int Next_sound_signature;
bool Demo_knows_object_sounds;

heard_sound heard_by_viewer(const sound_object& sound) {
    return sound_heard_by_viewer(sound.position, sound.segnum, sound.max_volume,
                                 sound.max_distance);
}

// Stopping the channel leads back to sound_object_lost_channel, which resets the channel and the
// count; neither is done here.
void free_sound_object(sound_object& sound) {
    digi_channel_stop(sound.channel);
    sound.flags = 0;
}

// A loop gives up only its channel and keeps its slot, so that it can start again when the viewer
// comes back within earshot.
void silence(sound_object& sound) {
    if (sound.is(SOF_PLAY_FOREVER))
        digi_channel_stop(sound.channel);
    else
        free_sound_object(sound);
}

void digi_sound_object_start(sound_object& sound) {
    if (sound.volume < 1 || Digi_sounds_held)
        return;
    // Sounds made with the level may start only while fewer than a quarter of the channels are
    // held by sound objects: with 16 channels, while fewer than 4 are. The minimum of 1 lets one
    // start even when there are fewer than four channels.
    if (sound.is(SOF_DEFERRED) && Num_sound_objects_playing >= std::max(1, Digi_max_channels / 4))
        return;

    // The position in the array becomes the channel's owner number. Being 0 or more, it also makes
    // the channel persistent.
    const int index = static_cast<int>(&sound - SoundObjects.data());
    sound.channel =
        digi_channel_start({sound.soundnum, sound.volume, sound.pan, sound.is(SOF_PLAY_FOREVER),
                            sound.loop_start, sound.loop_end, index});
    if (sound.channel >= 0)
        ++Num_sound_objects_playing;
}

void follow_listener(sound_object& sound) {
    const heard_sound heard = heard_by_viewer(sound);
    // Compared before the new values are stored. A sound that failed to get a channel has stored
    // its volume all the same, so it tries again only when the volume next changes.
    const bool volume_changed = heard.volume != sound.volume;
    const bool pan_changed = heard.pan != sound.pan;
    sound.volume = heard.volume;
    sound.pan = heard.pan;

    if (volume_changed) {
        if (sound.volume < 1)
            silence(sound);
        else if (sound.channel < 0)
            digi_sound_object_start(sound);
        else
            digi_channel_set_volume(sound.channel, sound.volume);
    }
    // Comes after the volume step, which may have dropped the channel; a channel of -1 is ignored.
    if (pan_changed)
        digi_channel_set_pan(sound.channel, sound.pan);
}

// False when the object is gone. A demo gives its objects other slots in every frame.
bool follow_object(sound_object& sound) {
    if (demo_is_playing())
        sound.objnum = newdemo_object_by_signature(sound.object_signature);
    // The signature tells the object from a later one that has been given the same slot.
    if (!object_exists(sound.objnum) || Objects[sound.objnum].signature != sound.object_signature)
        return false;
    sound.position = Objects[sound.objnum].pos;
    sound.segnum = Objects[sound.objnum].segnum;
    return true;
}

bool has_ended(const sound_object& sound) {
    return !sound.is(SOF_PLAY_FOREVER) && sound.channel >= 0 &&
           !digi_channel_is_playing(sound.channel);
}

void record_sound_on(int game_sound, const sound_object& sound) {
    newdemo_write_object_sound_on(game_sound, sound.objnum, sound.max_volume, sound.max_distance,
                                  sound.loop_start, sound.loop_end);
}

// A recording that starts in the middle of a level needs the loops that are already running.
void tell_new_demo_of_object_sounds() {
    // Returns without touching the flag, so that a recording which is suspended and then continued
    // does not get the same loops twice.
    if (Demo_state == DEMO_STATE_SUSPENDED)
        return;
    if (demo_is_recording() && !Demo_knows_object_sounds) {
        for (const sound_object& sound : SoundObjects) {
            // The demo stores game sound numbers, while the slot holds the loaded one, so it is
            // mapped back. Sounds tied to a place are not written.
            if (sound.is(SOF_LINK_TO_OBJ) && sound.is(SOF_PLAY_FOREVER))
                record_sound_on(digi_unmap_sound(sound.soundnum), sound);
        }
    }
    Demo_knows_object_sounds = demo_is_recording();
}

// A sound that does not loop is played from where it is now, and needs no record.
int attach(int game_sound, bool looping, sound_object sound) {
    sound.soundnum = digi_map_sound(game_sound);
    if (sound.soundnum < 0 || sound.max_volume < 0)
        return -1;
    if (!looping) {
        const heard_sound heard = heard_by_viewer(sound);
        digi_play_sound_panned(game_sound, heard.pan, heard.volume);
        return -1;
    }

    if (sound.is(SOF_LINK_TO_OBJ))
        record_sound_on(game_sound, sound);
    const auto slot = std::ranges::find(SoundObjects, 0, &sound_object::flags);
    if (slot == SoundObjects.end())
        return -1;

    *slot = sound;
    // Masked to 15 bits, so signatures run from 0 to 32767 and then start again at 0.
    slot->signature = Next_sound_signature++ & INT16_MAX;
    slot->flags |= SOF_USED | SOF_PLAY_FOREVER;
    // While sounds are held the slot is only marked, and a later digi_update_attached starts it
    // under the limit for deferred sounds.
    if (Digi_sounds_held)
        slot->flags |= SOF_DEFERRED;
    else
        follow_listener(*slot);
    return slot->signature;
}

}  // namespace

int digi_attach_to_object_ex(int sound, int objnum, bool looping, fix max_volume, fix max_distance,
                             int loop_start, int loop_end) {
    if (objnum < 0 || objnum > Highest_object_index)
        return -1;
    const object& source = Objects[objnum];
    // The signature is taken along with the slot number, so that follow_object can tell when this
    // object has gone.
    return attach(sound, looping,
                  {.flags = SOF_LINK_TO_OBJ,
                   .max_volume = max_volume,
                   .max_distance = max_distance,
                   .loop_start = loop_start,
                   .loop_end = loop_end,
                   .objnum = objnum,
                   .object_signature = source.signature,
                   .segnum = source.segnum,
                   .position = source.pos});
}

int digi_attach_to_object_range(int sound, int objnum, bool looping, fix max_volume,
                                fix max_distance) {
    return digi_attach_to_object_ex(sound, objnum, looping, max_volume, max_distance, WHOLE_SOUND,
                                    WHOLE_SOUND);
}

int digi_attach_to_position_ex(int sound, int segnum, int sidenum, const vm_vector& pos,
                               bool looping, fix max_volume, fix max_distance) {
    if (!segment_exists(segnum))
        return -1;
    return attach(sound, looping,
                  {.flags = SOF_LINK_TO_POS,
                   .max_volume = max_volume,
                   .max_distance = max_distance,
                   .segnum = segnum,
                   .sidenum = sidenum,
                   .position = pos});
}

void digi_unlink_object_sounds(int objnum) {
    newdemo_write_object_sound_off(objnum);
    // Goes through the whole array, since one object may have several loops.
    for (sound_object& sound : SoundObjects) {
        if (sound.is(SOF_LINK_TO_OBJ) && sound.objnum == objnum)
            free_sound_object(sound);
    }
}

void digi_unlink_side_sounds(int segnum, int sidenum, int game_sound) {
    const int soundnum = digi_map_sound(game_sound);
    for (sound_object& sound : SoundObjects) {
        // SOUND_NONE stands for any sound on that side; otherwise only the given one is ended.
        if (sound.is(SOF_LINK_TO_POS) && sound.segnum == segnum && sound.sidenum == sidenum &&
            (game_sound == SOUND_NONE || sound.soundnum == soundnum))
            free_sound_object(sound);
    }
}

void digi_update_attached() {
    // Runs before the slots are followed, so a new recording also learns of loops that are out of
    // earshot and hold no channel.
    tell_new_demo_of_object_sounds();
    digi_queue_process();
    for (sound_object& sound : SoundObjects) {
        if (!sound.is(SOF_USED))
            continue;
        // The object's place is refreshed inside this test, so follow_listener below works with
        // the current position.
        if (has_ended(sound) || (sound.is(SOF_LINK_TO_OBJ) && !follow_object(sound)))
            free_sound_object(sound);
        else
            follow_listener(sound);
    }
}

void sound_objects_pause() {
    // Loops keep their slots here. With the volume at 0, the next digi_update_attached sees a
    // change for each one that can be heard and starts it again.
    for (sound_object& sound : SoundObjects) {
        if (sound.channel >= 0)
            silence(sound);
        sound.volume = 0;  // only a change of volume starts a sound
    }
}

void sound_objects_clear() {
    for (sound_object& sound : SoundObjects)
        free_sound_object(sound);
}

// Called by the channel layer when it detaches an owner. It must not stop the channel itself,
// because a detached sound may play on.
void sound_object_lost_channel(int index) {
    SoundObjects[index].channel = -1;
    --Num_sound_objects_playing;
}
