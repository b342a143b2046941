// The sound device: it plays by the virtual clock, and keeps a record of all that it was given.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio_device.h"

namespace test {

struct Sound {
    uint64_t time_us;                  // when it was started or queued
    std::span<const uint8_t> samples;  // valid for the rest of the test
    SampleFormat format;
    int rate;
    int channel;  // -1 for music and movies
    int volume;   // 0x8000 is full
    int pan;      // 0x8000 is the centre
    bool loop;
    int loop_start;
    int loop_end;
};

// Each in the order of time.
const std::vector<Sound>& sounds_played();
const std::vector<Sound>& ogg_songs_played();
const std::vector<Sound>& blocks_streamed();  // of MIDI songs, CD tracks and movies
void forget_sounds();

// What a channel is playing, with its volume and pan of this moment.
std::optional<Sound> sound_on_channel(int channel);

// The same for the sources that are no channels.
std::vector<Sound> music_and_movies_playing();

// What opening the device answers from now on.
void set_audio_open_result(AudioOpenResult result);

// The calls that a real device would have refused, and what was not deleted before it closed.
int audio_faults();

}  // namespace test
