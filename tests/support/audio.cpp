/*
 * Imitates a sound device on the virtual clock, with one lasting Device that holds sources,
 * buffers and records. Nothing advances in the background: looking up a source by name first
 * brings it up to the present time, so buffers that have run out count as processed before a call
 * reads or changes the source. Starting a source that does not stream adds to the sounds or songs,
 * and queueing adds a block; closing the device leaves these records alone. A refused call leaves
 * an error to be taken and raises the fault count.
 */
#include "support/audio.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/audio.h"
#include "support/clock.h"

namespace {

struct Buffer {
    std::span<const uint8_t> samples;
    SampleFormat format = SampleFormat::MONO_8;
    // Not zero even before the buffer is filled, because length_us() divides by it.
    int rate = 1;
    int loop_start = 0;
    int loop_end = 0;
    // Counts queue entries, not sources. While it is above zero the buffer can be neither filled,
    // given loop points nor deleted.
    int holders = 0;

    // Multiplies before dividing by the rate to keep fractions of a second: 5512 frames at 11025
    // give 499954, where dividing first would give 0.
    uint64_t length_us() const { return samples.size() / bytes_per_frame(format) * 1000000 / rate; }
};

struct Source {
    int channel = -1;
    SourceState state = SourceState::INITIAL;
    float gain = 1;
    int pan = CHANNEL_PAN_CENTER;
    bool loop = false;
    bool streaming = false;
    std::deque<AudioBuffer> queue;
    // Buffers at the front of the queue that are done with. While the source plays,
    // queue[processed] is the one being heard.
    size_t processed = 0;
    uint64_t buffer_started_us = 0;
    uint64_t paused_us = 0;
};

struct Device {
    AudioOpenResult open_result = AudioOpenResult::OPENED;
    AudioError error = AudioError::NONE;
    int faults = 0;
    uint32_t last_name = 0;
    std::map<AudioSource, Source> sources;
    std::map<AudioBuffer, Buffer> buffers;

    // Buffers and records hold spans into these strings. Set nodes stay in place when others are
    // added and none is erased here, so the spans remain valid.
    std::set<std::string, std::less<>>
        distinct_samples;  // a sound is kept once, however often played
    std::vector<test::Sound> sounds;
    std::vector<test::Sound> songs;
    std::vector<test::Sound> blocks;
};

// Never destroyed, because exit routines still use it.
Device& device() {
    static Device& the_device = *new Device;
    return the_device;
}

// Hands the condition back, so that a caller can test and leave in one step. A later error
// replaces one not yet taken.
bool refuse_if(bool wrong, AudioError error) {
    if (wrong) {
        device().error = error;
        device().faults++;
    }
    return wrong;
}

// An unknown name is a fault, but the caller still gets an item to work on. The dummy is reset at
// each miss, so what was written to it does not show up at the next one.
template <typename Name, typename Item>
Item& look_up(std::map<Name, Item>& items, Name name) {
    static Item& dummy = *new Item;
    const auto found = items.find(name);
    return refuse_if(found == items.end(), AudioError::INVALID_NAME) ? dummy = {} : found->second;
}

Buffer& buffer_named(AudioBuffer name) {
    return look_up(device().buffers, name);
}

// Marks the whole queue as processed, so even buffers that were never heard can be unqueued.
void stop(Source& source) {
    source.state = SourceState::STOPPED;
    source.processed = source.queue.size();
}

// Steps over every buffer that has run out. With two buffers of 1 s started at 0, a look at 1.5 s
// finds processed at 1 and the second buffer started at 1 s; a look at 2 s stops the source. A
// looping source stays on its buffer.
Source& played_until_now(Source& source) {
    while (source.state == SourceState::PLAYING && !source.loop) {
        const uint64_t length_us = buffer_named(source.queue[source.processed]).length_us();
        if (test::clock_us() < source.buffer_started_us + length_us)
            break;
        // Adds the length instead of taking the present time, so the next buffer follows without a
        // gap however late this look comes.
        source.buffer_started_us += length_us;
        if (++source.processed == source.queue.size())
            stop(source);
    }
    return source;
}

Source& source_named(AudioSource name) {
    return played_until_now(look_up(device().sources, name));
}

void hold(Source& source, AudioBuffer buffer) {
    buffer_named(buffer).holders++;
    source.queue.push_back(buffer);
    // A buffer added to a stopped source counts as processed at once, until a play starts the
    // queue again from its front.
    if (source.state == SourceState::STOPPED)
        stop(source);
}

void release_all(Source& source) {
    for (const AudioBuffer buffer : std::exchange(source.queue, {}))
        buffer_named(buffer).holders--;
    source.processed = 0;
}

// Copies the samples unless equal bytes are already kept, so the caller may reuse its memory
// afterwards.
std::span<const uint8_t> keep(std::span<const std::byte> samples) {
    const std::string_view bytes(reinterpret_cast<const char*>(samples.data()), samples.size());
    auto kept = device().distinct_samples.find(bytes);
    if (kept == device().distinct_samples.end())
        kept = device().distinct_samples.emplace(bytes).first;
    return {reinterpret_cast<const uint8_t*>(kept->data()), kept->size()};
}

test::Sound describe(const Source& source, AudioBuffer name, uint64_t time_us) {
    const Buffer& buffer = buffer_named(name);
    return {.time_us = time_us,
            .samples = buffer.samples,
            .format = buffer.format,
            .rate = buffer.rate,
            .channel = source.channel,
            .volume = static_cast<int>(std::lround(source.gain * CHANNEL_FULL_VOLUME)),
            .pan = source.pan,
            .loop = source.loop,
            .loop_start = buffer.loop_start,
            .loop_end = buffer.loop_end};
}

// Brings each source up to date before testing its state, or a sound that has run out would still
// be listed. With -1 it gathers all the sources that are no channels.
std::vector<test::Sound> playing_on(int channel) {
    std::vector<test::Sound> playing;
    for (auto& [name, source] : device().sources) {
        if (source.channel == channel && played_until_now(source).state == SourceState::PLAYING)
            playing.push_back(
                describe(source, source.queue[source.processed], source.buffer_started_us));
    }
    return playing;
}

}  // namespace

namespace test {

const std::vector<Sound>& sounds_played() {
    return device().sounds;
}

const std::vector<Sound>& ogg_songs_played() {
    return device().songs;
}

const std::vector<Sound>& blocks_streamed() {
    return device().blocks;
}

// Clears only the records. Sources go on playing, and the kept samples stay because buffers still
// point to them.
void forget_sounds() {
    device().sounds.clear();
    device().songs.clear();
    device().blocks.clear();
}

std::optional<Sound> sound_on_channel(int channel) {
    const std::vector<Sound> playing = playing_on(channel);
    return playing.empty() ? std::nullopt : std::optional(playing.front());
}

std::vector<Sound> music_and_movies_playing() {
    return playing_on(-1);
}

void set_audio_open_result(AudioOpenResult result) {
    device().open_result = result;
}

int audio_faults() {
    return device().faults;
}

}  // namespace test

AudioOpenResult audio_device_open() {
    return device().open_result;
}

void audio_device_close() {
    // Must come before the maps are cleared: each source or buffer still there is one fault.
    device().faults += static_cast<int>(device().sources.size() + device().buffers.size());
    device().sources.clear();
    device().buffers.clear();
}

bool audio_device_has_extension(const char*) {
    return true;
}

AudioError audio_take_error() {
    return std::exchange(device().error, AudioError::NONE);
}

AudioBuffer audio_buffer_create() {
    // Buffers and sources share this counter, and deleting does not turn it back, so a stale name
    // is not mistaken for a newer item.
    return device().buffers.emplace(AudioBuffer{++device().last_name}, Buffer{}).first->first;
}

void audio_buffer_delete(AudioBuffer buffer) {
    if (!refuse_if(buffer_named(buffer).holders > 0, AudioError::INVALID_OPERATION))
        device().buffers.erase(buffer);
}

int audio_buffer_size(AudioBuffer buffer) {
    return static_cast<int>(buffer_named(buffer).samples.size());
}

void audio_buffer_fill(AudioBuffer name, SampleFormat format, std::span<const std::byte> samples,
                       int rate) {
    Buffer& buffer = buffer_named(name);
    const size_t frame_size = bytes_per_frame(format);
    if (refuse_if(buffer.holders > 0, AudioError::INVALID_OPERATION) ||
        refuse_if(rate < 1 || samples.size() % frame_size != 0, AudioError::INVALID_VALUE))
        return;
    // Loops over the whole buffer until told otherwise: 1000 bytes in frames of 2 give the points
    // 0 and 500. The holders fall back to 0, which they already were to get here.
    buffer = {keep(samples), format, rate, 0, static_cast<int>(samples.size() / frame_size)};
}

void audio_buffer_set_loop_points(AudioBuffer name, int start, int end) {
    Buffer& buffer = buffer_named(name);
    if (refuse_if(buffer.holders > 0, AudioError::INVALID_OPERATION) ||
        refuse_if(start < 0 || start >= end || end > std::ssize(buffer.samples),
                  AudioError::INVALID_VALUE))
        return;
    buffer.loop_start = start;
    buffer.loop_end = end;
}

// The first sources of a device are the channels.
AudioSource audio_source_create() {
    // Counted before the new source is added, so the first one gets channel 0.
    const int count = static_cast<int>(device().sources.size());
    const AudioSource name{++device().last_name};
    device().sources[name].channel = count < NUM_AUDIO_CHANNELS ? count : -1;
    return name;
}

void audio_source_delete(AudioSource source) {
    // Without this the buffers would keep their holders and could no longer be deleted.
    release_all(source_named(source));
    device().sources.erase(source);
}

void audio_source_make_neutral(AudioSource) {}

void audio_source_set_position(AudioSource source, float x, float, float z) {
    // Turns the direction into a pan from 0 to 0x10000: x = -1, z = 0 gives 0; x = 0, z = -1 gives
    // 0x8000; x = 1, z = 0 gives 0x10000. Front and back count the same.
    const double angle = std::atan2(std::abs(z), -x);
    source_named(source).pan = static_cast<int>(std::lround(angle / std::numbers::pi * 0x10000));
}

void audio_source_set_gain(AudioSource source, float gain) {
    if (!refuse_if(gain < 0, AudioError::INVALID_VALUE))
        source_named(source).gain = gain;
}

void audio_source_set_looping(AudioSource source, bool loop) {
    source_named(source).loop = loop;
}

// Replaces the whole queue, and with NONE just empties it. A playing or paused source must be
// stopped first.
void audio_source_attach(AudioSource name, AudioBuffer buffer) {
    Source& source = source_named(name);
    if (refuse_if(source.state == SourceState::PLAYING || source.state == SourceState::PAUSED,
                  AudioError::INVALID_OPERATION))
        return;
    release_all(source);
    if (buffer != AudioBuffer::NONE)
        hold(source, buffer);
}

void audio_source_play(AudioSource name) {
    Source& source = source_named(name);
    if (source.queue.empty())
        return stop(source);
    if (std::exchange(source.state, SourceState::PLAYING) == SourceState::PAUSED) {
        // Moves the start by the length of the pause. Started at 0, paused at 300 and resumed at
        // 1000, the buffer now starts at 700 and has still played 300. Resuming adds no record.
        source.buffer_started_us += test::clock_us() - source.paused_us;
        return;
    }
    // Playing a source that already plays starts it again from the front of the queue, and is
    // recorded again.
    source.processed = 0;
    source.buffer_started_us = test::clock_us();
    if (!source.streaming) {
        auto& record = source.channel >= 0 ? device().sounds : device().songs;
        record.push_back(describe(source, source.queue.front(), test::clock_us()));
    }
}

void audio_source_pause(AudioSource name) {
    Source& source = source_named(name);
    if (source.state == SourceState::PLAYING) {
        source.state = SourceState::PAUSED;
        source.paused_us = test::clock_us();
    }
}

void audio_source_stop(AudioSource name) {
    // A source that was never played stays INITIAL.
    if (Source& source = source_named(name); source.state != SourceState::INITIAL)
        stop(source);
}

SourceState audio_source_state(AudioSource source) {
    return source_named(source).state;
}

void audio_source_queue(AudioSource name, AudioBuffer buffer) {
    Source& source = source_named(name);
    // Keeps audio_source_play() from recording the source as a song or sound as well, since each
    // block is recorded here.
    source.streaming = true;
    hold(source, buffer);
    device().blocks.push_back(describe(source, buffer, test::clock_us()));
}

int audio_source_queued(AudioSource source) {
    return static_cast<int>(source_named(source).queue.size());
}

int audio_source_processed(AudioSource source) {
    return static_cast<int>(source_named(source).processed);
}

AudioBuffer audio_source_unqueue(AudioSource name) {
    Source& source = source_named(name);
    if (refuse_if(source.processed == 0, AudioError::INVALID_VALUE))
        return AudioBuffer::NONE;
    const AudioBuffer buffer = source.queue.front();
    source.queue.pop_front();
    // Falls together with the queue's length, so queue[processed] is still the same buffer and
    // playing is not disturbed.
    source.processed--;
    buffer_named(buffer).holders--;
    return buffer;
}
