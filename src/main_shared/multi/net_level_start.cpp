/*
 * Brings the machines of a netgame into a level together, once each has loaded it.
 * network_exchange_level_start either waits or leads: a waiting machine asks with join requests
 * until a level start is read, while the master collects ready reports, draws the start positions
 * and sends the level start to its peers. If the master leaves meanwhile, the next connected
 * player takes the lead. Both sides go through network_read_level_start, which checks the level
 * and the list before it seats anyone, and Network_status carries the result back.
 */
#include "multi/net_level_start.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "data/game_text.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "menus/message_box.h"
#include "menus/newmenu.h"
#include "misc/rand.h"
#include "misc/text.h"
#include "multi/kills.h"
#include "multi/multi.h"
#include "multi/net_frames.h"
#include "multi/net_state.h"
#include "multi/object_transfer.h"
#include "multi/packets.h"
#include "sound/songs.h"

namespace {

constexpr fix JOIN_REQUEST_PERIOD = 2.0_fix;

// The values are the positions of the buttons in collect_ready_reports, so the two orders must
// match.
enum waiting_answer { ANSWER_ABORT, ANSWER_KEEP_WAITING, ANSWER_START_NOW };

// Tells the leader from those who wait, since Network_status is NETSTAT_SYNCING on both.
bool Collecting_reports;
int Called_off_by = -1;  // a player number

bool is_level_end_status(const net_packet& packet) {
    return std::ranges::count(LEVEL_END_STATUS_TYPES, packet.type()) > 0;
}

void note_call_off(const net_packet& packet, const netplayer_info& refuser) {
    // His number is kept rather than a mere flag: if he has left by the time the wait begins,
    // somebody else is the master, the numbers differ and the note is void.
    const int master = network_master_player_num();
    if (refuser.connected == REFUSED_CANCELLED && packet_is_from_player(packet, master))
        Called_off_by = master;
}

bool everyone_is_ready() {
    // Absent players count as ready, so one who leaves while the reports come in does not hold up
    // the rest.
    return std::ranges::all_of(std::span(Players).first(N_players), [](const player& p) {
        return p.connect_state == CONNECT_ABSENT || p.connect_state == CONNECT_PLAYING;
    });
}

// False when the master would rather give up.
bool collect_ready_reports() {
    const auto poll = [](std::span<newmenu_item>, int& key, int) {
        network_poll_packets();
        if (everyone_is_ready())
            key = MENU_CLOSED;
    };
    // The master's own record is set here without a report, or everyone_is_ready would hold the
    // menu open.
    local_player().connect_state = CONNECT_PLAYING;
    std::array lines = {menu_label(game_text(TXT_ESCAPE_TO_LEAVE))};
    for (;;) {
        const int result = newmenu_run(nullptr, game_text(TXT_PLEASE_WAIT), lines, poll);
        if (result == MENU_CLOSED)
            return true;
        if (result != MENU_ESCAPED)
            continue;
        // Escape only asks. "Start now" returns true with reports still outstanding, and any
        // answer but that and the abort goes round the loop and opens the waiting menu again.
        const int answer = newmenu_message_box(
            nullptr, {game_text(TXT_YES), game_text(TXT_NO), game_text(TXT_START_NOW)}, "%s",
            game_text(TXT_ABORT_WAITING));
        if (answer == ANSWER_ABORT || answer == ANSWER_START_NOW)
            return answer == ANSWER_START_NOW;
    }
}

int seat_count() {
    return SEATS_STOP_AT_PLAYER_LIMIT ? std::min(MaxNumNetPlayers, Num_player_starts)
                                      : Num_player_starts;
}

void draw_start_slots() {
    rand_seed(network_clock_seed());
    const std::span<int> slots = std::span(Netgame.start_slots).first(seat_count());
    for (int i = 0; i < seat_count(); i++) {
        // After "Start now" some connected players may not have reported. They are marked as
        // playing all the same.
        if (player_is_connected(i))
            Players[i].connect_state = CONNECT_PLAYING;
        slots[i] = i;
        if (game_is(GM_MULTI_COOP))
            continue;
        // Draws again until the slot is not among those already given. With four seats and slots 2
        // and 0 taken, only 1 or 3 ends the loop for player 2. One number is still free at each
        // turn, since i is below the seat count.
        do {
            slots[i] = rand_next() % seat_count();
        } while (std::ranges::count(slots.first(i), slots[i]) > 0);
    }
}

bool level_has_room() {
    if (N_players <= Num_player_starts)
        return true;
    newmenu_message_box(game_text(TXT_ERROR), {game_text(TXT_OK)},
                        "This level has room for\nonly %d of the %d players.", Num_player_starts,
                        N_players);
    return false;
}

bool lead_level_start() {
    if (!level_has_room() || !collect_ready_reports()) {
        network_call_off_level_start();
        return false;
    }
    draw_start_slots();
    network_update_netgame();
    Netgame.packet_type = PID_LEVEL_START;
    Netgame.level_checksum = Level_segments_checksum;
    // Has to follow the update: network_copy_state_to_netgame puts Network_status in this field,
    // and that is still NETSTAT_SYNCING here.
    Netgame.advertised_status = NETSTAT_IN_GAME;
    for_each_peer([](int i) { network_send_level_start(net_players()[i].peer_address); });
    // The master takes its place by reading the same Netgame that it sent, so the same checks
    // apply to it, and the status they leave is the answer.
    network_read_level_start();
    return Network_status == NETSTAT_IN_GAME;
}

// Between levels the players' records know of departures that the list does not.
const netplayer_info& master_entry() {
    // Past N_players the list alone decides. If the list still has entry 0 as connected but
    // Players has him absent, the search goes on to entry 1. With nobody left, entry 0 is the
    // answer.
    for (int i = 0; i < Netgame.numplayers; i++) {
        if (net_players()[i].connected != CONNECT_ABSENT &&
            (i >= N_players || player_is_connected(i)))
            return net_players()[i];
    }
    return net_players()[0];
}

void network_send_join_request() {
    if (Netgame.numplayers == 0)
        return;
    // In a join request this field carries the number of the loaded level, cut to a byte: level 7
    // goes as 7, and -1 would go as 255.
    Join_request.player.connected = static_cast<uint8_t>(Current_level_num);
    network_send_request(master_entry().peer_address, Join_request);
}

std::string waiting_line() {
    return text_format("%s\n'%s' %s", game_text(TXT_WAITING_FOR), master_entry().callsign.c_str(),
                       game_text(TXT_TO_START_GAME));
}

// Nobody before this machine in the list is still in the game: it is the one to start the level.
bool leads_level_start() {
    // The count has to be tested as well: for player number 0, network_local_is_master answers
    // true even when there are no players at all.
    return N_players > 0 && network_local_is_master();
}

enum wait_outcome { LEVEL_STARTED, WAIT_GIVEN_UP, TAKES_THE_LEAD };

wait_outcome network_wait_for_level_start() {
    // He is still the master as far as this machine knows: his farewell was lost.
    if (Called_off_by != -1 && Called_off_by == network_master_player_num()) {
        network_forget_call_off();
        menu_notice(nullptr, game_text(TXT_REFUSALS + REFUSED_CANCELLED));
        return WAIT_GIVEN_UP;
    }
    network_send_join_request();
    fix asked_at = timer_fix_seconds();
    const auto poll = [&asked_at](std::span<newmenu_item> lines, int& key, int) {
        // The time spent in a refusal's box does not count, or the next box would open before the
        // player could leave.
        const fix waited = time_since(asked_at);
        network_poll_packets();
        // Moves the mark forward by the time that the poll took. With 1.5 seconds waited and 10
        // spent in a box, the next pass starts from 1.5 again.
        asked_at = timer_fix_seconds() - waited;
        // A master who leaves, as one does who cannot read the level, would be waited for in vain.
        if (Network_status != NETSTAT_SYNCING || leads_level_start()) {
            key = MENU_CLOSED;
        } else if (!Objects_received && waited > JOIN_REQUEST_PERIOD) {
            // Repeated every two seconds or so in case a request was lost, but no longer once the
            // objects of a running level have arrived.
            network_send_join_request();
            asked_at = timer_fix_seconds();
        }
        menu_set_text(lines[0], waiting_line());
    };
    std::array lines = {menu_label(waiting_line()), menu_label(game_text(TXT_ESCAPE_TO_LEAVE))};
    int result = 0;
    while (result >= 0)
        result = newmenu_run(nullptr, game_text(TXT_PLEASE_WAIT), lines, poll);
    // The status is asked before the menu's result, so a level start that was read in the same
    // pass as an escape still counts.
    if (Network_status == NETSTAT_IN_GAME)
        return LEVEL_STARTED;
    if (result == MENU_CLOSED && Network_status == NETSTAT_SYNCING && leads_level_start())
        return TAKES_THE_LEAD;
    // Reached when the player escapes, and also when a level start came but could not be used,
    // which leaves the status at NETSTAT_IDLE.
    network_send_request(master_entry().peer_address, network_own_request(PID_JOIN_CANCEL));
    return WAIT_GIVEN_UP;
}

// -1 when the list does not say.
int own_number_in_list() {
    int found = -1;
    for (int i = 0; i < Netgame.numplayers; i++) {
        if (!netplayer_is_same(net_players()[i], Join_request.player))
            continue;
        // With matches at 1 and 3, the answer is -1 if double entries stop the start, and
        // otherwise the last match, 3.
        if (found != -1 && DOUBLE_ENTRY_STOPS_LEVEL_START)
            return -1;
        found = i;
    }
    return found;
}

bool everyone_has_a_ship() {
    const auto is_start = [](int slot) { return index_in_range(slot, Num_player_starts); };
    // The order matters: the received objects are settled only after the list has passed, and only
    // when the level was joined while it ran. seat_ships later uses the slots as indices into
    // Player_starts as they are, so their range is checked here.
    return Netgame.numplayers <= Num_player_starts &&
           std::ranges::all_of(std::span(Netgame.start_slots).first(seat_count()), is_start) &&
           (!Objects_received || network_settle_received_objects());
}

void take_player(int player_num) {
    const netplayer_info& entry = net_players()[player_num];
    player& p = Players[player_num];
    p.name = entry.callsign;
    p.address = entry.peer_address;
    p.connect_state = static_cast<connection_state>(entry.connected);
    p.packets_in = p.packets_out = 0;
    p.net_kills = Netgame.kill_totals[player_num];
    // Who joins a running level takes all totals from the master. At an ordinary start the local
    // player keeps the score that this machine counted, and the deaths are taken over only if the
    // game's rules say so.
    if (Objects_received || EVERY_LEVEL_START_SETS_DEATHS)
        p.deaths_total = Netgame.death_totals[player_num];
    if (Objects_received || player_num != Player_num)
        p.score = Netgame.scores[player_num];
    multi_kill_matrix[player_num] = Netgame.kill_table[player_num];
    // Silence is counted from here, so the time spent loading is not held against anyone.
    Last_heard[player_num] = timer_fix_seconds();
}

void seat_ships() {
    for (int i = 0; i < seat_count(); i++) {
        // The slot is looked up by player number: if start_slots[2] is 5, player 2's ship goes to
        // Player_starts[5].
        const player_start& start = Player_starts[Netgame.start_slots[i]];
        object& ship = Objects[Players[i].objnum];
        ship.pos = start.pos;
        ship.orient = start.orient;
        object_move_to_segment(Players[i].objnum, start.segnum);
    }
}

}  // namespace

bool network_heeds_between_levels(const net_packet& packet) {
    // A refusal does its work through the note alone, and one that cannot be read leaves none.
    if (packet.type() == PID_REFUSE) {
        if (const std::optional<net_request_packet> request = packet_read(packet, request_fields))
            note_call_off(packet, request->player);
    }
    return is_level_end_status(packet);
}

bool network_exchange_level_start() {
    MySyncPack = {};
    Network_status = NETSTAT_SYNCING;
    // What came while the level was read belongs to the last one, but for a farewell: a player who
    // cannot read the level leaves meanwhile, and would otherwise be waited for in vain. So does a
    // master, who first calls the start off.
    network_drop_waiting_packets(network_heeds_between_levels);
    Collecting_reports = leads_level_start();
    if (!Collecting_reports) {
        const wait_outcome outcome = network_wait_for_level_start();
        // Started or given up, the wait is over. Otherwise the master left, and this machine goes
        // on below as if it had led from the beginning.
        if (outcome != TAKES_THE_LEAD) {
            network_forget_level_end_farewell();
            return outcome == LEVEL_STARTED;
        }
        Collecting_reports = true;
    }
    network_forget_call_off();  // whoever called it off has left, and this machine leads instead
    const bool started = lead_level_start();
    network_forget_level_end_farewell();
    return started;
}

void network_call_off_level_start() {
    for_each_peer(
        [](int i) { network_send_refusal(net_players()[i].peer_address, REFUSED_CANCELLED); });
}

void network_note_call_off(const net_packet& packet, const netplayer_info& refuser) {
    // Waiting for the level, the game's own handler tells of it.
    if (Network_status == NETSTAT_LEVEL_END)
        note_call_off(packet, refuser);
}

void network_forget_call_off() {
    Called_off_by = -1;
}

void network_abandon_level_start() {
    network_sign_off();
    // Only now, so that the farewell reaches those who would otherwise wait for this machine.
    N_players = 0;
    songs_play(SONG_TITLE, true);
    game_leave();
}

bool network_awaits_level_start() {
    return Network_status == NETSTAT_SYNCING && !Collecting_reports;
}

void network_note_ready(const netplayer_info& reporter) {
    // Marks the record that everyone_is_ready looks at. Address and callsign must both match, so a
    // report from somebody outside the list changes nothing.
    for (int i = 0; i < N_players; i++) {
        const netplayer_info& entry = net_players()[i];
        if (entry.peer_address == reporter.peer_address &&
            text_equal_nocase(entry.callsign, reporter.callsign))
            Players[i].connect_state = CONNECT_PLAYING;
    }
}

void network_read_level_start() {
    // Failure is the state to begin with: each early return below leaves it, and only a start
    // carried through to the end sets NETSTAT_IN_GAME.
    Network_status = NETSTAT_IDLE;
    if (Netgame.level_checksum != Level_segments_checksum)
        return menu_notice(game_text(TXT_ERROR), game_text(TXT_LEVEL_MISMATCH));
    const int own_number = own_number_in_list();
    if (own_number == -1 || !everyone_has_a_ship())
        return;

    N_players = Netgame.numplayers;
    Difficulty_level = Netgame.skill_level;
    // Must come before take_player, which compares with Player_num to leave the local score alone.
    multi_set_player_number(own_number);
    // Clears the records past N_players too; take_player then fills in those of the players.
    for (player& p : Players)
        p.net_kills = 0;
    for (int i = 0; i < N_players; i++)
        take_player(i);
    multi_team_kills = Netgame.team_kill_counts;
    // Has to follow take_player, which has just copied the list's state over the local player's.
    net_players()[Player_num].connected = local_player().connect_state = CONNECT_PLAYING;

    // In a level that was joined while it ran, the ships stay where they are: seat_ships would put
    // players in mid-game back at their start positions.
    if (Objects_received) {
        network_restore_blown_monitors(Netgame.blown_monitors);
        local_player().level_time = Netgame.master_level_time;
    } else {
        seat_ships();
    }
    Network_status = NETSTAT_IN_GAME;
    network_forget_call_off();
    Function_mode = FMODE_GAME;
    Objects[local_player().objnum].type = OBJ_PLAYER;
    multi_sort_players();
}
