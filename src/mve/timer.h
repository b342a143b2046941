// Paces a movie's frames at its own rate, however long they take to decode.
#pragma once

#include <cstdint>
#include <optional>

class MveTimer {
public:
    // Only a movie's first period counts. It stops the timer, to be started afresh.
    void set_period(int64_t period_us);
    bool has_period() const { return period_us_.has_value(); }

    void start_if_stopped();
    void stop() { next_frame_us_.reset(); }
    void wait_for_frame();

private:
    std::optional<int64_t> period_us_;
    std::optional<int64_t> next_frame_us_;
};
