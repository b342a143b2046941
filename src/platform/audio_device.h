// Sources and buffers, as OpenAL has them: all that the audio code needs of the sound library.
//
// Any thread may call these while the device is open. A failure shows in `audio_take_error`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

enum class AudioSource : uint32_t { NONE };
enum class AudioBuffer : uint32_t { NONE };

enum class AudioOpenResult { OPENED, NO_DEVICE, NO_CONTEXT };
enum class AudioError { NONE, INVALID_NAME, INVALID_ENUM, INVALID_VALUE, INVALID_OPERATION, OTHER };
enum class SampleFormat { MONO_8, MONO_16, STEREO_8, STEREO_16, STEREO_FLOAT };
enum class SourceState { INITIAL, PLAYING, PAUSED, STOPPED };

constexpr size_t bytes_per_frame(SampleFormat format) {
    switch (format) {
    case SampleFormat::MONO_8:
        return 1;
    case SampleFormat::MONO_16:
    case SampleFormat::STEREO_8:
        return 2;
    case SampleFormat::STEREO_16:
        return 4;
    case SampleFormat::STEREO_FLOAT:
        break;
    }
    return 8;
}

AudioOpenResult audio_device_open();
void audio_device_close();
bool audio_device_has_extension(const char* name);
AudioError audio_take_error();

AudioBuffer audio_buffer_create();
void audio_buffer_delete(AudioBuffer buffer);
int audio_buffer_size(AudioBuffer buffer);  // in bytes

// Neither works on a buffer that a source holds.
void audio_buffer_fill(AudioBuffer buffer, SampleFormat format, std::span<const std::byte> samples,
                       int rate);
void audio_buffer_set_loop_points(AudioBuffer buffer, int start, int end);

AudioSource audio_source_create();
void audio_source_delete(AudioSource source);

// Full gain, at the listener and without roll-off: from then on a position only sets the balance.
void audio_source_make_neutral(AudioSource source);

void audio_source_set_position(AudioSource source, float x, float y, float z);
void audio_source_set_gain(AudioSource source, float gain);
void audio_source_set_looping(AudioSource source, bool loop);
void audio_source_attach(AudioSource source, AudioBuffer buffer);  // NONE detaches
void audio_source_play(AudioSource source);  // from the start, unless it was paused
void audio_source_pause(AudioSource source);
void audio_source_stop(AudioSource source);
SourceState audio_source_state(AudioSource source);

void audio_source_queue(AudioSource source, AudioBuffer buffer);
int audio_source_queued(AudioSource source);
int audio_source_processed(AudioSource source);        // how many of the queued have been played
AudioBuffer audio_source_unqueue(AudioSource source);  // the oldest, which must have been played
