/*
 * Opens the sound device and runs a fixed set of sound-effect channels on it, each a source paired
 * with one buffer. Channel operations go through one lookup that yields null while the device is
 * closed or the number is out of range. A sound is loaded, given loop points and then played:
 * loading detaches the buffer so that it can be changed, and playing attaches it again. Starting
 * up raises the ready flag last, and shutting down lowers it before the sources and buffers go.
 */
#include "platform/audio.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "misc/bytes.h"
#include "misc/error.h"
#include "platform/audio_device.h"
#include "platform/audio_internal.h"
#include "platform/audio_movie.h"
#include "platform/audio_music.h"
#include "platform/music/redbook.h"

namespace {

struct Channel {
    AudioSource source;
    AudioBuffer buffer;
};

// Atomic because the threads that feed the music read it through `plat_audio_ready`.
std::atomic<bool> Audio_ready = false;
std::array<Channel, NUM_AUDIO_CHANNELS> Channels;

const Channel* find_channel(int channel) {
    return Audio_ready && index_in_range(channel, NUM_AUDIO_CHANNELS) ? &Channels[channel]
                                                                      : nullptr;
}

// False for any state when the lookup fails, so without a device a channel is neither playing nor
// stopped.
bool channel_is(int channel, SourceState state) {
    const Channel* found = find_channel(channel);
    return found && audio_source_state(found->source) == state;
}

void create_channels() {
    for (Channel& channel : Channels)
        channel.buffer = audio_buffer_create();
    plat_check_al_error("Creating buffers");
    for (Channel& channel : Channels)
        channel.source = audio_source_create();
    plat_check_al_error("Creating sources");
    for (const Channel& channel : Channels)
        audio_source_make_neutral(channel.source);
    plat_check_al_error("Init AL source");
}

void delete_channels() {
    for (const Channel& channel : Channels) {
        // The source goes first, because OpenAL refuses to delete a buffer that is still attached
        // to one.
        audio_source_delete(channel.source);
        audio_buffer_delete(channel.buffer);
    }
}

void note_missing_extensions() {
    if (!audio_device_has_extension("AL_EXT_FLOAT32"))
        std::printf("OpenAL implementation doesn't support floating point samples for HQ Music.\n");
    if (!audio_device_has_extension("AL_SOFT_loop_points"))
        std::printf(
            "OpenAL implementation doesn't support OpenAL soft loop points. "
            "Are you not using OpenAL soft?\n");
    plat_check_al_error("Checking exts");
}

const char* error_text(AudioError error) {
    switch (error) {
    case AudioError::INVALID_NAME:
        return "Invalid name\n";
    case AudioError::INVALID_ENUM:
        return "Invalid enum\n";
    case AudioError::INVALID_VALUE:
        return "Invalid value\n";
    case AudioError::INVALID_OPERATION:
        return "Invalid operation\n";
    default:
        return "";
    }
}

}  // namespace

bool plat_audio_ready() {
    return Audio_ready;
}

void plat_check_al_error(const char* what) {
    if (const AudioError error = audio_take_error(); error != AudioError::NONE)
        std::fprintf(stderr, "Error in context %s: %s", what, error_text(error));
}

// Calling it again while the device is open changes nothing and reports success. On failure the
// flag stays down, which turns the channel calls into no-ops.
int plat_init_audio() {
    if (Audio_ready)
        return 0;
    switch (audio_device_open()) {
    case AudioOpenResult::NO_DEVICE:
        warning("plat_init_audio: Cannot open OpenAL device\n");
        return 1;
    case AudioOpenResult::NO_CONTEXT:
        warning("plat_init_audio: Cannot create OpenAL context\n");
        return 1;
    case AudioOpenResult::OPENED:
        break;
    }
    create_channels();
    note_missing_extensions();
    Audio_ready = true;
    return 0;
}

// Sound is restarted around every movie, so nothing may keep a name from the old device.
void plat_shutdown_audio() {
    redbook_stop();
    // Only the first of repeated calls gets past the exchange. `plat_music_stream_open` tests the
    // flag under the music mutex, so no feed can create a stream after the close below. The
    // closing functions look at their own state and not at the flag, so they still work here.
    if (!Audio_ready.exchange(false))
        return;
    plat_music_stream_close(MusicFeed::MIDI);
    hq_music_stop_source();
    plat_movie_audio_close();
    delete_channels();
    audio_device_close();
}

void plat_channel_load(int channel, std::span<const uint8_t> samples, int rate) {
    const Channel* found = find_channel(channel);
    if (!found)
        return;
    // A source that is playing does not let go of its buffer.
    if (plat_channel_playing(channel))
        audio_source_stop(found->source);
    // Filling fails on a buffer that a source holds. It stays detached until `plat_channel_play`,
    // which leaves time to set loop points.
    audio_source_attach(found->source, AudioBuffer::NONE);
    audio_buffer_fill(found->buffer, SampleFormat::MONO_8, std::as_bytes(samples), rate);
    plat_check_al_error("Setting sound data");
    // Mono 8-bit sound has one byte per sample, so the size of the span is the loop end: 1000
    // bytes loop from 0 to 1000. An empty sound has no range to loop over.
    if (!samples.empty())
        plat_channel_loop_points(channel, 0, static_cast<int>(samples.size()));
}

void plat_channel_loop_points(int channel, int start, int end) {
    const Channel* found = find_channel(channel);
    if (!found)
        return;
    if (start == WHOLE_SOUND)
        start = 0;
    if (end == WHOLE_SOUND) {
        // The size is in bytes, which equals samples only because channels are always filled as
        // MONO_8.
        end = audio_buffer_size(found->buffer);
        plat_check_al_error("Getting buffer length");
    }
    audio_buffer_set_loop_points(found->buffer, start, end);
    plat_check_al_error("Setting loop points");
}

// The source moves along the half circle in front of the listener.
void plat_channel_pan(int channel, int pan) {
    const Channel* found = find_channel(channel);
    if (!found)
        return;
    // A pan of 0 gives (-1, 0, 0), hard left; 0x8000 gives a quarter turn and (0, 0, -1), straight
    // ahead; 0xFFFF ends just short of (1, 0, 0). The distance from the listener stays 1
    // throughout.
    const float angle = static_cast<float>(pan) / 65536.0f * std::numbers::pi_v<float>;
    audio_source_set_position(found->source, -std::cos(angle), 0.0f, -std::sin(angle));
    plat_check_al_error("Setting sound angle");
}

void plat_channel_volume(int channel, int volume) {
    const Channel* found = find_channel(channel);
    if (!found)
        return;
    // 0x8000 gives a gain of 1.0, and 0x4000 gives 0.5.
    audio_source_set_gain(found->source, static_cast<float>(volume) / CHANNEL_FULL_VOLUME);
    plat_check_al_error("Setting sound volume");
}

void plat_channel_pan_volume(int channel, int volume, int pan) {
    plat_channel_pan(channel, pan);
    plat_channel_volume(channel, volume);
}

void plat_channel_play(int channel, bool loop) {
    const Channel* found = find_channel(channel);
    if (!found)
        return;
    audio_source_attach(found->source, found->buffer);
    audio_source_set_looping(found->source, loop);
    audio_source_play(found->source);
    plat_check_al_error("Playing sound");
}

void plat_channel_stop(int channel) {
    const Channel* found = find_channel(channel);
    if (!found)
        return;
    audio_source_stop(found->source);
    plat_check_al_error("Stopping sound");
}

bool plat_channel_playing(int channel) {
    return channel_is(channel, SourceState::PLAYING);
}

bool plat_channel_stopped(int channel) {
    return channel_is(channel, SourceState::STOPPED);
}

// Without a device no channel counts as playing, so the answer is 0, and channel calls made with
// it do nothing.
int plat_find_idle_channel() {
    for (int channel = 0; channel < NUM_AUDIO_CHANNELS; channel++) {
        if (!plat_channel_playing(channel))
            return channel;
    }
    plat_check_al_error("Getting handle");
    return NO_IDLE_CHANNEL;
}
