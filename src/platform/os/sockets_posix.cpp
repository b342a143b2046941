/*
 * Sends and receives IPv4 datagrams through BSD sockets, and finds the local address in the
 * system's interface list. open() puts a descriptor in handle_, which receive() and send() use
 * until close() sets it back to CLOSED. Addresses are in network order on both sides, so they
 * convert by bit_cast, and only the port has its bytes swapped.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <memory>
#include <utility>

#include "platform/os/sockets.h"

namespace {

sockaddr_in socket_address(const ip_address& address, uint16_t port) {
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_port = htons(port);
    result.sin_addr = std::bit_cast<in_addr>(address);
    return result;
}

bool is_network_interface(const ifaddrs& interface) {
    // An interface may have no address at all, so the pointer is tested before the family is read.
    return interface.ifa_addr && interface.ifa_addr->sa_family == AF_INET &&
           (interface.ifa_flags & IFF_UP) && !(interface.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

bool os_start_sockets() {
    return true;
}

ip_address os_local_address() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return IP_LOOPBACK;
    // Frees the whole list on every return below, the one inside the loop included.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (is_network_interface(*interface))
            return std::bit_cast<ip_address>(
                std::bit_cast<sockaddr_in>(*interface->ifa_addr).sin_addr);
    }
    return IP_LOOPBACK;
}

bool UdpSocket::open(uint16_t port) {
    close();
    const int descriptor = socket(AF_INET, SOCK_DGRAM, 0);
    if (descriptor < 0)
        return false;
    // Stored before the set-up steps, so that close() can release the descriptor if one of them
    // fails.
    handle_ = descriptor;

    // The all-zero address is INADDR_ANY, which binds every local interface.
    const auto any_address = std::bit_cast<sockaddr>(socket_address({}, port));
    const int on = 1;
    const bool ready = fcntl(descriptor, F_SETFL, O_NONBLOCK) == 0 &&
                       bind(descriptor, &any_address, sizeof any_address) == 0 &&
                       setsockopt(descriptor, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) == 0;
    if (!ready)
        close();
    return ready;
}

void UdpSocket::close() {
    // The handle is set to CLOSED as it is closed, so a second call, or the destructor after it,
    // does nothing.
    if (handle_ != CLOSED)
        ::close(static_cast<int>(std::exchange(handle_, CLOSED)));
}

std::optional<ReceivedDatagram> UdpSocket::receive(std::span<uint8_t> buffer) const {
    sockaddr_in sender{};
    iovec storage = {buffer.data(), buffer.size()};
    msghdr message{};
    message.msg_name = &sender;
    message.msg_namelen = sizeof sender;
    message.msg_iov = &storage;
    message.msg_iovlen = 1;

    const ssize_t length = recvmsg(static_cast<int>(handle_), &message, 0);
    // An empty queue gives -1 at once, as the socket does not block. A datagram longer than the
    // buffer is cut, not refused, and only MSG_TRUNC in the returned flags tells, which is why
    // recvmsg is used.
    if (length < 0 || (message.msg_flags & MSG_TRUNC))
        return std::nullopt;
    return ReceivedDatagram{std::bit_cast<ip_address>(sender.sin_addr),
                            static_cast<size_t>(length)};
}

bool UdpSocket::send(std::span<const uint8_t> data, const ip_address& address,
                     uint16_t port) const {
    const auto receiver = std::bit_cast<sockaddr>(socket_address(address, port));
    return sendto(static_cast<int>(handle_), data.data(), data.size(), 0, &receiver,
                  sizeof receiver) >= 0;
}
