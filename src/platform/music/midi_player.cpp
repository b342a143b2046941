/*
 * Runs the music thread as a coroutine: a pass serves the posted request, then renders samples
 * into the stream or keeps time for a hardware synthesiser, and yields how long to sleep. The main
 * thread posts a request and waits for its acknowledgement, so one thread at a time touches the
 * sequencer and the song. Time moves in steps of 1/120 second, which are turned into whole song
 * ticks.
 */
#include "platform/music/midi_player.h"

#include <algorithm>
#include <utility>

#include "platform/audio_music.h"
#include "platform/timer.h"
#include "vecmat/fix.h"

namespace {

constexpr int64_t PASS_SLEEP_US = 4000;
constexpr int64_t HARDWARE_STEP_US = 8333;
constexpr int64_t SPIN_MARGIN_US = 2000;

int64_t now_us() {
    return static_cast<int64_t>(timer_now_us());
}

}  // namespace

MidiPlayer::MidiPlayer(SongSequencer& sequencer, MidiSynth& synth)
    : sequencer_(sequencer), synth_(synth), thread_(start_audio_thread(ThreadMain())) {
    static_assert(STEPS_PER_SECOND * FRAMES_PER_STEP == plat_music_render_rate());
}

void MidiPlayer::PlaySong(HMPSong song, bool loop) {
    Post({.song = std::make_unique<HMPSong>(std::move(song)), .loop = loop}, command_acknowledged_);
}

void MidiPlayer::StopSong() {
    Post({.stop = true}, command_acknowledged_);
}

void MidiPlayer::StopThread() {
    if (!thread_)
        return;
    Post({.quit = true}, exit_acknowledged_);
    // Joins the thread, so that the sequencer can be stopped from here. A quit does not drop the
    // song, so this is what silences its last notes.
    thread_.reset();
    sequencer_.Stop();
}

// The wait lasts one pass of the thread at most.
void MidiPlayer::Post(Request request, std::atomic<bool>& acknowledgement) {
    if (!thread_)
        return;
    {
        const std::scoped_lock lock(mutex_);
        request_ = std::move(request);
    }
    // Taking the flag also clears it for the next post. The wait keeps a later request from
    // overwriting one not yet served.
    while (!acknowledgement.exchange(false))
        thread_->give_way();
}

AudioTask MidiPlayer::ThreadMain() {
    plat_music_stream_open(MusicFeed::MIDI);
    while (ServeRequest()) {
        if (!playing_) {
            co_yield PASS_SLEEP_US;
        } else if (synth_.SynthKind() == MidiSynth::Kind::RENDERS_SAMPLES) {
            FeedStream();
            co_yield PASS_SLEEP_US;
        } else {
            co_yield KeepTime();
        }
    }
    plat_music_stream_close(MusicFeed::MIDI);
    exit_acknowledged_ = true;
}

// False when the request is to quit.
bool MidiPlayer::ServeRequest() {
    const std::scoped_lock lock(mutex_);
    Request request = std::exchange(request_, {});
    if (request.stop || request.song) {
        DropSong();
        if (request.song)
            BeginSong(std::move(request.song), request.loop);
        command_acknowledged_ = true;
    }
    return !request.quit;
}

void MidiPlayer::BeginSong(std::unique_ptr<HMPSong> song, bool loop) {
    song_ = std::move(song);
    sequencer_.SetSong(*song_, loop);
    plat_music_stream_open(MusicFeed::MIDI);  // CD tracks may have taken it since the last song
    plat_music_stream_set_rate(MusicFeed::MIDI, plat_music_render_rate());
    plat_music_stream_rearm(MusicFeed::MIDI);
    playing_ = true;
    // At 60 ticks a second this is 60 * 65536 / 120 = 32768, a tick every other step.
    tick_step_ = int64_t{song_->tick_rate} * F1_0 / STEPS_PER_SECOND;
    next_step_us_ = now_us() + 1;
}

void MidiPlayer::DropSong() {
    // The sequencer points at the song, so it must let go before the song is freed.
    if (song_)
        sequencer_.Stop();
    song_.reset();
}

void MidiPlayer::Step() {
    for (tick_accumulator_ += tick_step_; tick_accumulator_ >= F1_0; tick_accumulator_ -= F1_0)
        sequencer_.Tick();
}

void MidiPlayer::FeedStream() {
    constexpr size_t SAMPLES_PER_STEP = 2 * FRAMES_PER_STEP;

    plat_music_stream_reclaim(MusicFeed::MIDI);
    while (plat_music_stream_has_room(MusicFeed::MIDI)) {
        // Ticking before each 400 frames, not once a buffer, keeps events close to their time.
        for (size_t start = 0; start < samples_.size(); start += SAMPLES_PER_STEP) {
            Step();
            sequencer_.RenderSamples(std::span(samples_).subspan(start, SAMPLES_PER_STEP));
        }
        plat_music_stream_queue(MusicFeed::MIDI, samples_);
    }
    plat_music_stream_keep_playing(MusicFeed::MIDI);
}

// Takes the steps that are due, and gives the time to sleep. Sleeps are too coarse for MIDI, so
// the last stretch before a step is spent polling.
int64_t MidiPlayer::KeepTime() {
    // The deadline moves by a fixed amount, not from the present time, so steps missed by a late
    // wake-up are caught up and the song does not slow down.
    for (const int64_t now = now_us(); next_step_us_ < now; next_step_us_ += HARDWARE_STEP_US)
        Step();
    // Just after a step this is about 8333 - 2000 = 6333; in the last 2000 it is 0, and the thread
    // comes straight back.
    return std::max<int64_t>(next_step_us_ - now_us() - SPIN_MARGIN_US, 0);
}
