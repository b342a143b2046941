// The packets that both games' protocols have, and the way of any packet in and out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "flow/player.h"
#include "misc/bytes.h"
#include "multi/netgame.h"
#include "multi/network_rules.h"
#include "platform/udp.h"
#include "world/object.h"

// As it arrived: never empty, and not to be trusted.
struct net_packet {
    std::span<const uint8_t> bytes;
    ip_address sender;

    int type() const { return bytes[0]; }
};

enum refusal_reason : uint8_t {
    REFUSED_CLOSED = 0,
    REFUSED_FULL = 1,
    REFUSED_LEVEL_ENDING = 2,
    REFUSED_NOT_ADMITTED = 3,
    REFUSED_CANCELLED = 4,
    REFUSED_OTHER_LEVEL = 6,
    REFUSED_KICKED = 7,
};

struct net_request_packet {
    uint8_t packet_type;
    int security_id;  // of the game that is asked; the first game has none
    netplayer_info player;
};

constexpr int NET_XDATA_SIZE = 454;

// A player's ship, and the messages that he has gathered since his last frame.
struct frame_info {
    int frame_count;
    vm_vector pos;
    vm_matrix orient;
    vm_vector velocity, rot_velocity;
    int16_t segnum;
    uint16_t data_size;
    uint8_t player_num;
    object_render render_type;
    int8_t level_num;
    std::array<uint8_t, NET_XDATA_SIZE> data;

    std::span<uint8_t> messages() { return std::span(data).first(data_size); }
};

struct level_end_status {
    uint8_t player_num;
    connection_state connected;
    uint8_t seconds_left;
    std::array<int16_t, MAX_PLAYERS> kills;  // his row of the kill matrix
    int16_t kill_total, death_total;
};

// The kill row, with room for seven more, and the totals.
void level_end_kill_fields(ByteStream& io, level_end_status& status);

// The numbers of a received game that will be used as indexes and counts.
bool netgame_is_sound(const netgame_info& game);
bool start_slots_are_sound(const netgame_info& game);

// A layout, from the type byte on. Reading fails the stream when a value is out of range.
template <typename Record>
using packet_fields = void(ByteStream&, Record&);

// Each game's own.
void request_fields(ByteStream& io, net_request_packet& request);

inline void packet_type_field(ByteStream& io, int type) {
    io.u8(type);
}

// Nothing unless the packet is exactly one sound record. Fields that the layout lacks stay as
// given.
template <typename Record>
std::optional<Record> packet_read(const net_packet& packet, packet_fields<Record>& fields,
                                  Record record = {}) {
    ByteReader in(packet.bytes);
    fields(in, record);
    if (!in.ok() || in.remaining() != 0)
        return std::nullopt;
    return record;
}

template <typename Record>
void packet_send(const ip_address& address, packet_fields<Record>& fields, Record record) {
    ipx_buffer buffer;
    ByteWriter out(buffer);
    fields(out, record);
    if (address == IP_BROADCAST)
        ipx_broadcast(out.written());
    else
        ipx_send_to(out.written(), address);
}

// The next waiting datagram, which then lies in the buffer.
std::optional<net_packet> packet_receive(ipx_buffer& buffer);
// All but those for which `heed` is true, which go to network_process_packet.
void network_drop_waiting_packets(bool (*heed)(const net_packet&) = nullptr);

// Each game's own. It may show a box, behind which the game goes on and polls again.
void network_process_packet(const net_packet& packet);

// A request in this machine's name.
net_request_packet network_own_request(int type);
void network_send_request(const ip_address& address, const net_request_packet& request);
void network_send_refusal(const ip_address& address, refusal_reason reason);

// Who may send what. A joiner has the game's list before he has its players.
bool packet_is_from_player(const net_packet& packet, int player_num);
bool packet_is_from_a_player(const net_packet& packet);
bool packet_is_from_the_list(const net_packet& packet);

// The entry of the host takes the address that a list came from, unless some entry has it: the host
// may not know under which address the others see him.
void list_learn_sender(std::span<netplayer_info> list, const ip_address& sender);
