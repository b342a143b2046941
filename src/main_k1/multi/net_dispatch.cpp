// What becomes of each datagram: who may send it, and in which state it is heeded.
#include "multi/net_dispatch.h"

#include <limits>

#include "data/game_text.h"
#include "flow/game.h"
#include "menus/message_box.h"
#include "multi/game_list.h"
#include "multi/net_frames.h"
#include "multi/net_level_start.h"
#include "multi/net_state.h"
#include "multi/object_transfer.h"
#include "multi/reactor_news.h"

namespace {

// Both must hold: a level start is awaited, and the sender is on the list. A stray packet thus
// cannot replace Netgame or the objects.
bool is_word_from_the_master(const net_packet& packet) {
    return network_awaits_level_start() && packet_is_from_the_list(packet);
}

// Frames still count at the level's end, as other players may be flying in the mine after this one
// has left.
bool takes_frames() {
    return game_is(GM_NETWORK) && network_status_is(NETSTAT_IN_GAME, NETSTAT_LEVEL_END);
}

void on_level_start(const net_packet& packet) {
    const std::optional<netgame_info> game = packet_read(packet, netgame_info_fields);
    // A packet that does not read properly leaves Netgame as it was.
    if (!game)
        return;
    Netgame = *game;
    // The address must be learned after the copy, which has just overwritten the player list that
    // holds it.
    list_learn_sender(net_players(), packet.sender);
    network_read_level_start();
}

void network_read_frame(const net_packet& packet) {
    std::optional<frame_info> frame = packet_read(packet, frame_info_fields);
    // The frame names its own player number, so the sender is checked against that number before
    // anything in the frame is applied.
    if (frame && network_admit_sender(packet, frame->player_num))
        network_apply_frame(*frame);
}

void on_level_end_status(const net_packet& packet) {
    const std::optional<level_end_status> status = packet_read(packet, level_end_status_fields);
    if (!status)
        return;
    // News of the reactor is taken even from a status whose state is then rejected. The kills
    // count only when the state was accepted.
    multi_reactor_news_in_status(*status, packet);
    if (network_apply_level_end_state(*status, packet))
        network_apply_level_end_kills(*status);
}

// The start of a level that follows this one, which a machine still in this level's mine gets when
// the word of the reactor's end and of everybody's escape was lost to it.
void on_level_start_in_play(const net_packet& packet) {
    // Only the level number is used. Netgame stays untouched, because this machine is still
    // playing the level it describes.
    if (const std::optional<netgame_info> game = packet_read(packet, netgame_info_fields))
        multi_reactor_news_in_level_start(game->level_number, packet);
}

}  // namespace

void network_on_refusal(const net_packet& /*packet*/, const netplayer_info& refuser) {
    const int reason = refuser.connected;
    // Requests carry the reason in the `connected` field. A reason past the last known one has no
    // text at TXT_REFUSALS + reason, so it is ignored.
    if (!network_awaits_level_start() || reason > REFUSED_OTHER_LEVEL)
        return;
    Network_status = NETSTAT_IDLE;  // first, so that no second box opens behind this one
    menu_notice(nullptr, game_text(TXT_REFUSALS + reason));
}

void network_answer_inquiry(const net_request_packet& request) {
    network_send_game_info(request.player.peer_address);
}

void network_process_packet(const net_packet& packet) {
    switch (packet.type()) {
    case PID_JOIN_REQUEST:
    case PID_PLAYER_ADDED:
    case PID_REFUSE:
    case PID_JOIN_CANCEL:
    case PID_FIND_GAMES:
        // Requests pass without a look at the network status here.
        return network_process_request(packet);
    case PID_GAME_FULL_INFO:
        return packet_heed_when(network_status_is(NETSTAT_LISTING), network_note_game, packet);
    case PID_LEVEL_START:
        // In play the same packet is mere news, so this case has to return before the one that
        // would load a level.
        if (network_status_is(NETSTAT_IN_GAME))
            return on_level_start_in_play(packet);
        return packet_heed_when(is_word_from_the_master(packet), on_level_start, packet);
    case PID_OBJECTS:
        return packet_heed_when(is_word_from_the_master(packet), network_read_object_packet,
                                packet);
    case PID_PDATA:
        return packet_heed_when(takes_frames(), network_read_frame, packet);
    case PID_LEVEL_END_STATUS:
        return packet_heed_when(packet_is_from_a_player(packet), on_level_end_status, packet);
    default:
        return;
    }
}

void network_poll_packets() {
    // With the highest int as limit, one call works through whatever is waiting.
    network_process_waiting_packets(std::numeric_limits<int>::max());
}
