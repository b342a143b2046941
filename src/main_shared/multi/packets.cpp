#include "multi/packets.h"

#include <algorithm>

#include "multi/network.h"

namespace {

// A flood must not keep the program here.
constexpr int MOST_PACKETS_DROPPED = 10'000;

bool list_has_address(std::span<const netplayer_info> list, const ip_address& address) {
    return std::ranges::count(list, address, &netplayer_info::peer_address) > 0;
}

}  // namespace

std::optional<net_packet> packet_receive(ipx_buffer& buffer) {
    const int length = Network_available ? ipx_receive(buffer) : 0;
    if (length <= 0)
        return std::nullopt;
    return net_packet{std::span(buffer).first(length), ipx_last_sender()};
}

void network_drop_waiting_packets() {
    ipx_buffer buffer;
    for (int dropped = 0; dropped < MOST_PACKETS_DROPPED && packet_receive(buffer); dropped++) {
    }
}

net_request_packet network_own_request(int type) {
    net_request_packet request{};
    request.packet_type = static_cast<uint8_t>(type);
    request.player.callsign = local_player().name;
    request.player.peer_address = ipx_local_address();
    request.player.identifier = read_le_u32(request.player.peer_address.data());
    return request;
}

void network_send_request(const ip_address& address, const net_request_packet& request) {
    packet_send(address, request_fields, request);
}

void network_send_refusal(const ip_address& address, refusal_reason reason) {
    net_request_packet refusal = network_own_request(PID_REFUSE);
    refusal.player.connected = reason;
    network_send_request(address, refusal);
}

bool packet_is_from_player(const net_packet& packet, int player_num) {
    return index_in_range(player_num, N_players) && player_num != Player_num &&
           Players[player_num].address == packet.sender;
}

bool packet_is_from_a_player(const net_packet& packet) {
    for (int i = 0; i < N_players; i++) {
        if (packet_is_from_player(packet, i))
            return true;
    }
    return false;
}

bool packet_is_from_the_list(const net_packet& packet) {
    return packet_is_from_a_player(packet) ||
           list_has_address(net_players().first(Netgame.numplayers), packet.sender);
}

void list_learn_sender(std::span<netplayer_info> list, const ip_address& sender) {
    if (!list_has_address(list, sender))
        list[0].peer_address = sender;
}
