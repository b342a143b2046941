/*
 * Sends and receives IPv4 datagrams through Winsock, which os_start_sockets() must start before
 * the other functions work. open() keeps the socket in handle_ for receive() and send(), and
 * close() sets it back to CLOSED. The local address is looked up through the host's address list.
 */
#include <winsock2.h>

#include <bit>
#include <cstring>
#include <utility>

#include "platform/os/sockets.h"

namespace {

constexpr uint8_t LOOPBACK_NETWORK = 127;

sockaddr endpoint(const ip_address& address, uint16_t port) {
    return std::bit_cast<sockaddr>(
        sockaddr_in{AF_INET, htons(port), std::bit_cast<in_addr>(address), {}});
}

}  // namespace

bool os_start_sockets() {
    WSADATA version{};
    // Asks for Winsock 2.2; WSAStartup returns 0 on success and an error code otherwise.
    return WSAStartup(MAKEWORD(2, 2), &version) == 0;
}

// The empty name stands for this machine.
ip_address os_local_address() {
    const hostent* host = gethostbyname("");
    if (!host || host->h_addrtype != AF_INET)
        return IP_LOOPBACK;
    for (char** entry = host->h_addr_list; *entry; ++entry) {
        ip_address address{};
        // The list holds plain char pointers to four bytes in network order, the order of
        // ip_address, so they are copied as they are.
        std::memcpy(address.data(), *entry, address.size());
        if (address[0] != LOOPBACK_NETWORK)
            return address;
    }
    return IP_LOOPBACK;
}

bool UdpSocket::open(uint16_t port) {
    close();
    const SOCKET opened = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (opened == INVALID_SOCKET)
        return false;
    // Kept from here on, so that the close() after a failed step releases the socket.
    handle_ = static_cast<intptr_t>(opened);

    const sockaddr every_address = endpoint({}, port);
    u_long never_blocks = 1;
    const BOOL broadcasts = TRUE;
    if (ioctlsocket(opened, FIONBIO, &never_blocks) == 0 &&
        bind(opened, &every_address, sizeof every_address) == 0 &&
        setsockopt(opened, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&broadcasts),
                   sizeof broadcasts) == 0)
        return true;
    close();
    return false;
}

void UdpSocket::close() {
    // Changing the handle to CLOSED in the same step makes repeated calls harmless.
    if (handle_ != CLOSED)
        closesocket(static_cast<SOCKET>(std::exchange(handle_, CLOSED)));
}

// A datagram that does not fit is an error here, and is gone.
std::optional<ReceivedDatagram> UdpSocket::receive(std::span<uint8_t> buffer) const {
    sockaddr sender{};
    int sender_size = sizeof sender;
    const int length =
        recvfrom(static_cast<SOCKET>(handle_), reinterpret_cast<char*>(buffer.data()),
                 static_cast<int>(buffer.size()), 0, &sender, &sender_size);
    // SOCKET_ERROR also covers an empty queue, since the socket does not block. A length of 0 is
    // no error but a datagram without data, and is returned as one.
    if (length == SOCKET_ERROR)
        return std::nullopt;
    return ReceivedDatagram{std::bit_cast<ip_address>(std::bit_cast<sockaddr_in>(sender).sin_addr),
                            static_cast<size_t>(length)};
}

bool UdpSocket::send(std::span<const uint8_t> data, const ip_address& address,
                     uint16_t port) const {
    const sockaddr receiver = endpoint(address, port);
    return sendto(static_cast<SOCKET>(handle_), reinterpret_cast<const char*>(data.data()),
                  static_cast<int>(data.size()), 0, &receiver, sizeof receiver) != SOCKET_ERROR;
}
