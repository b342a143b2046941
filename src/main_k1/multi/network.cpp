// A netgame from its start through its frames and joiners to its end.
#include "multi/network.h"

#include "flow/game.h"
#include "multi/game_list.h"
#include "multi/net_frames.h"
#include "multi/net_level_start.h"
#include "multi/net_state.h"
#include "multi/object_transfer.h"
#include "multi/senders.h"
#include "world/reactor.h"
#include "world/wall.h"

namespace {

// A tenth of a second in fixed point, so about ten regular frames a second.
constexpr fix FRAME_PERIOD = F1_0 / 10;
// Nothing would make up for its loss.
constexpr int LEVEL_START_REPEATS = 3;

// The type and status go into a copy, so that what one receiver is told does not stay in Netgame.
void send_netgame(const ip_address& address, packet_id type, uint8_t status) {
    netgame_info game = Netgame;
    game.packet_type = type;
    game.advertised_status = status;
    packet_send(address, netgame_info_fields, game);
}

// A door that is closing does not count as open, and wall types other than these two never do.
bool stands_open(const wall& w) {
    if (w.type == WALL_DOOR)
        return w.state == WALL_DOOR_OPENING || w.state == WALL_DOOR_WAITING;
    return w.type == WALL_BLASTABLE && (w.flags & WALL_BLASTED);
}

// Tells of walls that differ from their state at the level's start. A blasted wall goes out as
// open, so its hit points are not sent as well.
void send_changed_walls() {
    for (int i = 0; i < Num_walls; i++) {
        const wall& w = Walls[i];
        if (stands_open(w))
            multi_send_open_door(w.segnum, w.sidenum, w.flags);
        else if (w.type == WALL_BLASTABLE && w.hps != WALL_HPS)
            multi_send_wall_hit_points(i);
    }
}

}  // namespace

uint32_t network_clock_seed() {
    return timer_ticks_18hz();
}

// There are no ranks.
const char* network_player_title(int /*player_num*/) {
    return "";
}

void network_init_netgame() {
    network_forget_games();
    network_reset_players();
}

void network_update_netgame() {
    // During the set-up Netgame holds the chosen settings, which a copy of the running state would
    // overwrite.
    if (Network_status != NETSTAT_STARTING)
        network_copy_state_to_netgame();
}

void network_send_game_info(const std::optional<ip_address>& asker) {
    network_update_netgame();
    // An asker gets the only answer; without one, the first N_players entries are each sent the
    // description.
    if (asker)
        return send_netgame(*asker, PID_GAME_FULL_INFO, network_status_for_outsiders());
    for (const netplayer_info& entry : net_players().first(N_players))
        send_netgame(entry.peer_address, PID_GAME_FULL_INFO, network_status_for_outsiders());
}

void network_send_level_start(const ip_address& address) {
    for (int i = 0; i < LEVEL_START_REPEATS; i++)
        send_netgame(address, PID_LEVEL_START, Netgame.advertised_status);
}

int network_sync_level_start() {
    if (!network_exchange_level_start())
        network_abandon_level_start();
    return 0;
}

void network_frame_tick(bool force, bool listen) {
    if (!game_is(GM_NETWORK))
        return;
    if (Network_status == NETSTAT_IN_GAME && !Endlevel_sequence) {
        // Once the reactor is destroyed, the status follows each frame sent, at the frames' pace
        // and not at that of the calls.
        if (network_send_frame_if_due(FRAME_PERIOD, force, listen) && Control_center_destroyed)
            network_send_level_end_status();
        if (listen)
            network_watch_silence();
    }
    if (!listen) {
        // Messages left in the pack are dropped, whether or not a frame has just carried them.
        MySyncPack.data_size = 0;
        return;
    }
    network_poll_packets();
    // Comes after the poll, which may have let a joiner in.
    if (Network_send_objects)
        network_send_objects();
}

void network_send_frame(int player_num) {
    packet_send(Players[player_num].address, frame_info_fields, MySyncPack);
}

void network_answer_joiner(const net_request_packet& request) {
    network_welcome_joiner(request);
}

bool network_is_busy_with_joiner() {
    return Network_send_objects;
}

bool network_weapon_is_sent(int /*weapon_id*/) {
    return false;
}

void network_finish_object_transfer() {
    // The joiner is seated first, so that the wall messages find him among the players.
    network_seat_joiner();
    send_changed_walls();
}

void network_leave_netgame() {
    // A forced frame takes the last messages along before the sign-off.
    network_frame_tick(true, true);
    if (network_local_is_master() && Network_status == NETSTAT_STARTING) {
        // Zero players tells the others that the game is off. The value survives the update inside
        // network_send_game_info because the status is still NETSTAT_STARTING, and N_players still
        // counts the receivers.
        Netgame.numplayers = 0;
        network_send_game_info();
    }
    network_sign_off();
}
