/*
 * Wraps the device layer's socket calls and remembers the port, the local address and the last
 * sender between them. ipx_startup has to start the network before it opens the socket; a later
 * change of port takes the same path from ipx_change_port on. Sends go to the remembered port,
 * whatever the address.
 */
#include "platform/udp.h"

#include <algorithm>
#include <cstdio>

#include "misc/error.h"
#include "platform/device.h"

namespace {

constexpr int SEND_FAILED = -1;

uint16_t Port = 0;
ip_address Local_address;
ip_address Last_sender;

}  // namespace

int ipx_startup(uint16_t port) {
    if (!device_start_network())
        return IPX_FAILED;
    ipx_change_port(port);
    return IPX_OK;
}

int ipx_change_port(uint16_t port) {
    // Stored before the attempt and kept if it fails, so ipx_get_port answers the port last asked
    // for, open or not.
    Port = port;
    return ipx_open_socket();
}

int ipx_open_socket() {
    const std::optional<ip_address> address = device_open_socket(Port);
    if (!address) {
        warning("Cannot open UDP port %d.", Port);
        return IPX_FAILED;
    }
    Local_address = *address;
    return IPX_OK;
}

uint16_t ipx_get_port() {
    return Port;
}

ip_address ipx_local_address() {
    return Local_address;
}

int ipx_receive(ipx_buffer& buffer) {
    const std::optional<ReceivedDatagram> datagram = device_receive(buffer);
    // Last_sender still names the sender of the previous datagram after this.
    if (!datagram)
        return 0;
    Last_sender = datagram->sender;
    return static_cast<int>(datagram->length);
}

ip_address ipx_last_sender() {
    return Last_sender;
}

int ipx_send_to(std::span<const uint8_t> data, const ip_address& address) {
    return device_send(data, address, Port) ? static_cast<int>(data.size()) : SEND_FAILED;
}

int ipx_send_to_node(std::span<const uint8_t> data, std::span<const uint8_t> node) {
    ip_address address;
    // The node must hold at least address.size() bytes, as first() requires; the rest is ignored.
    std::ranges::copy(node.first(address.size()), address.begin());
    return ipx_send_to(data, address);
}

void ipx_broadcast(std::span<const uint8_t> data) {
    ipx_send_to(data, IP_BROADCAST);
    std::fputs("sending broadcast\n", stdout);
}
