// Packets made by hand, and damaged on purpose.
#pragma once

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "multi/message_types.h"
#include "multi/net_frames.h"
#include "multi/net_state.h"
#include "net/lan_test.h"

namespace test {

using Bytes = std::vector<uint8_t>;

inline const ip_address STRANGER = {10, 77, 0, 99};

// The range that holds both games' packet types.
constexpr int FIRST_PACKET_ID = 25;
constexpr int PACKET_IDS = 40;

template <typename Record>
Bytes packed(packet_fields<Record>& fields, Record record) {
    ByteWriter out;
    fields(out, record);
    return {out.written().begin(), out.written().end()};
}

inline Bytes request(int type, std::string_view callsign, int connected) {
    // Fields not set below keep what Join_request holds at the moment.
    net_request_packet packet = Join_request;
    packet.packet_type = static_cast<uint8_t>(type);
    packet.player.callsign = callsign;
    packet.player.peer_address = machine_address(7);
    packet.player.connected = static_cast<uint8_t>(connected);
    return packed(request_fields, packet);
}

// In which that player says that he has left.
inline frame_info farewell_frame(int player_num) {
    frame_info frame{};
    // The ship is that of player 0, whatever player_num claims.
    frame_describe_ship(frame, Objects[Players[0].objnum]);
    frame.player_num = static_cast<uint8_t>(player_num);
    frame.level_num = 1;
    frame.data = {MULTI_QUIT, frame.player_num};
    frame.data_size = 2;
    return frame;
}

inline Bytes changed(Bytes bytes, size_t offset, int value) {
    // at() throws on an offset outside the packet, so a forgery that misses its field cannot pass
    // unnoticed.
    bytes.at(offset) = static_cast<uint8_t>(value);
    return bytes;
}

// A negative `by` cuts the end off, a positive one adds zeros. It must not cut more than there is.
inline Bytes resized(Bytes bytes, int by) {
    bytes.resize(bytes.size() + by);
    return bytes;
}

// Needs at least one byte. One packet in eight becomes noise of 1 to 600 bytes under an id from 25
// to 64. The changes after that may hit one place twice or write the old value, so the result can
// equal the input.
inline Bytes garbled(Bytes bytes, std::mt19937& random) {
    if (random() % 8 == 0) {
        bytes.resize(1 + random() % 600);
        std::ranges::generate(bytes, [&] { return static_cast<uint8_t>(random()); });
        bytes[0] = static_cast<uint8_t>(FIRST_PACKET_ID + random() % PACKET_IDS);
    }
    for (size_t changes = 1 + random() % 4; changes > 0; --changes) {
        const size_t offset = random() % bytes.size();
        const size_t limit = random() % 2 ? 256 : 10;  // small numbers get past more checks
        bytes[offset] = static_cast<uint8_t>(random() % limit);
    }
    return bytes;
}

// Each datagram of this machine goes out amid damaged copies of it and noise.
inline void garble_everything(uint32_t seed) {
    constexpr size_t COPIES = 4;
    lose_datagrams([random = std::mt19937(seed), busy = false](const Datagram& datagram) mutable {
        // The copies sent below come through this filter again. `busy` lets them pass unchanged;
        // without it each copy would spawn more without end.
        if (std::exchange(busy, true))
            return false;
        const size_t intact = random() % COPIES;
        for (size_t i = 0; i < COPIES; ++i)
            ipx_send_to(i == intact ? datagram.bytes : garbled(datagram.bytes, random),
                        datagram.to);
        busy = false;
        // Drops the original, because its intact copy has already gone out.
        return true;
    });
}

}  // namespace test
