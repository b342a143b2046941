/*
 * Lays out packets field by field over a ByteStream, with one function for both reading and
 * writing, so the order of the calls is the format and both ends must share it. Small shared
 * pieces, such as the head and the player entry, build the larger layouts, and a game's full
 * description starts with its summary. Padding keeps the fixed offsets. Values that would be used
 * as an index or a divisor are checked once read, and a bad one fails the stream so that the
 * caller gets no packet; a bad rank is merely set to 0.
 */
#include "multi/packets.h"

#include <algorithm>

#include "flow/mission.h"
#include "multi/flags_and_orbs.h"
#include "multi/net_frames.h"
#include "multi/netpack.h"
#include "multi/network.h"
#include "world/object_record.h"
#include "world/packed_position.h"

namespace {

constexpr int HIGHEST_RANK = 9;
constexpr int NAMES_WITHHELD = 255;
// The mark in a players' reply that says the two settings bytes after it are meant.
constexpr int SETTINGS_FOLLOW = 'c';

void network_clamp_rank(uint8_t& rank) {
    // A rank out of range becomes 0, not the highest: 12 gives 0.
    if (rank > HIGHEST_RANK)
        rank = 0;
}

bool predates_ranks(const netplayer_info& entry) {
    // Only the low four bits of release_minor count, so 0x10 is minor release 0 as well.
    return entry.release_major == 1 && entry.minor_release() == 0;
}

// An entry takes 32 bytes, nine of them the name with its end. The range of connected is not
// checked here, because requests share this layout and put a level, a reason or a slot there.
void netplayer_fields(ByteStream& io, netplayer_info& entry) {
    io.text(entry.callsign);
    io.bytes(entry.peer_address);
    io.u8(entry.release_major);
    io.u8(entry.release_minor);
    io.pad(5);
    io.u8(entry.connected);
    io.pad(3);
    io.u8(entry.rank);
    io.pad(3);
    io.u32(entry.identifier);
    network_clamp_rank(entry.rank);
    if (predates_ranks(entry))
        entry.rank = 0;
}

void head_fields(ByteStream& io, uint8_t& packet_type, int& security_id) {
    io.u8(packet_type);
    io.pad(3);
    io.i32(security_id);
}

bool mode_is_known(netgame_mode mode) {
    // The hoard modes count as known only where the hoard data is present; anything above
    // NETGAME_TEAM_HOARD is refused.
    return mode < NETGAME_HOARD || (mode <= NETGAME_TEAM_HOARD && network_hoard_data_present());
}

bool summary_is_sound(const netgame_info& game) {
    return netgame_is_sound(game) && mode_is_known(game.game_mode_index) &&
           game.connected_count <= MAX_PLAYERS;
}

bool settings_are_sound(const netgame_info& game) {
    return start_slots_are_sound(game) &&
           index_in_range(game.kill_goal_steps, MAX_LIMIT_STEPS + 1) &&
           index_in_range(game.time_limit_steps, MAX_LIMIT_STEPS + 1) &&
           game.packets_per_second >= 1 && game.packets_per_second <= MAX_PACKETS_PER_SECOND;
}

// Given to frame_fields as the way to lay out the orientation in a long frame.
void rows_in_matrix_order(ByteStream& io, vm_matrix& orient) {
    io.matrix(orient);
}

void status_head_fields(ByteStream& io, packet_id type, level_end_status& status) {
    packet_type_field(io, type);
    io.u8(status.player_num);
    io.u8(status.connected);
    io.u8(status.seconds_left);
}

}  // namespace

void netpack_ai_fields(ByteStream& io, ai_info& ai) {
    ai_info_head_fields(io, ai);
    io.u8(ai.path_index);
    io.u8(ai.dying_sound_on);
    io.i32(ai.danger_weapon_sig);
    io.i16(ai.danger_weapon);
    io.i32(ai.dying_start_time);
    // Keeps the index inside the path: 7 in a path of 5 points starts again at 0, and so does any
    // index when the path is empty.
    if (ai.path_index >= ai.path_length)
        ai.path_index = 0;
}

void netpack_write_segment(ByteWriter& out, int segnum) {
    netpack_segment_fields(out, Segments[segnum]);
    // The head of the segment's object list follows the common fields. This goes one way only,
    // through a ByteWriter.
    out.i32(Segments[segnum].objects);
}

void request_fields(ByteStream& io, net_request_packet& request) {
    head_fields(io, request.packet_type, request.security_id);
    netplayer_fields(io, request.player);
}

void netplayer_list_fields(ByteStream& io, netplayer_list& list) {
    head_fields(io, list.packet_type, list.security_id);
    for (netplayer_info& entry : list.players) {
        netplayer_fields(io, entry);
        // In a list the field really is a connection state, so here it can be held to the known
        // ones.
        netpack_require(io, entry.connected <= CONNECT_WAITING);
    }
}

void netgame_summary_fields(ByteStream& io, netgame_info& game) {
    head_fields(io, game.packet_type, game.security_id);
    io.text(game.game_title);
    io.text(game.mission_long_name);
    io.text(game.mission_short_name);
    // The head and the three texts take 8 + 16 + 26 + 9 = 59 bytes; one more puts the level number
    // at 60.
    io.pad(1);
    io.i32(game.level_number);
    io.u8(game.game_mode_index);
    io.u8(game.restricted);
    io.u8(game.skill_level);
    io.u8(game.advertised_status);
    io.u8(game.numplayers);
    io.u8(game.player_limit);
    io.u8(game.connected_count);
    io.u8(game.option_flags);
    io.u8(game.protocol_byte);
    io.u8(game.release_major);
    io.u8(game.release_minor);
    io.u8(game.team_membership);
    // Checked here and not in the full layout alone, because a summary also arrives by itself, as
    // in a game refresh.
    netpack_require(io, summary_is_sound(game));
}

void netgame_info_fields(ByteStream& io, netgame_info& game) {
    netgame_summary_fields(io, game);
    io.u32(game.allowed_objects);
    for (callsign_text& title : game.team_titles)
        io.text(title);
    // Two titles of nine bytes end at 98, and the slots start at 100.
    io.pad(2);
    netpack_ints(io, game.start_slots);
    for (auto& row : game.kill_table)
        netpack_shorts(io, row);
    io.u16(game.level_checksum);
    netpack_shorts(io, game.team_kill_counts);
    netpack_shorts(io, game.death_totals);
    netpack_shorts(io, game.kill_totals);
    io.pad(2);
    io.i32(game.kill_goal_steps);
    io.i32(game.time_limit_steps);
    io.i32(game.master_level_time);
    io.i32(game.reactor_safe_time);
    io.u32(game.blown_monitors);
    netpack_ints(io, game.scores);
    io.bytes(game.key_flags);
    io.i16(game.packets_per_second);
    io.u8(game.use_short_frames);
    io.pad(1);
    netpack_require(io, settings_are_sound(game));
}

void long_frame_fields(ByteStream& io, frame_info& frame) {
    packet_type_field(io, PID_PDATA);
    io.pad(3);
    frame_fields(io, frame, rows_in_matrix_order);
    io.pad(3);
}

void short_frame_fields(ByteStream& io, frame_info& frame) {
    packed_position packed{};
    // A writer packs the ship from its live object, so player_num must be set before the call. A
    // reader learns it only from the tail below.
    if (!io.reading())
        packed = position_pack(Objects[Players[frame.player_num].objnum]);
    packet_type_field(io, PID_PDATA);
    io.pad(3);
    io.i32(frame.frame_count);
    packed_position_fields(io, packed, true);
    frame_tail_fields(io, frame);
    io.pad(1);
    // The segment must exist before the position is expanded from it. The return below stops a
    // failed read ahead of that step.
    netpack_require(io, segment_exists(packed.segment));
    if (!io.reading() || !io.ok())
        return;
    // A copy takes the received position, and the frame is described from it. The real ship stays
    // put until network_read_frame has admitted the sender.
    object ship = Objects[Players[frame.player_num].objnum];
    position_expand(ship, packed);
    ship.segnum = packed.segment;
    ship.render_type = frame.render_type;
    frame_describe_ship(frame, ship);
}

void level_end_status_fields(ByteStream& io, level_end_status& status) {
    // Matters to a writer: a player who is no longer flying has no countdown to tell. On reading,
    // the byte from the packet replaces this value.
    if (status.connected != CONNECT_PLAYING)
        status.seconds_left = 0;
    status_head_fields(io, PID_LEVEL_END_STATUS, status);
    level_end_kill_fields(io, status);
}

void level_end_status_short_fields(ByteStream& io, level_end_status& status) {
    status_head_fields(io, PID_LEVEL_END_STATUS_SHORT, status);
}

void ping_fields(ByteStream& io, ping_packet& ping) {
    io.u8(ping.type);
    io.u8(ping.player_num);
}

void players_reply_fields(ByteStream& io, players_reply& reply) {
    packet_type_field(io, PID_PLAYERS_REPLY);
    io.i32(reply.security_id);
    // The count byte doubles as a flag: 255 means that the names are withheld, and the packet ends
    // there.
    size_t count = reply.withheld ? NAMES_WITHHELD : reply.names.size();
    io.u8(count);
    reply.withheld = count == NAMES_WITHHELD;
    if (reply.withheld)
        return;
    // Tested before the resize, so that a count such as 200 fails the read instead of making room
    // for 200 names.
    if (count > MAX_PLAYERS)
        return io.fail();
    reply.names.resize(count);
    for (players_reply::name& name : reply.names) {
        io.u8(name.rank);
        io.text(name.callsign);
        network_clamp_rank(name.rank);
    }
    int mark = SETTINGS_FOLLOW;
    io.u8(mark);
    // Another mark still lets the next two bytes be read, but tells the caller not to rely on
    // them.
    reply.has_settings = mark == SETTINGS_FOLLOW;
    io.u8(reply.use_short_frames);
    io.u8(reply.packets_per_second);
}
