/*
 * Carries packets in and out for the other network code and holds the checks made on what arrives.
 * Receiving yields a view of the caller's buffer along with the sender's address. The soundness
 * checks guard the numbers that a received game gives for indexes and counts, and the sender
 * checks compare addresses with the players or with the game's list. Requests and refusals share
 * one layout.
 */
#include "multi/packets.h"

#include <algorithm>

#include "flow/game.h"
#include "flow/mission.h"
#include "multi/netpack.h"
#include "multi/network.h"

namespace {

// A flood must not keep the program here.
constexpr int MOST_PACKETS_DROPPED = 10'000;

bool list_has_address(std::span<const netplayer_info> list, const ip_address& address) {
    return std::ranges::count(list, address, &netplayer_info::peer_address) > 0;
}

}  // namespace

void level_end_kill_fields(ByteStream& io, level_end_status& status) {
    netpack_shorts(io, status.kills);
    // One row of a square matrix is filled; the pad steps over the other MAX_PLAYERS - 1 rows, so
    // the totals lie at a fixed place behind them.
    io.pad((MAX_PLAYERS - 1) * sizeof status.kills);
    io.i16(status.kill_total);
    io.i16(status.death_total);
}

bool netgame_is_sound(const netgame_info& game) {
    return game.level_number != 0 && game.level_number >= -MAX_SECRET_LEVELS_PER_MISSION &&
           game.level_number <= MAX_LEVELS_PER_MISSION &&
           game.skill_level < NUM_DIFFICULTY_LEVELS &&
           game.advertised_status <= NETSTAT_LEVEL_END && game.numplayers <= MAX_PLAYERS &&
           game.player_limit >= MIN_NET_PLAYERS && game.player_limit <= MAX_PLAYERS;
}

bool start_slots_are_sound(const netgame_info& game) {
    return std::ranges::all_of(game.start_slots,
                               [](int slot) { return index_in_range(slot, MAX_PLAYERS); });
}

// The result points into the buffer, so it holds only until the buffer is used again or goes away.
std::optional<net_packet> packet_receive(ipx_buffer& buffer) {
    const int length = Network_available ? ipx_receive(buffer) : 0;
    if (length <= 0)
        return std::nullopt;
    return net_packet{std::span(buffer).first(length), ipx_last_sender()};
}

void network_drop_waiting_packets(bool (*heed)(const net_packet&)) {
    ipx_buffer buffer;
    // Heeded packets count as well, so the loop ends after 10,000 even while more keep coming.
    for (int dropped = 0; dropped < MOST_PACKETS_DROPPED; dropped++) {
        const std::optional<net_packet> packet = packet_receive(buffer);
        if (!packet)
            return;
        if (heed != nullptr && heed(*packet))
            network_process_packet(*packet);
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
    // A refusal is a request whose connected field holds the reason in place of a connection
    // state.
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
    // Writes to the first entry, so a list that lacks the sender must not be empty.
    if (!list_has_address(list, sender))
        list[0].peer_address = sender;
}
