// The threads that feed music.
//
// A thread's body is a coroutine that sleeps by `co_yield microseconds`. The programs run it on a
// real thread; tests run the same body in step with their virtual clock.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

class AudioTask {
public:
    struct promise_type {
        int64_t sleep_us = 0;

        AudioTask get_return_object() { return AudioTask(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(int64_t us) {
            sleep_us = us;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    AudioTask(AudioTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~AudioTask() {
        if (handle_)
            handle_.destroy();
    }

    // Runs the body up to its next sleep and gives the length of that; nothing once it has ended.
    std::optional<int64_t> run() {
        if (!handle_.done())
            handle_.resume();
        return handle_.done() ? std::nullopt : std::optional(handle_.promise().sleep_us);
    }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit AudioTask(Handle handle) : handle_(handle) {}

    Handle handle_;
};

class AudioThread {
public:
    // Joins: the body must have been told to end.
    virtual ~AudioThread() = default;

    // For a caller that is waiting for the thread to do something.
    virtual void give_way() = 0;
};

std::unique_ptr<AudioThread> start_audio_thread(AudioTask body);
