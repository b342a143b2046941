// What the processes of a LanTest share: each one's clock, and a log of all that it has sent.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "support/network.h"

namespace test {

class Wire {
public:
    static constexpr uint64_t LATENCY_US = 20'000;

    enum class Kind : uint8_t { DATAGRAM, NOTE, DEATH };

    struct Parcel {
        Kind kind;
        Datagram content;
    };

    // Made before the processes are forked.
    explicit Wire(int machines);
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;
    ~Wire();

    int machines() const { return static_cast<int>(read_to_.size()); }

    void post(int sender, const Parcel& parcel);

    // Blocks until nobody can still send anything that would have arrived by now, and then delivers
    // what has. The machine that lags never blocks.
    void catch_up(int me, const std::function<void(int sender, const Parcel&)>& deliver);

    // Nobody waits for its clock any more.
    void retire(int machine);

private:
    struct Log;

    std::span<Log> logs_;
    std::vector<size_t> read_to_;  // this process's place in each log
};

}  // namespace test
