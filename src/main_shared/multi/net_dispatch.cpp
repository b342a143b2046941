/*
 * Takes waiting datagrams from the network and sorts those with the layout of a request by their
 * type and the network status. A decoded request gets the address it really came from, then goes
 * to the handler for its type. A join request means something different in each state: a new entry
 * in the list while the game starts, a sign of readiness while it syncs, and a repeated level
 * start or an admission while it runs.
 */
#include "multi/net_dispatch.h"

#include "flow/game.h"
#include "multi/lobby.h"
#include "multi/net_level_start.h"
#include "multi/net_state.h"
#include "multi/object_transfer.h"

namespace {

void on_join_request(const net_request_packet& request) {
    if (request.player.callsign.empty())
        return;
    if (network_status_is(NETSTAT_STARTING))
        network_host_add_player(request.player);
    else if (network_status_is(NETSTAT_SYNCING))
        network_note_ready(request.player);
    else if (network_status_is(NETSTAT_IN_GAME) && !network_repeat_level_start(request))
        network_answer_joiner(request);
}

void on_join_cancel(const netplayer_info& leaver) {
    // In a running game a cancel stops the object transfer only when it is for this very player,
    // so nobody breaks off another's joining.
    if (network_status_is(NETSTAT_STARTING))
        network_host_remove_player(leaver);
    else if (network_status_is(NETSTAT_IN_GAME) && network_transfer_is_for(leaver))
        network_stop_object_transfer();
}

bool takes_new_players() {
    return game_is(GM_NETWORK) &&
           network_status_is(NETSTAT_IN_GAME, NETSTAT_SYNCING, NETSTAT_LEVEL_END) &&
           !network_objects_are_arriving();
}

bool answers_inquiries() {
    return network_status_is(NETSTAT_IN_GAME, NETSTAT_STARTING, NETSTAT_LEVEL_END) &&
           network_local_is_master();
}

}  // namespace

void network_process_request(const net_packet& packet) {
    std::optional<net_request_packet> request = packet_read(packet, request_fields);
    if (!request)
        return;
    // Only this one speaks of somebody else than its sender.
    if (packet.type() != PID_PLAYER_ADDED)
        request->player.peer_address = packet.sender;

    switch (packet.type()) {
    case PID_JOIN_REQUEST:
        return on_join_request(*request);
    case PID_JOIN_CANCEL:
        return on_join_cancel(request->player);
    case PID_REFUSE:
        if (packet_is_from_the_list(packet)) {
            network_note_call_off(packet, request->player);
            network_on_refusal(packet, request->player);
        }
        return;
    case PID_PLAYER_ADDED:
        // The address inside the packet stands here, as it is the newcomer's and not the sender's,
        // so the sender must be a player of this game.
        if (takes_new_players() && packet_is_from_a_player(packet))
            network_accept_new_player(request->player);
        return;
    default:
        if (answers_inquiries())
            network_answer_inquiry(*request);
    }
}

void network_process_waiting_packets(int most) {
    const bool was_syncing = network_status_is(NETSTAT_SYNCING);
    ipx_buffer buffer;
    // The limit bounds the work of one call; the loop ends sooner when nothing is waiting.
    for (int i = 0; i < most; i++) {
        const std::optional<net_packet> packet = packet_receive(buffer);
        if (!packet)
            return;
        network_process_packet(*packet);
        if (was_syncing && !network_status_is(NETSTAT_SYNCING))
            return;  // what follows a level's start must wait until the level is set up
    }
}
