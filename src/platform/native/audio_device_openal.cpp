/*
 * Implements the audio device interface on OpenAL, with one device and one context for the whole
 * program. The sources and buffers handed out are OpenAL names in typed wrappers, and the calls
 * act on the current context, so the device must be opened before the rest is used. Failures are
 * not returned by the single calls; OpenAL records them until the error is taken.
 */
#include <al.h>
#include <alc.h>
#include <alext.h>

#include <array>

#include "platform/audio_device.h"

namespace {

ALCdevice* Device = nullptr;
ALCcontext* Context = nullptr;

ALuint name_of(auto source_or_buffer) {
    return static_cast<ALuint>(source_or_buffer);
}

ALenum al_format(SampleFormat format) {
    switch (format) {
    case SampleFormat::MONO_8:
        return AL_FORMAT_MONO8;
    case SampleFormat::MONO_16:
        return AL_FORMAT_MONO16;
    case SampleFormat::STEREO_8:
        return AL_FORMAT_STEREO8;
    case SampleFormat::STEREO_16:
        return AL_FORMAT_STEREO16;
    case SampleFormat::STEREO_FLOAT:
        // Handled after the switch, so that the function returns a value on every path. The float
        // format comes from an OpenAL extension, not the core.
        break;
    }
    return AL_FORMAT_STEREO_FLOAT32;
}

int source_property(AudioSource source, ALenum property) {
    // OpenAL leaves this alone when the query fails, so a bad source reads as 0: nothing queued,
    // and a state that maps to INITIAL.
    ALint value = 0;
    alGetSourcei(name_of(source), property, &value);
    return value;
}

}  // namespace

AudioOpenResult audio_device_open() {
    Device = alcOpenDevice(nullptr);
    if (!Device)
        return AudioOpenResult::NO_DEVICE;
    Context = alcCreateContext(Device, nullptr);
    if (!Context) {
        alcCloseDevice(Device);
        return AudioOpenResult::NO_CONTEXT;
    }
    alcMakeContextCurrent(Context);
    return AudioOpenResult::OPENED;
}

void audio_device_close() {
    // A context must not be current when it is destroyed, and a device closes only once its
    // contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(Context);
    alcCloseDevice(Device);
}

bool audio_device_has_extension(const char* name) {
    return alIsExtensionPresent(name);
}

AudioError audio_take_error() {
    // Reading the error also clears it. To test one call, take any older error before it.
    switch (alGetError()) {
    case AL_NO_ERROR:
        return AudioError::NONE;
    case AL_INVALID_NAME:
        return AudioError::INVALID_NAME;
    case AL_INVALID_ENUM:
        return AudioError::INVALID_ENUM;
    case AL_INVALID_VALUE:
        return AudioError::INVALID_VALUE;
    case AL_INVALID_OPERATION:
        return AudioError::INVALID_OPERATION;
    default:
        return AudioError::OTHER;
    }
}

AudioBuffer audio_buffer_create() {
    // Stays 0 if no buffer can be made, which OpenAL treats as the null buffer.
    ALuint name = 0;
    alGenBuffers(1, &name);
    return AudioBuffer{name};
}

void audio_buffer_delete(AudioBuffer buffer) {
    const ALuint name = name_of(buffer);
    alDeleteBuffers(1, &name);
}

int audio_buffer_size(AudioBuffer buffer) {
    ALint size = 0;
    alGetBufferi(name_of(buffer), AL_SIZE, &size);
    return size;
}

void audio_buffer_fill(AudioBuffer buffer, SampleFormat format, std::span<const std::byte> samples,
                       int rate) {
    // The size is in bytes and the rate in frames a second. OpenAL copies the samples, so the
    // caller may free them afterwards.
    alBufferData(name_of(buffer), al_format(format), samples.data(),
                 static_cast<ALsizei>(samples.size()), rate);
}

void audio_buffer_set_loop_points(AudioBuffer buffer, int start, int end) {
    // Both are in sample frames, not bytes, and the end is exclusive. OpenAL refuses them while
    // the buffer is attached to a source.
    const std::array<ALint, 2> points = {start, end};
    alBufferiv(name_of(buffer), AL_LOOP_POINTS_SOFT, points.data());
}

AudioSource audio_source_create() {
    ALuint name = 0;
    alGenSources(1, &name);
    return AudioSource{name};
}

void audio_source_delete(AudioSource source) {
    const ALuint name = name_of(source);
    alDeleteSources(1, &name);
}

void audio_source_make_neutral(AudioSource source) {
    // No rolloff means distance does not lower the volume, and a zero direction means the source
    // sounds equally in all directions.
    alSourcef(name_of(source), AL_ROLLOFF_FACTOR, 0.0f);
    for (const ALenum vector : {AL_DIRECTION, AL_VELOCITY, AL_POSITION})
        alSource3f(name_of(source), vector, 0.0f, 0.0f, 0.0f);
    for (const ALenum factor : {AL_MAX_GAIN, AL_GAIN, AL_PITCH})
        alSourcef(name_of(source), factor, 1.0f);
}

void audio_source_set_position(AudioSource source, float x, float y, float z) {
    alSource3f(name_of(source), AL_POSITION, x, y, z);
}

void audio_source_set_gain(AudioSource source, float gain) {
    alSourcef(name_of(source), AL_GAIN, gain);
}

void audio_source_set_looping(AudioSource source, bool loop) {
    // While a source loops, none of its queued buffers count as processed, so a stream must not
    // loop.
    alSourcei(name_of(source), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void audio_source_attach(AudioSource source, AudioBuffer buffer) {
    // Fails while the source is playing or paused. Buffer 0 detaches whatever is there.
    alSourcei(name_of(source), AL_BUFFER, static_cast<ALint>(buffer));
}

void audio_source_play(AudioSource source) {
    // Resumes a paused source, but starts a playing one again from the beginning.
    alSourcePlay(name_of(source));
}

void audio_source_pause(AudioSource source) {
    alSourcePause(name_of(source));
}

void audio_source_stop(AudioSource source) {
    // Marks all queued buffers as processed, so that they can be unqueued.
    alSourceStop(name_of(source));
}

SourceState audio_source_state(AudioSource source) {
    switch (source_property(source, AL_SOURCE_STATE)) {
    case AL_PLAYING:
        return SourceState::PLAYING;
    case AL_PAUSED:
        return SourceState::PAUSED;
    // A stream that runs dry ends up here too, and queueing more does not restart it.
    case AL_STOPPED:
        return SourceState::STOPPED;
    default:
        return SourceState::INITIAL;
    }
}

void audio_source_queue(AudioSource source, AudioBuffer buffer) {
    const ALuint name = name_of(buffer);
    alSourceQueueBuffers(name_of(source), 1, &name);
}

int audio_source_queued(AudioSource source) {
    return source_property(source, AL_BUFFERS_QUEUED);
}

int audio_source_processed(AudioSource source) {
    return source_property(source, AL_BUFFERS_PROCESSED);
}

AudioBuffer audio_source_unqueue(AudioSource source) {
    // The oldest buffer comes off first, and only if it is processed; otherwise this stays 0.
    ALuint name = 0;
    alSourceUnqueueBuffers(name_of(source), 1, &name);
    return AudioBuffer{name};
}
