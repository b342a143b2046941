/*
 * Runs a coroutine on a real thread, sleeping for as long as each yield asks until the body ends.
 */
#include "platform/music/audio_thread.h"

#include <thread>

#include "platform/timer.h"

namespace {

void run_to_the_end(AudioTask body) {
    while (const std::optional<int64_t> sleep_us = body.run())
        timer_delay_us(*sleep_us);
}

class RealAudioThread final : public AudioThread {
public:
    explicit RealAudioThread(AudioTask body) : thread_(run_to_the_end, std::move(body)) {}

    void give_way() override { std::this_thread::yield(); }

private:
    // Joins when destroyed, so the body must have been told to end first.
    std::jthread thread_;
};

}  // namespace

std::unique_ptr<AudioThread> start_audio_thread(AudioTask body) {
    return std::make_unique<RealAudioThread>(std::move(body));
}
