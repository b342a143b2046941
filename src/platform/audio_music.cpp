/*
 * Plays music in two independent ways, a stream fed piece by piece and a whole song in a single
 * buffer, each with its own source but under one volume. The stream's buffers circulate: queueing
 * takes one from the free stack, fills it and hands it to the source, and reclaiming puts the
 * played ones back. Feeds run on threads of their own, so the stream functions take the mutex, and
 * each step of a feed's round checks that the feed still owns the stream. The song has no lock, as
 * it is left to the main thread.
 */
#include "platform/audio_music.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <optional>

#include "platform/audio_device.h"
#include "platform/audio_internal.h"

namespace {

constexpr int NUM_STREAM_BUFFERS = 4;
constexpr float FULL_VOLUME = 127.0f;

struct Stream {
    MusicFeed feed;
    AudioSource source = AudioSource::NONE;
    std::array<AudioBuffer, NUM_STREAM_BUFFERS> buffers{};
    std::array<AudioBuffer, NUM_STREAM_BUFFERS> free_stack{};  // the others are queued
    // Entries below this index are free. With 4 free, queueing takes entry 3 and leaves 3;
    // reclaiming writes entry 3 and returns to 4.
    int num_free = 0;
    // Tells a planned start from a restart after the queue ran dry.
    bool started = false;
};

struct WholeSong {
    AudioSource source;
    AudioBuffer buffer;
};

std::mutex Music_mutex;  // guards the next three
std::optional<Stream> Music_stream;
std::array<int, 2> Feed_rates{};
int Music_volume = 0;

std::optional<WholeSong> Hq_song;

// A volume of 127 gives 1.0. Stream code calls this under the mutex; `hq_music_start_source` does
// without, as it shares the main thread with the only writer of the volume.
float music_gain() {
    return static_cast<float>(Music_volume) / FULL_VOLUME;
}

// Rates are kept outside the stream, so a feed can set its own before it owns one.
int& rate_of(MusicFeed feed) {
    return Feed_rates[static_cast<size_t>(feed)];
}

// The caller must hold the mutex, and go on holding it while it uses the stream.
bool owns_stream(MusicFeed feed) {
    return Music_stream && Music_stream->feed == feed;
}

AudioSource create_music_source() {
    const AudioSource source = audio_source_create();
    audio_source_make_neutral(source);
    audio_source_set_gain(source, music_gain());
    return source;
}

void create_stream(MusicFeed feed) {
    Stream& stream = Music_stream.emplace(Stream{feed, create_music_source()});
    plat_check_al_error("Creating music source");
    for (AudioBuffer& buffer : stream.buffers)
        buffer = audio_buffer_create();
    stream.free_stack = stream.buffers;
    stream.num_free = NUM_STREAM_BUFFERS;
    plat_check_al_error("Creating source");
}

// This cannot overfill the stack, because only buffers taken from it are ever queued.
void reclaim_buffers(Stream& stream) {
    for (int played = audio_source_processed(stream.source); played > 0; played--)
        stream.free_stack[stream.num_free++] = audio_source_unqueue(stream.source);
    plat_check_al_error("Unqueueing music buffers");
}

void destroy_stream() {
    Stream& stream = *Music_stream;
    // Stopping marks the whole queue as played, so the reclaim can empty it. Then the source can
    // go, and after it all the buffers.
    audio_source_stop(stream.source);
    reclaim_buffers(stream);
    audio_source_delete(stream.source);
    plat_check_al_error("Destroying music source");
    for (const AudioBuffer buffer : stream.buffers)
        audio_buffer_delete(buffer);
    plat_check_al_error("Destroying lingering buffers");
    Music_stream.reset();
    plat_check_al_error("Destroying source");
}

bool stream_is_playing() {
    return audio_source_state(Music_stream->source) == SourceState::PLAYING;
}

}  // namespace

void plat_music_stream_open(MusicFeed feed) {
    const std::scoped_lock lock(Music_mutex);
    if (!plat_audio_ready())
        return;
    // The CD gets a new stream even if it already had one. MIDI leaves an open stream as it is,
    // whether its own or the CD's.
    if (Music_stream && feed == MusicFeed::CD)
        destroy_stream();
    if (!Music_stream)
        create_stream(feed);
}

void plat_music_stream_close(MusicFeed feed) {
    const std::scoped_lock lock(Music_mutex);
    if (owns_stream(feed))
        destroy_stream();
}

void plat_music_stream_set_rate(MusicFeed feed, int rate) {
    const std::scoped_lock lock(Music_mutex);
    rate_of(feed) = rate;
}

void plat_music_stream_reclaim(MusicFeed feed) {
    const std::scoped_lock lock(Music_mutex);
    if (owns_stream(feed))
        reclaim_buffers(*Music_stream);
}

bool plat_music_stream_has_room(MusicFeed feed) {
    const std::scoped_lock lock(Music_mutex);
    return owns_stream(feed) && Music_stream->num_free > 0;
}

void plat_music_stream_queue(MusicFeed feed, std::span<const int16_t> samples) {
    const std::scoped_lock lock(Music_mutex);
    // Tests again what `plat_music_stream_has_room` told the caller, since the CD may have taken
    // the stream between the two calls.
    if (!owns_stream(feed) || Music_stream->num_free == 0)
        return;
    const AudioBuffer buffer = Music_stream->free_stack[--Music_stream->num_free];
    audio_buffer_fill(buffer, SampleFormat::STEREO_16, std::as_bytes(samples), rate_of(feed));
    audio_source_queue(Music_stream->source, buffer);
    plat_check_al_error("Queueing music buffers");
}

void plat_music_stream_keep_playing(MusicFeed feed) {
    const std::scoped_lock lock(Music_mutex);
    if (!owns_stream(feed))
        return;
    // A playing stream is left alone, as playing it again would start it over. One that was
    // started but no longer plays has run out of queued buffers.
    if (Music_stream->started) {
        if (stream_is_playing())
            return;
        std::printf("midi buffer starved\n");
    }
    audio_source_play(Music_stream->source);
    Music_stream->started = true;
    plat_check_al_error("Playing music source");
}

bool plat_music_stream_idle(MusicFeed feed) {
    const std::scoped_lock lock(Music_mutex);
    return !owns_stream(feed) || !stream_is_playing();
}

void plat_music_stream_rearm(MusicFeed feed) {
    const std::scoped_lock lock(Music_mutex);
    if (owns_stream(feed))
        Music_stream->started = false;
}

void plat_set_music_gain(int volume) {
    const std::scoped_lock lock(Music_mutex);
    if (!plat_audio_ready())
        return;
    Music_volume = volume;
    if (Music_stream)
        audio_source_set_gain(Music_stream->source, music_gain());
    if (Hq_song)
        audio_source_set_gain(Hq_song->source, music_gain());
    plat_check_al_error("Setting music volume");
}

void hq_music_start_source(int rate, std::span<const float> samples, bool loop) {
    if (!plat_audio_ready())
        return;
    hq_music_stop_source();

    const AudioSource source = create_music_source();
    audio_source_set_position(source, 1.0f, 0.0f, 0.0f);
    audio_source_set_looping(source, loop);
    plat_check_al_error("Creating HQ music source");

    const AudioBuffer buffer = audio_buffer_create();
    audio_buffer_fill(buffer, SampleFormat::STEREO_FLOAT, std::as_bytes(samples), rate);
    plat_check_al_error("Creating HQ music buffer");

    // The buffer is filled before this, since one that a source holds cannot be filled.
    audio_source_attach(source, buffer);
    audio_source_play(source);
    plat_check_al_error("Playing HQ music");
    Hq_song = {source, buffer};
}

void hq_music_stop_source() {
    if (!Hq_song)
        return;
    // The source goes before its buffer, which OpenAL will not delete while it is attached. The
    // ready flag is not tested, because `plat_shutdown_audio` has already lowered it when it calls
    // this.
    audio_source_stop(Hq_song->source);
    audio_source_delete(Hq_song->source);
    audio_buffer_delete(Hq_song->buffer);
    plat_check_al_error("Stopping HQ music");
    Hq_song.reset();
}
