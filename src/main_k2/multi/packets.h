// The layouts of the second game's packets. Reading fails the stream when a value is out of range.
#pragma once

#include <vector>

#include "main_shared/multi/packets.h"

// A game's first 76 bytes: a netgame_summary.
void netgame_summary_fields(ByteStream& io, netgame_info& game);

void long_frame_fields(ByteStream& io, frame_info& frame);

// The frame_info_short packs the sending player's ship itself, and leaves its rotation out.
void short_frame_fields(ByteStream& io, frame_info& frame);

void level_end_status_fields(ByteStream& io, level_end_status& status);
void level_end_status_short_fields(ByteStream& io, level_end_status& status);

// A ping, or its reply.
struct ping_packet {
    packet_id type;
    uint8_t player_num;
};

void ping_fields(ByteStream& io, ping_packet& ping);

struct players_reply {
    struct name {
        uint8_t rank;
        callsign_text callsign;
    };

    int security_id;
    bool withheld;
    std::vector<name> names;
    bool has_settings;
    bool use_short_frames;
    uint8_t packets_per_second;
};

void players_reply_fields(ByteStream& io, players_reply& reply);
