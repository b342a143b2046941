// A netgame from its start through its frames and levels to its end.
#include "multi/network.h"

#include <algorithm>
#include <vector>

#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/flow_rules.h"
#include "flow/game.h"
#include "flow/pilot.h"
#include "flow/startup.h"
#include "menus/newmenu.h"
#include "misc/args.h"
#include "multi/game_info.h"
#include "multi/game_list.h"
#include "multi/items.h"
#include "multi/multi.h"
#include "multi/net_frames.h"
#include "multi/net_level_start.h"
#include "multi/rejoin.h"
#include "world/player_death.h"
#include "world/reactor.h"

namespace {

constexpr int DEFAULT_PACKETS_PER_SECOND = 10;
constexpr size_t MaxXDataSize = NET_XDATA_SIZE;
// Half a second between two reports of the countdown.
constexpr fix COUNTDOWN_STATUS_PERIOD = 0.5_fix;
constexpr fix LEVEL_END_WAIT = 8.0_fix;
// A reminder goes out on frames 0, 64, 128 and so on, not after a span of time.
constexpr int JOINER_REMINDER_FRAMES = 64;

// A PID_NAKED_PDATA packet in the making, and the player whom it is for.
std::vector<uint8_t> Direct_buffer;
// -1 while nothing is queued. It is used as an index only when Direct_buffer has bytes in it.
int Direct_receiver = -1;

fix Countdown_status_sent_at;

void send_direct_messages() {
    if (!Direct_buffer.empty())
        ipx_send_to(Direct_buffer, Players[Direct_receiver].address);
    Direct_buffer.clear();
    Direct_receiver = -1;
}

void report_countdown() {
    if (Player_is_dead)
        local_player().connect_state = CONNECT_DIED_IN_MINE;
    const fix age = time_since(Countdown_status_sent_at);
    // The time of the last report outlives a level. A negative age means that the clock now stands
    // before it, and without that test reports would stop until the clock caught up.
    if (age > COUNTDOWN_STATUS_PERIOD || age < 0) {
        network_send_level_end_status();
        Countdown_status_sent_at = timer_fix_seconds();
    }
}

void serve_joiner() {
    if (Joining_player != -1 && Frame_counter % JOINER_REMINDER_FRAMES == 0)
        network_send_running_game(Players[Joining_player].address);
    if (Network_send_objects)
        network_send_objects();
    // The extras wait until no player is in the middle of joining; the objects go first.
    if (Rejoin_extras_step > 0 && Joining_player == -1)
        network_send_rejoin_extras();
}

void count_powerups_in_mine() {
    constexpr int PACK_SIZE = 4;
    multi_powerups_in_mine = {};
    for (const object& obj : object_slots()) {
        if (obj.type != OBJ_POWERUP)
            continue;
        multi_powerups_in_mine[obj.id]++;
        // A pack counts as itself and as four of the single missile, whose id is one lower. One
        // pack and two singles give 1 and 6.
        if (multi_is_missile_four_pack(obj.id))
            multi_powerups_in_mine[obj.id - 1] += PACK_SIZE;
    }
}

void announce_end_of_game() {
    network_update_netgame();
    // Set after the update, so that the zero is what the packets carry.
    Netgame.numplayers = 0;
    for (const netplayer_info& entry : net_players().first(N_players))
        network_send_netgame(entry.peer_address, PID_GAME_FULL_INFO, Netgame.advertised_status);
}

}  // namespace

uint32_t network_clock_seed() {
    return static_cast<uint32_t>(timer_now_us());
}

void network_init_netgame() {
    cheats_reset_for_new_game();
    Multi_skip_abort_question = false;
    network_forget_games();
    network_forget_joiner();
    Direct_buffer.clear();
    multi_powerups_in_mine = multi_powerup_limits = {};
    Packets_received = Packets_missed = 0;
    Netgame_players = {};
    network_reset_players();

    Join_request.player.release_major = VERSION_MAJOR;
    Join_request.player.release_minor = VERSION_MINOR;
    Join_request.player.rank = static_cast<uint8_t>(network_own_rank());
    const int packet_rate = option_number("-packets").value_or(DEFAULT_PACKETS_PER_SECOND);
    // Kept from 1 to 20: "-packets 50" gives 20 and "-packets 0" gives 1. The frame interval
    // divides by this value, and readers of the game's description refuse one outside the range.
    Netgame.packets_per_second =
        static_cast<int16_t>(std::clamp(packet_rate, 1, MAX_PACKETS_PER_SECOND));
    Netgame.use_short_frames = args_find("-shortpackets") != 0;
}

int network_sync_level_start() {
    if (!network_exchange_level_start())
        network_abandon_level_start();
    // Written after the exchange, since a level start that arrives during it replaces the whole of
    // Netgame_players.
    net_players()[Player_num].rank = static_cast<uint8_t>(network_own_rank());
    count_powerups_in_mine();
    return 0;
}

void network_frame_tick(bool force, bool listen) {
    if (!game_is(GM_NETWORK))
        return;
    if (Network_status == NETSTAT_IN_GAME && !Endlevel_sequence) {
        // Direct messages leave on each tick in play, without waiting for the next frame to fall
        // due.
        send_direct_messages();
        network_let_admission_lapse();
        // At ten packets a second a frame is due about every 0.1 seconds. The countdown is
        // reported only on a tick that sent one.
        if (network_send_frame_if_due(F1_0 / Netgame.packets_per_second, force, listen) &&
            Control_center_destroyed)
            report_countdown();
        if (listen)
            network_watch_silence();
    } else if (!listen) {
        // No frame will carry the collected bytes in this state, so they are dropped instead of
        // piling up.
        MySyncPack.data_size = 0;
    }
    if (listen) {
        network_poll_packets();
        serve_joiner();
    }
}

void network_send_frame(int player_num) {
    packet_send(Players[player_num].address,
                Netgame.use_short_frames ? short_frame_fields : long_frame_fields, MySyncPack);
}

void network_queue_direct_message(int player_num, std::span<const uint8_t> message) {
    if (!game_is(GM_NETWORK))
        return;
    // One buffer serves all receivers, so a change of receiver, or a message that no longer fits,
    // sends what is waiting first. Messages to one player thus keep their order.
    if (player_num != Direct_receiver || Direct_buffer.size() + message.size() > MaxXDataSize)
        send_direct_messages();
    // A fresh buffer opens with the type and the local player's number, which on_direct_messages
    // reads back from its second byte.
    if (Direct_buffer.empty())
        Direct_buffer = {PID_NAKED_PDATA, static_cast<uint8_t>(Player_num)};
    Direct_buffer.insert(Direct_buffer.end(), message.begin(), message.end());
    Direct_receiver = player_num;
}

void network_kick_player(int player_num) {
    network_send_refusal(net_players()[player_num].peer_address, REFUSED_KICKED);
}

void network_send_ping(int player_num) {
    packet_send(Players[player_num].address, ping_fields,
                {PID_PING, static_cast<uint8_t>(Player_num)});
}

void network_send_level_end_status() {
    network_send_level_end_status_for(Player_num);
}

// Those who are still flying need no kills.
void network_send_level_end_status_for(int player_num) {
    const level_end_status status = network_level_end_status_of(player_num);
    for_each_peer([&](int i) {
        const bool flying = Players[i].connect_state == CONNECT_PLAYING;
        if (i != player_num)
            packet_send(Players[i].address,
                        flying ? level_end_status_short_fields : level_end_status_fields, status);
    });
}

void network_level_end_begin() {
    // Changed before the poll, so that packets already waiting are judged by the rules for a
    // level's end: frames are still taken, a game refresh no longer.
    Network_status = NETSTAT_LEVEL_END;
    network_poll_packets();
    network_send_level_end_status();
    // Silence is counted from here, so time that passed before the level ended is not held against
    // a player.
    Last_heard.fill(timer_fix_seconds());
    // Datagrams can be lost and nothing here awaits an answer; with the send above, each peer gets
    // three chances.
    network_send_level_end_status();
    network_send_level_end_status();
    MySyncPack = {};
    network_update_netgame();
}

int network_level_end_wait_poll(fix opened_at) {
    network_poll_packets();
    // Ends the wait after more than eight seconds, or earlier once the level's outcome is known.
    return time_since(opened_at) > LEVEL_END_WAIT || network_level_end_outcome() != 0 ? MENU_CLOSED
                                                                                      : 0;
}

void network_leave_netgame() {
    // Forces out a last frame and takes in what has arrived, while the game is still up.
    network_frame_tick(true, true);
    if (network_local_is_master()) {
        // A joiner's remaining extras are sent in one go, as no later tick will do it. The loop
        // relies on each call moving Rejoin_extras_step on. Direct messages queued by then follow,
        // ahead of the word that the game is over.
        while (Rejoin_extras_step > 0)
            network_send_rejoin_extras();
        send_direct_messages();
        announce_end_of_game();
    }
    network_forget_joiner();
    network_sign_off();
    player_file_write();
}
