/*
 * Plays a movie's sound as a queue of blocks on a single source. Opening creates the source; until
 * then, or without a device, the other calls do nothing. Queueing first frees the buffers of
 * blocks already played, then gives the new block a buffer of its own. Closing must stop a started
 * source before it can empty the queue.
 */
#include "platform/audio_movie.h"

#include <optional>

#include "platform/audio_device.h"
#include "platform/audio_internal.h"

namespace {

constexpr int MAX_QUEUED_BLOCKS = 100;

// Every block has a buffer of its own, which lives for as long as it is in the source's queue.
struct MovieSound {
    AudioSource source;
    SampleFormat format;
    int rate;
    bool started = false;
    bool paused = false;
};

std::optional<MovieSound> Movie_sound;

SampleFormat sample_format(MovieSampleWidth width, bool stereo) {
    if (width == MovieSampleWidth::SIGNED_16)
        return stereo ? SampleFormat::STEREO_16 : SampleFormat::MONO_16;
    return stereo ? SampleFormat::STEREO_8 : SampleFormat::MONO_8;
}

// The count must not exceed what the queue can give up, since only played blocks can be unqueued.
void delete_oldest_blocks(int count) {
    for (int i = 0; i < count; i++)
        audio_buffer_delete(audio_source_unqueue(Movie_sound->source));
}

void plat_movie_audio_reclaim() {
    delete_oldest_blocks(audio_source_processed(Movie_sound->source));
    plat_check_al_error("Dequeing movie buffers");
}

void play_unless_playing() {
    // Playing a source that already plays would start it over.
    if (audio_source_state(Movie_sound->source) != SourceState::PLAYING)
        audio_source_play(Movie_sound->source);
}

}  // namespace

void plat_movie_audio_open(MovieSampleWidth width, int rate, bool stereo) {
    if (!plat_audio_ready())
        return;
    plat_movie_audio_close();
    Movie_sound = MovieSound{audio_source_create(), sample_format(width, stereo), rate};
    audio_source_make_neutral(Movie_sound->source);
    plat_check_al_error("Creating movie source");
}

void plat_movie_audio_close() {
    if (!Movie_sound)
        return;
    // Stopping marks all queued blocks as played, so that they can be unqueued. Before the first
    // block there is nothing to stop.
    if (Movie_sound->started)
        audio_source_stop(Movie_sound->source);
    plat_movie_audio_reclaim();
    delete_oldest_blocks(audio_source_queued(Movie_sound->source));
    plat_check_al_error("Dequeing excess movie buffers");
    audio_source_delete(Movie_sound->source);
    Movie_sound.reset();
}

void plat_movie_audio_queue(std::span<const uint8_t> samples) {
    if (!Movie_sound)
        return;
    MovieSound& sound = *Movie_sound;
    plat_movie_audio_reclaim();
    // Cuts off an incomplete last frame: 1026 bytes of 16-bit stereo, at 4 bytes a frame, become
    // 1024.
    samples = samples.first(samples.size() - samples.size() % bytes_per_frame(sound.format));
    if (samples.empty() || audio_source_queued(sound.source) >= MAX_QUEUED_BLOCKS)
        return;

    const AudioBuffer buffer = audio_buffer_create();
    audio_buffer_fill(buffer, sound.format, std::as_bytes(samples), sound.rate);
    plat_check_al_error("Creating movie buffers");

    audio_source_queue(sound.source, buffer);
    // A source that ran dry has stopped by itself and is started again here. Once started, a
    // paused one only gathers blocks until it is resumed.
    if (!sound.started || !sound.paused)
        play_unless_playing();
    sound.started = true;
    plat_check_al_error("Queuing movie buffers");
}

void plat_movie_audio_pause() {
    if (!Movie_sound)
        return;
    audio_source_pause(Movie_sound->source);
    Movie_sound->paused = true;
}

void plat_movie_audio_resume() {
    if (!Movie_sound)
        return;
    play_unless_playing();
    Movie_sound->paused = false;
}
