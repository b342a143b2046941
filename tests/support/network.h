// The in-memory transport: the test plays every other machine.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "platform/os/ip_address.h"

namespace test {

struct Datagram {
    ip_address to{};
    uint16_t port = 0;
    std::vector<uint8_t> bytes;
};

// Read when the socket opens.
inline ip_address Local_address = {10, 0, 0, 1};
inline std::set<uint16_t> Ports_in_use;

// On a real network a machine hears its own broadcasts, and what it sends to itself.
inline bool Hears_itself = true;

// Nothing while the socket is closed.
std::optional<uint16_t> open_port();

// Queues a datagram for ipx_receive. It is lost when the socket is closed or opened anew.
void inject_datagram(const ip_address& from, std::span<const uint8_t> bytes);

// What was sent since the last call.
std::vector<Datagram> take_sent_datagrams();

// Takes each datagram as it is sent, in place of the list above, and may inject an answer.
void on_send(std::function<void(const Datagram&)> hook);

// Runs whenever the game looks for a datagram and none is waiting, so that a peer can act while
// the game waits without pumping events.
void on_network_idle(std::function<void()> hook);

}  // namespace test
