/*
 * Keeps this machine's view of a netgame: its mode, who is connected, who is the master, and the
 * copy of the players' state in Netgame. In a network game the master is not a stored role but the
 * connected player with the lowest number, worked out at each call, so marking a player absent is
 * enough to pass the lead on. network_reset_players clears the state for a new game,
 * network_copy_state_to_netgame refreshes Netgame from it, and network_sign_off takes this machine
 * out.
 */
#include "multi/net_state.h"

#include "data/game_text.h"
#include "demo/record.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "menus/message_box.h"
#include "misc/scoped_value.h"
#include "misc/text.h"
#include "multi/kills.h"
#include "multi/multi.h"
#include "multi/multi_robots.h"
#include "multi/net_frames.h"
#include "multi/net_level_start.h"
#include "multi/object_transfer.h"
#include "world/reactor.h"

namespace {

constexpr int MAX_PLAYERS_AMONG_ROBOTS = 4;

// By netgame_mode.
constexpr std::array MODE_BITS = {0,
                                  GM_TEAM,
                                  GM_MULTI_ROBOTS,
                                  GM_MULTI_ROBOTS | GM_MULTI_COOP,
                                  GM_TEAM | GM_CAPTURE,
                                  GM_HOARD,
                                  GM_TEAM | GM_HOARD};

}  // namespace

void network_set_game_mode(netgame_mode mode) {
    // The mode is the index, so MODE_BITS must keep the order of netgame_mode: NETGAME_TEAM_HOARD,
    // 6, gives GM_NETWORK, GM_TEAM and GM_HOARD.
    Game_mode = GM_NETWORK | MODE_BITS[mode];
    multi_kill_list_mode = game_is(GM_TEAM) ? KILL_LIST_TEAMS : KILL_LIST_KILLS;
    if constexpr (MODE_SETS_PLAYER_LIMIT)
        MaxNumNetPlayers = game_is(GM_MULTI_ROBOTS) ? MAX_PLAYERS_AMONG_ROBOTS : MAX_PLAYERS;
}

uint8_t network_status_for_outsiders() {
    return network_level_is_ending() ? uint8_t{NETSTAT_LEVEL_END} : Netgame.advertised_status;
}

bool network_level_is_ending() {
    return Endlevel_sequence != 0 || Control_center_destroyed;
}

int network_count_connected() {
    int count = 0;
    for (int i = 0; i < N_players; i++)
        count += player_is_connected(i);
    return count;
}

bool netplayer_is_same(const netplayer_info& a, const netplayer_info& b) {
    return a.identifier == b.identifier && text_equal_nocase(a.callsign, b.callsign);
}

bool network_local_is_master() {
    if (!game_is(GM_NETWORK))
        return Player_num == 0;
    // Only lower numbers matter: player 2 is the master once 0 and 1 are both absent.
    for (int i = 0; i < Player_num; i++) {
        if (player_is_connected(i))
            return false;
    }
    return true;
}

int network_master_player_num() {
    if (!game_is(GM_NETWORK))
        return Player_num == 0 ? 1 : 0;
    for (int i = 0; i < N_players; i++) {
        if (player_is_connected(i))
            return i;
    }
    return Player_num;
}

void network_mark_disconnected(int player_num) {
    // The local player goes by network_sign_off instead.
    if (player_num == Player_num)
        return;
    // Both records have to change, since Players decides who is the master and the list is
    // searched for his address.
    Players[player_num].connect_state = CONNECT_ABSENT;
    net_players()[player_num].connected = CONNECT_ABSENT;
    // A player who leaves while he is still joining must not keep the joining place occupied.
    if (Joining_player == player_num)
        Joining_player = -1;
    multi_player_to_ghost(player_num);
    newdemo_write_player_left(player_num);
    multi_robot_drop_all_of_player(player_num);
}

bool network_check_available() {
    if (!Network_available)
        menu_notice(nullptr, game_text(TXT_NO_NETWORK));
    return Network_available;
}

void network_reset_players() {
    Netgame = {};
    Join_request = network_own_request(PID_JOIN_REQUEST);
    for (int i = 0; i < MAX_PLAYERS; i++) {
        // player_reset_for_new_game takes no number, so each player in turn stands in as the local
        // one for its sake.
        const ScopedValue as_local(Player_num, i);
        player_reset_for_new_game();
    }
    multi_reset_for_new_game();
    Network_new_ship = true;
    Control_center_destroyed = false;
    network_stop_object_transfer();
    network_forget_call_off();
    network_forget_level_end_farewell();
    network_drop_waiting_packets();
}

void network_copy_state_to_netgame() {
    Netgame.numplayers = static_cast<uint8_t>(N_players);
    Netgame.player_limit = static_cast<uint8_t>(MaxNumNetPlayers);
    // The raw status goes in here, so a caller who wants to advertise another one must set it
    // after this call.
    Netgame.advertised_status = Network_status;
    for (int i = 0; i < MAX_PLAYERS; i++) {
        const player& p = Players[i];
        net_players()[i].connected = p.connect_state;
        Netgame.death_totals[i] = p.deaths_total;
        Netgame.kill_totals[i] = p.net_kills;
        Netgame.scores[i] = p.score;
        // Of the flags only the keys are passed on.
        Netgame.key_flags[i] = static_cast<uint8_t>(p.flags & PLAYER_FLAGS_ALL_KEYS);
    }
    Netgame.kill_table = multi_kill_matrix;
    Netgame.team_kill_counts = multi_team_kills;
    Netgame.level_number = Current_level_num;
}

void network_sign_off() {
    local_player().connect_state = CONNECT_ABSENT;
    // Twice, since the others may wait for a player whose farewell was lost.
    network_send_level_end_status();
    network_send_level_end_status();
    network_stop_object_transfer();
    Network_status = NETSTAT_IDLE;
    // The number and the mode change only after the farewells, which still go out in this player's
    // name.
    multi_set_player_number(0);
    Game_mode = GM_GAME_OVER;
    network_drop_waiting_packets();
}
