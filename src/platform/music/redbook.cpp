/*
 * Plays a range of Ogg tracks on a thread of its own, feeding the CD music stream one decoded
 * buffer a pass. The main thread and the music thread share the atomics in one global drive:
 * clearing the playing flag asks the thread to end, and the thread clears it itself when the range
 * is done or a track fails. Starting a range first stops and joins the thread before it, so there
 * is one at most.
 */
#include "platform/music/redbook.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio_music.h"
#include "platform/music/audio_thread.h"
#include "platform/music/ogg.h"
#include "platform/os/files.h"

namespace {

constexpr int MIN_USABLE_TRACKS = 3;
constexpr int MAX_TRACKS = 99;
constexpr int NO_TRACK = -1;
constexpr int FRAMES_PER_BUFFER = 2048;
constexpr int64_t PASS_SLEEP_US = 4000;

struct Track {
    // The decoder reads these bytes as it goes, so they must stay in place while it lives.
    std::vector<uint8_t> file;
    std::unique_ptr<OggDecoder> decoder;  // null once it has given its last samples
};

struct Drive {
    // Joins the thread while the atomics still exist; they are declared after it, so member
    // destruction would take them first.
    ~Drive() { redbook_stop(); }

    int num_tracks = 0;
    bool usable = false;
    std::unique_ptr<AudioThread> thread;

    // Shared with the thread.
    std::atomic<bool> playing = false;
    std::atomic<bool> failed = false;
    std::atomic<int> current_track = 0;
};

Drive Cd;

std::string track_path(int number) {
    std::array<char, 32> name;
    std::snprintf(name.data(), name.size(), "track%02d.ogg", number);
    return std::string("cdmusic/") + name.data();
}

bool redbook_open_track(Track& track, int number) {
    std::optional<std::vector<uint8_t>> file = os_read_file(track_path(number));
    if (!file)
        return false;
    track.file = std::move(*file);
    track.decoder = ogg_open(track.file);
    if (!track.decoder)
        return false;
    plat_music_stream_set_rate(MusicFeed::CD, track.decoder->rate());
    plat_music_stream_open(MusicFeed::CD);
    return true;
}

// One buffer a pass is several times faster than it is played. False once all has been heard.
bool feed_track(Track& track) {
    plat_music_stream_reclaim(MusicFeed::CD);
    if (!track.decoder)
        return !plat_music_stream_idle(MusicFeed::CD);
    if (!plat_music_stream_has_room(MusicFeed::CD))
        return true;

    std::array<int16_t, 2 * FRAMES_PER_BUFFER> room;
    const std::span<const int16_t> samples = track.decoder->decode(room);
    // The end of decoding is not the end of the sound: later passes wait for the queued buffers to
    // play out.
    if (samples.empty()) {
        track.decoder.reset();
    } else {
        plat_music_stream_queue(MusicFeed::CD, samples);
        plat_music_stream_keep_playing(MusicFeed::CD);
    }
    return true;
}

AudioTask redbook_thread_main(int last) {
    while (Cd.playing) {
        Track track;
        if (!redbook_open_track(track, Cd.current_track)) {
            // Stays set until the next probe. The current track keeps the number that failed.
            Cd.failed = true;
            break;
        }
        while (Cd.playing && feed_track(track))
            co_yield PASS_SLEEP_US;
        if (!Cd.playing)
            break;
        // For the range 2 to 4 this plays 2, 3 and 4, then leaves -1. If the first lies beyond the
        // last, the first alone is played.
        if (Cd.current_track >= last) {
            Cd.current_track = NO_TRACK;
            break;
        }
        Cd.current_track++;
    }
    plat_music_stream_close(MusicFeed::CD);
    Cd.playing = false;
}

void redbook_start_thread(int last) {
    // Set before the thread starts, or its loop could end at once.
    Cd.playing = true;
    Cd.thread = start_audio_thread(redbook_thread_main(last));
}

}  // namespace

bool redbook_probe_tracks() {
    Cd.failed = false;
    Cd.num_tracks = 0;
    // Counting stops at the first gap: with tracks 1, 2 and 4 present the count is 2, too few to
    // be usable.
    while (Cd.num_tracks < MAX_TRACKS && os_open_file(track_path(Cd.num_tracks + 1), "rb"))
        Cd.num_tracks++;
    if (Cd.num_tracks >= MIN_USABLE_TRACKS)
        Cd.usable = true;
    return Cd.usable;
}

bool redbook_enabled() {
    return Cd.usable && !Cd.failed;
}

bool redbook_usable() {
    return Cd.usable;
}

int redbook_track_count() {
    return Cd.num_tracks;
}

int redbook_current_track() {
    return Cd.current_track;
}

bool redbook_is_playing() {
    return Cd.playing;
}

bool redbook_play_range(int first, int last) {
    // The old thread also writes the current track, so it must be gone before the new number is
    // stored.
    redbook_stop();
    Cd.current_track = first;
    redbook_start_thread(last);
    return true;
}

void redbook_stop() {
    Cd.playing = false;
    // Waits for the thread to notice the cleared flag, which it does after its present pass.
    Cd.thread.reset();
}
