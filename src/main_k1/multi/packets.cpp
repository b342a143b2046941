/*
 * Describes each packet of the first game as a sequence of stream calls, and that sequence is the
 * layout on the wire. The same function serves reading and writing, so the two cannot drift apart,
 * but swapping two calls changes the protocol. Smaller groups of fields build up the larger
 * packets, and the checks follow the fields they test.
 */
#include "multi/packets.h"

#include "multi/net_frames.h"
#include "multi/netpack.h"
#include "world/object_record.h"

namespace {

constexpr size_t SEGMENT_RECORD_SIZE = 524;

// Nobody in this game is ever CONNECT_WAITING.
bool state_is_known(int state) {
    return state <= CONNECT_VIEWING_SCORES;
}

// The `connected` byte is not checked here, since requests use it for other things;
// netgame_info_fields checks it for the player list.
void netplayer_fields(ByteStream& io, netplayer_info& entry) {
    io.text(entry.callsign);
    io.bytes(entry.peer_address);
    io.u16(entry.peer_port);
    io.u8(entry.connected);
    io.u32(entry.identifier);
}

void settings_fields(ByteStream& io, netgame_info& game) {
    io.text(game.game_title);
    for (callsign_text& title : game.team_titles)
        io.text(title);
    io.u8(game.game_mode_index);
    io.u8(game.skill_level);
    io.u8(game.advertised_status);
    io.u8(game.numplayers);
    io.u8(game.player_limit);
    io.u8(game.option_flags);
}

// With eight players this part takes 255 of the packet's 488 bytes, 128 of them for the kill table
// of 8 x 8 shorts.
void progress_fields(ByteStream& io, netgame_info& game) {
    netpack_ints(io, game.start_slots);
    for (auto& row : game.kill_table)
        netpack_shorts(io, row);
    io.i32(game.level_number);
    io.u8(game.team_membership);
    io.u16(game.level_checksum);
    netpack_shorts(io, game.team_kill_counts);
    netpack_shorts(io, game.death_totals);
    netpack_shorts(io, game.kill_totals);
    io.i32(game.master_level_time);
    io.i32(game.reactor_safe_time);
    io.u32(game.blown_monitors);
    netpack_ints(io, game.scores);
    io.bytes(game.key_flags);
}

}  // namespace

void netpack_ai_fields(ByteStream& io, ai_info& ai) {
    ai_info_fields(io, ai);
}

// Writes a record of 524 bytes whatever the fields take up. They must not exceed that, as the
// remainder is unsigned.
void netpack_write_segment(ByteWriter& out, int segnum) {
    const size_t start = out.position();
    segment_extra& extra = segment_data(segnum);
    netpack_segment_fields(out, Segments[segnum]);
    out.i16(Segments[segnum].objects);
    out.u8(extra.special);
    out.i8(extra.matcen_num);
    out.i16(extra.value);
    out.pad(2);
    out.i32(extra.static_light);
    out.pad(start + SEGMENT_RECORD_SIZE - out.position());
}

void request_fields(ByteStream& io, net_request_packet& request) {
    io.u8(request.packet_type);
    netplayer_fields(io, request.player);
}

void netgame_info_fields(ByteStream& io, netgame_info& game) {
    io.u8(game.packet_type);
    io.u8(game.protocol_byte);
    settings_fields(io, game);
    for (netplayer_info& entry : game.players) {
        netplayer_fields(io, entry);
        netpack_require(io, state_is_known(entry.connected));
    }
    progress_fields(io, game);
    io.text(game.mission_short_name);
    io.text(game.mission_long_name);
    // Waits until the last field is in, because these checks compare parts of the whole
    // description.
    netpack_require(io, netgame_is_sound(game) && start_slots_are_sound(game) &&
                            game.game_mode_index <= NETGAME_COOPERATIVE);
}

void frame_info_fields(ByteStream& io, frame_info& frame) {
    packet_type_field(io, PID_PDATA);
    // Together with the type byte this makes four bytes, so the frame's own fields start at offset
    // 4.
    io.pad(3);
    frame_fields(io, frame, netpack_orientation_fields);
}

void level_end_status_fields(ByteStream& io, level_end_status& status) {
    // Only a player still in the mine has time left to report. In reading, this zero is replaced
    // by the byte that arrives.
    if (status.connected != CONNECT_PLAYING)
        status.seconds_left = 0;
    packet_type_field(io, PID_LEVEL_END_STATUS);
    io.u8(status.player_num);
    io.u8(status.connected);
    level_end_kill_fields(io, status);
    io.u8(status.seconds_left);
    netpack_require(io, state_is_known(status.connected));
}
