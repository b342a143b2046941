/*
 * Carries parcels between forked processes through shared memory, timed by their virtual clocks.
 * Each machine appends to its own log and reads all logs, its own included, from places that it
 * keeps for itself. A published clock promises that nothing older will still be posted, which lets
 * a reader decide when it has seen everything due.
 */
#include "net/wire.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <stdexcept>

#include "support/clock.h"

namespace test {
namespace {

// Half the range, so that adding the latency cannot wrap round to a small number and make the
// others wait for ever.
constexpr uint64_t RETIRED = UINT64_MAX / 2;
constexpr int NAP_US = 100;

struct Label {
    uint64_t sent_at;
    size_t length;
    ip_address to;
    uint16_t port;
    Wire::Kind kind;
};

}  // namespace

// Only the pages that are written take memory.
struct Wire::Log {
    std::atomic<uint64_t> clock;
    std::atomic<size_t> used;
    std::array<uint8_t, 64 << 20> bytes;
};

Wire::Wire(int machines) : read_to_(machines) {
    // The mapping is shared with forked children and starts zeroed, so clocks and lengths begin at
    // 0 without a constructor.
    void* memory = mmap(nullptr, machines * sizeof(Log), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (memory == MAP_FAILED)
        throw std::runtime_error("no shared memory for the wire");
    logs_ = {static_cast<Log*>(memory), read_to_.size()};
}

Wire::~Wire() {
    munmap(logs_.data(), logs_.size_bytes());
}

void Wire::post(int sender, const Parcel& parcel) {
    Log& log = logs_[sender];
    const Datagram& content = parcel.content;
    const Label label = {clock_us(), content.bytes.size(), content.to, content.port, parcel.kind};
    const size_t end = log.used + sizeof label + label.length;
    if (end > log.bytes.size())
        throw std::runtime_error("the wire is full");
    std::memcpy(&log.bytes[log.used], &label, sizeof label);
    std::ranges::copy(content.bytes, log.bytes.begin() + (end - label.length));
    // Stored last: a reader that sees the new end finds the label and bytes complete.
    log.used = end;
}

void Wire::catch_up(int me, const std::function<void(int sender, const Parcel&)>& deliver) {
    const uint64_t now = clock_us();
    // Published before any waiting, or two machines could wait for each other. At 50,000 us the
    // loop waits until every clock has passed 30,000, as a parcel sent at 30,000 is due now.
    logs_[me].clock = now;
    for (int sender = 0; sender < machines(); ++sender) {
        const Log& log = logs_[sender];
        while (log.clock + LATENCY_US <= now)
            usleep(NAP_US);
        for (size_t& place = read_to_[sender]; place < log.used;) {
            Label label{};
            std::memcpy(&label, &log.bytes[place], sizeof label);
            // Parcels lie in order of sending, so those behind this one are not due either.
            if (label.sent_at + LATENCY_US > now)
                break;
            const uint8_t* first = log.bytes.data() + place + sizeof label;
            place += sizeof label + label.length;
            deliver(sender, {label.kind, {label.to, label.port, {first, first + label.length}}});
        }
    }
}

void Wire::retire(int machine) {
    logs_[machine].clock = RETIRED;
}

}  // namespace test
