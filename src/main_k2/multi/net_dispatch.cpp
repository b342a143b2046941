// What becomes of each datagram: who may send it, and in which state it is heeded.
#include "multi/net_dispatch.h"

#include "data/game_text.h"
#include "flow/game.h"
#include "hud/messages.h"
#include "menus/message_box.h"
#include "misc/scoped_value.h"
#include "misc/text.h"
#include "multi/chat.h"
#include "multi/game_info.h"
#include "multi/game_list.h"
#include "multi/kills.h"
#include "multi/multi.h"
#include "multi/net_frames.h"
#include "multi/net_level_start.h"
#include "multi/reactor_news.h"
#include "multi/rejoin.h"
#include "render/game_screen.h"

namespace {

// Bounds a poll that is not rationed, so that datagrams arriving as fast as they are handled
// cannot hold the caller for good.
constexpr int MOST_PACKETS_PER_POLL = 999;
// The packet type and the sender's player number, which network_queue_direct_message puts before
// the first message.
constexpr size_t DIRECT_HEADER_SIZE = 2;

// Only for the length of one poll, since a list also follows every PID_GAME_FULL_INFO.
std::optional<netplayer_list> Level_start_list;

// The game goes on behind a box, and further refusals must not pile theirs on it.
bool Refusal_is_showing;

// Shared by PID_PDATA and PID_NAKED_PDATA. Syncing and level end count too, because the players do
// not enter and leave a level at the same moment.
bool takes_frames() {
    return game_is(GM_NETWORK) &&
           network_status_is(NETSTAT_IN_GAME, NETSTAT_SYNCING, NETSTAT_LEVEL_END);
}

void leave_kicked(const callsign_text& master) {
    menu_notice(nullptr, text_format("%s has kicked you out!", master.c_str()).c_str());
    // Tested only after the box has closed, since the status can change while the game runs on
    // behind it. Before play there is no game to quit, and an idle status is what ends the wait.
    if (network_status_is(NETSTAT_IN_GAME)) {
        Multi_skip_abort_question = true;
        multi_quit_game();
    } else {
        Network_status = NETSTAT_IDLE;
    }
}

void on_kick(const net_packet& packet, const callsign_text& kicker) {
    for (int i = 0; i < N_players; i++) {
        // Address and name must both fit the same seat, so a kick that merely carries the master's
        // name is passed over. One from a seated guest fits his own seat and earns no more than
        // the HUD line below.
        if (!packet_is_from_player(packet, i) || !text_equal_nocase(Players[i].name, kicker))
            continue;
        if (i == network_master_player_num())
            return leave_kicked(kicker);
        hud_post_message("%s attempted to kick you out.", kicker.c_str());
    }
}

void on_player_list(const net_packet& packet) {
    // A list that cannot be read, or has another security id, leaves an earlier good one in place.
    if (const auto list = network_read_player_list(packet, Netgame.security_id))
        Level_start_list = list;
}

void on_level_start(const net_packet& packet) {
    const std::optional<netgame_info> game = packet_read(packet, netgame_info_fields);
    if (!game || game->security_id != Netgame.security_id)
        return;
    // The list normally comes ahead of the level start and was kept by on_player_list in this same
    // poll. If it was lost or overtaken, it is waited for here; without one the start is dropped
    // whole and Netgame stays as it was.
    if (!Level_start_list)
        Level_start_list = network_wait_for_player_list(game->security_id);
    if (!Level_start_list)
        return;
    // Both globals are replaced together, and before network_read_level_start, which takes no
    // argument and so has to find the new game and its players there.
    Netgame = *game;
    Netgame_players = *Level_start_list;
    network_read_level_start();
}

void network_read_frame(const net_packet& packet) {
    // The layout follows this machine's own Netgame, as it does in network_send_frame, so both
    // ends must agree on use_short_frames. Reading changes no object; the frame takes effect only
    // after its sender is admitted.
    std::optional<frame_info> frame =
        packet_read(packet, Netgame.use_short_frames ? short_frame_fields : long_frame_fields);
    if (frame && network_admit_sender(packet, frame->player_num))
        network_apply_frame(*frame);
}

void on_direct_messages(const net_packet& packet) {
    const size_t size = packet.bytes.size();
    // The upper bound includes the header because the sender checks a first message against
    // NET_XDATA_SIZE before adding its two bytes. The lower bound keeps the read of bytes[1] and
    // the subspan inside the packet.
    if (size < DIRECT_HEADER_SIZE || size > DIRECT_HEADER_SIZE + NET_XDATA_SIZE)
        return;
    const int player_num = packet.bytes[1];
    if (player_num < MAX_PLAYERS && network_admit_sender(packet, player_num))
        network_apply_messages(packet.bytes.subspan(DIRECT_HEADER_SIZE), player_num);
}

void on_level_end_status(const net_packet& packet) {
    // The type picks the layout, and the short one carries no kills. So the kill table is touched
    // only for the long one, and then only if the player's state was accepted.
    const bool with_kills = packet.type() == PID_LEVEL_END_STATUS;
    const std::optional<level_end_status> status =
        packet_read(packet, with_kills ? level_end_status_fields : level_end_status_short_fields);
    if (!status || !packet_is_from_a_player(packet))
        return;
    // The countdown of one whose clock ended the level first would take the place of the scores
    // that this machine's clock is about to tell.
    if (!multi_time_limit_near())
        multi_reactor_news_in_status(*status, packet);
    if (network_apply_level_end_state(*status, packet) && with_kills)
        network_apply_level_end_kills(*status);
}

// The start of a level that follows this one, which a machine still in this level's mine gets when
// the word of the reactor's end and of everybody's escape was lost to it.
void on_level_start_in_play(const net_packet& packet) {
    const std::optional<netgame_info> game = packet_read(packet, netgame_info_fields);
    // Only the level number is used. Netgame is left alone, since this machine is still playing
    // the level that it describes.
    if (game && game->security_id == Netgame.security_id)
        multi_reactor_news_in_level_start(game->level_number, packet);
}

void network_send_ping_reply(int player_num) {
    // Goes to the address kept for the player, not to the one the packet came from, and carries
    // this machine's number so that the asker can look up the name.
    packet_send(Players[player_num].address, ping_fields,
                {PID_PING_REPLY, static_cast<uint8_t>(Player_num)});
}

void on_ping(const net_packet& packet) {
    const std::optional<ping_packet> ping = packet_read(packet, ping_fields);
    if (!ping || !packet_is_from_player(packet, ping->player_num))
        return;
    if (ping->type == PID_PING) {
        network_send_ping_reply(ping->player_num);
    } else if (Ping_start_time != 0) {
        // Fixed-point seconds become whole milliseconds: a quarter of a second, 0.25 times 1000,
        // shows as 250 ms.
        const int milliseconds = fix_to_int(fix_mul(time_since(Ping_start_time), 1000.0_fix));
        hud_post_message("Ping time for %s is %d ms!", Players[ping->player_num].name.c_str(),
                         milliseconds);
        Ping_start_time = 0;
    }
}

void on_game_refresh(const net_packet& packet) {
    // Reading starts from a copy of Netgame, because a refresh holds the summary alone. Kill
    // table, scores, limits and the other fields beyond it thus keep their present values.
    const std::optional<netgame_info> game = packet_read(packet, netgame_summary_fields, Netgame);
    if (!game || game->security_id != Netgame.security_id || !packet_is_from_a_player(packet))
        return;
    Netgame = *game;
    // The summary's first byte has just put PID_GAME_REFRESH here, and the stored game goes on as
    // a level start.
    Netgame.packet_type = PID_LEVEL_START;
    if (!game_is(GM_TEAM))
        return;
    // The summary includes team_membership, so a refresh can move players between teams, and their
    // ships must be coloured anew.
    for (int i = 0; i < N_players; i++) {
        if (player_is_connected(i))
            multi_apply_ship_colors(Objects[Players[i].objnum]);
    }
    Cockpit_reinit_pending = true;
}

}  // namespace

void network_on_refusal(const net_packet& packet, const netplayer_info& refuser) {
    if (!network_status_is(NETSTAT_SYNCING, NETSTAT_IN_GAME) || Refusal_is_showing)
        return;
    // Set for as long as the box stands and put back on return. A refusal polled meanwhile stops
    // at the test above.
    const ScopedValue showing(Refusal_is_showing, true);
    // In a refusal this field holds the reason, not a connection state. Reasons below
    // REFUSED_KICKED index the texts from TXT_REFUSALS, so the order of the two must stay matched;
    // higher ones are ignored.
    const int reason = refuser.connected;
    if (reason == REFUSED_KICKED)
        return on_kick(packet, refuser.callsign);
    if (reason > REFUSED_KICKED)
        return;
    // A master calls the start off only as he leaves the game: the level would be waited for in
    // vain.
    if (reason == REFUSED_CANCELLED && network_awaits_level_start())
        Network_status = NETSTAT_IDLE;
    menu_notice(nullptr, game_text(TXT_REFUSALS + reason));
}

void network_answer_inquiry(const net_request_packet& request) {
    const ip_address& asker = request.player.peer_address;
    // A search for games is answered whatever its security id. The other inquiries must name this
    // game's id.
    if (request.packet_type == PID_FIND_GAMES)
        network_send_game_summary(asker);
    else if (request.security_id != Netgame.security_id)
        return;
    else if (request.packet_type == PID_GAME_INFO_REQUEST)
        network_send_game_info(asker);
    else
        network_send_player_names(asker);
}

void network_process_packet(const net_packet& packet) {
    switch (packet.type()) {
    case PID_GAME_INFO_REQUEST:
    case PID_JOIN_REQUEST:
    case PID_PLAYER_ADDED:
    case PID_REFUSE:
    case PID_JOIN_CANCEL:
    case PID_FIND_GAMES:
    case PID_PLAYERS_REQUEST:
        // Requests pass in any network state; the cases below are mostly tied to one.
        return network_process_request(packet);
    case PID_GAME_SUMMARY:
        return packet_heed_when(network_status_is(NETSTAT_LISTING), network_note_game, packet);
    case PID_PLAYERS_REPLY:
        return packet_heed_when(network_status_is(NETSTAT_LISTING), network_show_game_players,
                                packet);
    case PID_PLAYER_LIST:
        return packet_heed_when(network_awaits_level_start(), on_player_list, packet);
    case PID_LEVEL_START:
        // During play the same packet means that the others have moved on to a later level. It
        // must not reach on_level_start, which would replace Netgame in the middle of this one.
        if (network_status_is(NETSTAT_IN_GAME))
            return on_level_start_in_play(packet);
        return packet_heed_when(network_awaits_level_start(), on_level_start, packet);
    case PID_OBJECTS:
        return packet_heed_when(network_awaits_level_start() && packet_is_from_the_list(packet),
                                network_read_object_packet, packet);
    case PID_PDATA:
        return packet_heed_when(takes_frames(), network_read_frame, packet);
    case PID_NAKED_PDATA:
        return packet_heed_when(takes_frames(), on_direct_messages, packet);
    case PID_LEVEL_END_STATUS:
    case PID_LEVEL_END_STATUS_SHORT:
        return on_level_end_status(packet);
    case PID_PING:
    case PID_PING_REPLY:
        return on_ping(packet);
    case PID_GAME_REFRESH:
        return packet_heed_when(network_status_is(NETSTAT_IN_GAME), on_game_refresh, packet);
    default:
        // Types without a case of their own end here, PID_GAME_FULL_INFO among them.
        return;
    }
}

void network_poll_packets() {
    const bool rationed =
        network_status_is(NETSTAT_IN_GAME) && Netgame.use_short_frames && !Network_send_objects;
    // Ten packets a second and four players allow 40 packets in a poll. While a joiner is being
    // sent the objects the ration is lifted.
    const int most = rationed ? Netgame.packets_per_second * N_players : MOST_PACKETS_PER_POLL;
    // Drops a list left from an earlier poll, so that it cannot be paired with a level start that
    // comes later.
    Level_start_list.reset();
    network_process_waiting_packets(most);
}
