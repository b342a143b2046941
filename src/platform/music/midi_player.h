// The music thread, and the requests that the main thread posts to it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "platform/music/audio_thread.h"
#include "platform/music/sequencer.h"

class MidiPlayer {
public:
    // Replaces whatever song is playing. The HMP data is not needed after the call.
    // 0 on success, 1 when music is not initialised.
    static int SetSong(std::span<const uint8_t> hmp_data, bool loop);

    // Starts the thread, which has the sequencer to itself until it is stopped.
    MidiPlayer(SongSequencer& sequencer, MidiSynth& synth);
    ~MidiPlayer() { StopThread(); }

    // Each returns once the thread has acted on it.
    void PlaySong(HMPSong song, bool loop);
    void StopSong();
    void StopThread();

private:
    static constexpr int STEPS_PER_SECOND = 120;
    static constexpr int FRAMES_PER_STEP = 400;
    static constexpr int STEPS_PER_BUFFER = 4;

    struct Request {
        std::unique_ptr<HMPSong> song;
        bool loop = false;
        bool stop = false;
        bool quit = false;
    };

    void Post(Request request, std::atomic<bool>& acknowledgement);

    AudioTask ThreadMain();
    bool ServeRequest();
    void BeginSong(std::unique_ptr<HMPSong> song, bool loop);
    void DropSong();
    void Step();
    void FeedStream();
    int64_t KeepTime();

    SongSequencer& sequencer_;
    MidiSynth& synth_;

    std::mutex mutex_;
    Request request_;  // under the mutex
    std::atomic<bool> command_acknowledged_ = false;
    std::atomic<bool> exit_acknowledged_ = false;

    // The thread's own.
    std::unique_ptr<HMPSong> song_;
    bool playing_ = false;          // stays set after a stop, so that notes can die away
    int64_t tick_step_ = 0;         // 16.16 ticks a step
    int64_t tick_accumulator_ = 0;  // 16.16
    int64_t next_step_us_ = 0;
    std::array<int16_t, 2 * FRAMES_PER_STEP * STEPS_PER_BUFFER> samples_{};

    std::unique_ptr<AudioThread> thread_;  // last, because it uses all the rest
};
