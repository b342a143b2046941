// IPv4 datagram sockets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/os/ip_address.h"

// Comes before any other use of sockets.
bool os_start_sockets();

// The first address that is not a loopback address, else IP_LOOPBACK.
ip_address os_local_address();

struct ReceivedDatagram {
    ip_address sender{};
    size_t length = 0;
};

// Never blocks, and may broadcast.
class UdpSocket {
public:
    UdpSocket() = default;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket() { close(); }

    // Binds every local address at the port. A failure leaves the socket closed.
    [[nodiscard]] bool open(uint16_t port);
    void close();

    // A datagram that does not fit is dropped.
    std::optional<ReceivedDatagram> receive(std::span<uint8_t> buffer) const;
    bool send(std::span<const uint8_t> data, const ip_address& address, uint16_t port) const;

private:
    static constexpr intptr_t CLOSED = -1;
    intptr_t handle_ = CLOSED;
};
