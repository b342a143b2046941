/*
 * Passes the device layer's datagram calls on to one shared UDP socket, which device_open_socket
 * opens and device_receive and device_send then use.
 */
#include "platform/device.h"
#include "platform/os/sockets.h"

namespace {

UdpSocket Game_socket;

}  // namespace

bool device_start_network() {
    return os_start_sockets();
}

std::optional<ip_address> device_open_socket(uint16_t port) {
    if (!Game_socket.open(port))
        return std::nullopt;
    return os_local_address();
}

std::optional<ReceivedDatagram> device_receive(std::span<uint8_t> buffer) {
    return Game_socket.receive(buffer);
}

bool device_send(std::span<const uint8_t> data, const ip_address& address, uint16_t port) {
    return Game_socket.send(data, address, port);
}
