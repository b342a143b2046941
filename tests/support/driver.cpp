/*
 * Runs a blocking program and its script as two threads of which one is always waiting for its
 * turn. At a pump the hook set by drive() asks script_is_due and, if so, hands the turn over; the
 * script hands it back by waiting in wait_until() or by ending. The other waits are built on
 * wait_until(). The flags in Run need no lock of their own, since each handover passes through the
 * mutex.
 */
#include "support/driver.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/clock.h"
#include "support/frames.h"
#include "support/input.h"

namespace test {
namespace {

// A menu reads one code a pump, and each modifier is a code of its own.
constexpr int PUMPS_PER_KEY = 4;

// Not a std::exception, so that nothing in the program takes it for its own.
struct ScriptEnded {};

enum class Side { PROGRAM, SCRIPT };

// The program keeps the main thread and the script gets another; only one runs at a time.
struct Run {
    std::mutex mutex;
    std::condition_variable turn_changed;
    Side turn = Side::PROGRAM;

    // True at first, so the script starts at the first pump. Each wait that has to block puts its
    // own test here.
    std::function<bool()> script_is_due = [] { return true; };
    bool program_ended = false;
    bool script_ended = false;

    void give_turn(Side side) {
        const std::scoped_lock lock(mutex);
        turn = side;
        turn_changed.notify_all();
    }

    void await_turn(Side side) {
        std::unique_lock lock(mutex);
        turn_changed.wait(lock, [&] { return turn == side; });
    }

    void let_script_run() {
        give_turn(Side::SCRIPT);
        await_turn(Side::PROGRAM);
    }

    void let_program_run() {
        give_turn(Side::PROGRAM);
        await_turn(Side::SCRIPT);
    }
};

Run* Current_run = nullptr;

uint64_t clock_after(double seconds) {
    return clock_us() + static_cast<uint64_t>(seconds * 1e6);
}

// Keeps the exception so that it can be thrown on another thread or later. ScriptEnded is the
// normal way out and counts as no failure.
std::exception_ptr exception_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const ScriptEnded&) {
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace

std::optional<int> drive(const std::function<int()>& program, const std::function<void()>& script) {
    Run run;
    Current_run = &run;

    std::exception_ptr script_failure;
    std::thread script_thread([&] {
        use_virtual_clock();
        run.await_turn(Side::SCRIPT);
        script_failure = exception_of(script);
        run.script_ended = true;
        run.give_turn(Side::PROGRAM);
    });
    on_pump([&] {
        // The order matters: once the script has ended, script_is_due may refer to locals of a
        // wait that is gone.
        if (!run.script_ended && run.script_is_due())
            run.let_script_run();
        // Throwing while another exception unwinds the stack would terminate the process, so a
        // pump run by a destructor is let through. If the program swallows ScriptEnded, the next
        // pump throws it again.
        if (run.script_ended && std::uncaught_exceptions() == 0)
            throw ScriptEnded();
    });

    std::optional<int> result;
    const std::exception_ptr program_failure = exception_of([&] { result = program(); });
    // The hook refers to locals of this function, so it has to go before they do.
    on_pump({});
    run.program_ended = true;
    // A script still waiting gets a last turn with program_ended set. Its waits no longer hand
    // over, so it runs to its end and the join cannot block on it.
    if (!run.script_ended)
        run.let_script_run();
    script_thread.join();
    Current_run = nullptr;

    // If both sides failed, the program's exception is the one thrown.
    if (program_failure || script_failure)
        std::rethrow_exception(program_failure ? program_failure : script_failure);
    return result;
}

// Needs a running drive(), through Current_run. The condition is tested once at once, then at each
// pump on the program's thread while the script is blocked, which keeps the captured locals alive.
void wait_until(const std::function<bool()>& condition, double seconds, Place place) {
    Run& run = *Current_run;
    const uint64_t deadline = clock_after(seconds);
    bool satisfied = condition();
    if (!satisfied && !run.program_ended) {
        run.script_is_due = [&] {
            satisfied = condition();
            return satisfied || clock_us() >= deadline;
        };
        run.let_program_run();
    }
    // The program may have met the condition after its last pump, so it is tested once more.
    if (satisfied || (run.program_ended && condition()))
        return;
    throw std::runtime_error(std::string(place.file_name()) + ":" + std::to_string(place.line()) +
                             (run.program_ended ? ": the program ended" : ": waited in vain"));
}

void wait_pumps(int count, Place place) {
    const int goal = pumps_run() + count;
    // Allows one more second for each pump: 30 pumps may take 90 seconds.
    wait_until([=] { return pumps_run() >= goal; }, DEFAULT_PATIENCE + count, place);
}

void wait_frames(int count, Place place) {
    const int goal = frames_presented() + count;
    wait_until([=] { return frames_presented() >= goal; }, DEFAULT_PATIENCE + count, place);
}

void wait_seconds(double seconds, Place place) {
    const uint64_t goal = clock_after(seconds);
    // Goal and time limit are the same moment, and the condition is tested first, so only the
    // program's end can make this wait fail.
    wait_until([=] { return clock_us() >= goal; }, seconds, place);
}

void wait_for_exit(double seconds, Place place) {
    wait_until([] { return Current_run->program_ended; }, seconds, place);
}

void hit_key(int code, Place place) {
    tap_key(code);
    const int goal = pumps_run() + PUMPS_PER_KEY;
    // The program's end satisfies the wait too, so a key that quits is no failure.
    wait_until([=] { return pumps_run() >= goal || Current_run->program_ended; }, DEFAULT_PATIENCE,
               place);
}

void type_text(std::string_view text, Place place) {
    for (const char character : text)
        hit_key(key_for_char(character), place);
}

void hold_key(int code, double seconds, Place place) {
    press_key(code);
    wait_seconds(seconds, place);
    release_key(code);
}

}  // namespace test
