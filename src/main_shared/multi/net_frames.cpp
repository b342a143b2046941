/*
 * Exchanges the frames that keep the ships in step during a level, and the status words by which
 * the machines agree on its end. Outgoing messages gather in MySyncPack until
 * network_send_frame_if_due finds a reason to send; send_frame then adds the ship's state, sends
 * the packet to each peer and empties it. An arriving frame moves its sender's ship and then has
 * its messages handled. Last_heard links the two halves: frames and status words renew it, and
 * network_watch_silence drops those whose time has run out.
 */
#include "multi/net_frames.h"

#include <algorithm>
#include <array>
#include <optional>

#include "data/game_text.h"
#include "data/sound_numbers.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "hud/messages.h"
#include "menus/newmenu.h"
#include "misc/scoped_value.h"
#include "multi/kills.h"
#include "multi/messages.h"
#include "multi/multi.h"
#include "multi/multi_robots.h"
#include "multi/net_state.h"
#include "multi/object_transfer.h"
#include "multi/reactor_news.h"
#include "multi/senders.h"
#include "sound/digi.h"
#include "weapons/firing.h"
#include "world/physics.h"
#include "world/reactor.h"

namespace {

constexpr fix SILENCE_CHECK_PERIOD = 1.0_fix;
constexpr fix LEVEL_END_RESEND_PERIOD = 2.0_fix;
constexpr fix FAREWELL_ANSWER_PERIOD = 1.0_fix;

fix Frame_send_timer;
fix Silence_check_timer;
bool Frame_urgent;
fix Level_end_sent_at;
std::optional<level_end_status> Level_end_farewell;
// Time of the last farewell sent to each player.
std::array<fix, MAX_PLAYERS> Farewell_answered_at;  // 0: not yet

bool level_is_over() {
    return Endlevel_sequence != 0 || Network_status == NETSTAT_LEVEL_END;
}

void send_frame(bool with_updates) {
    // Cleared before the updates, so a message they mark as urgent while queueing is not
    // forgotten.
    Frame_urgent = false;
    if (with_updates) {
        multi_send_robot_updates(false);
        multi_send_player_fire();
    }
    Frame_send_timer = 0;

    frame_describe_ship(MySyncPack, Objects[local_player().objnum]);
    MySyncPack.player_num = static_cast<uint8_t>(Player_num);
    MySyncPack.level_num = static_cast<int8_t>(Current_level_num);
    for_each_peer([](int i) {
        // Each peer has a count of its own, from which count_frame on the other side works out how
        // many frames were lost on that path.
        MySyncPack.frame_count = Players[i].packets_out++;
        network_send_frame(i);
    });
    // Emptied only after the loop, since all peers get the same messages.
    MySyncPack.data_size = 0;
}

void drop_silent_player(int player_num) {
    network_mark_disconnected(player_num);
    player_appear_effect(Objects[Players[player_num].objnum]);
    digi_play_sound_2d(SOUND_NET_MESSAGE, F1_0);
    hud_post_message("%s %s", Players[player_num].name.c_str(), game_text(TXT_HAS_DISCONNECTED));
    // The silent player is already marked as gone, so a count of 1 is this machine alone.
    if (network_count_connected() == 1)
        menu_notice(nullptr, game_text(TXT_ONLY_PLAYER_LEFT));
}

// The others know a player of whom this machine has never heard.
void network_count_bad_packet() {
    if (++Bad_packet_count < BAD_PACKET_LIMIT)
        return;
    // Outside FMODE_GAME multi_keep_alive_in_menu returns at once, so no game frames run under the
    // notice.
    Function_mode = FMODE_MENU;
    menu_notice(nullptr, game_text(TXT_CONSISTENCY_ERROR));
    Function_mode = FMODE_GAME;
    Bad_packet_count = 0;
    // Together these flags close the open menus and then make multi_frame_tick jump out of the
    // game at the next frame outside a menu.
    Restore_abort_pending = true;
    Menu_leave_pending = true;
    multi_end_death_state();
    if constexpr (BAD_PACKETS_LEAVE_GAME_MODE)
        Function_mode = FMODE_MENU;
}

void count_frame(player& sender, int frame_count) {
    Packets_received++;
    // With 10 as the last count, a frame numbered 13 gives 13 - 11 = 2 missed. One that comes late
    // gives a negative number, which is taken off the total only where EARLY_FRAMES_OFFSET_MISSED
    // is set.
    const int missed = frame_count - (sender.packets_in + 1);
    if (missed > 0 || EARLY_FRAMES_OFFSET_MISSED)
        Packets_missed += missed;
    sender.packets_in = frame_count;
}

void move_ship(const frame_info& frame) {
    const int objnum = Players[frame.player_num].objnum;
    object& ship = Objects[objnum];
    ship.pos = frame.pos;
    ship.orient = frame.orient;
    ship.mtype.phys_info.velocity = frame.velocity;
    ship.mtype.phys_info.rot_velocity = frame.rot_velocity;
    // The sender flies a visible ship while this machine still shows something else, so the player
    // is restored before the ship is linked to its segment.
    if (frame.render_type == RT_POLYOBJ && ship.render_type != RT_POLYOBJ)
        multi_ghost_to_player(frame.player_num);
    object_move_to_segment(objnum, frame.segnum);
    if (ship.movement_type == MT_PHYSICS)
        physics_thrust_from_velocity(ship);  // to fly on until the next frame comes
}

// Silence had cut this player off, but a frame of the current level shows that he is still flying.
void reconnect(int player_num) {
    Players[player_num].connect_state = CONNECT_PLAYING;
    multi_ghost_to_player(player_num);
    player_appear_effect(Objects[Players[player_num].objnum]);
    network_announce_return(player_num);
    multi_send_score_update();
}

// Machines that have all gone on take each other's answers for words from the scores, and would
// answer them back and forth without end.
bool answered_lately(int player_num) {
    const fix answered_at = Farewell_answered_at[player_num];
    const fix age = time_since(answered_at);
    // The test for 0 keeps a player who was never answered from counting as answered early in the
    // clock's run. A negative age, from a clock that went back, does not hold an answer up.
    return answered_at != 0 && age >= 0 && age <= FAREWELL_ANSWER_PERIOD;
}

// He is still at the last level's scores and may wait for this machine, whose word that it has gone
// on can have been lost: he would wait for it for good.
void answer_one_still_at_the_scores(const level_end_status& status) {
    if (!Level_end_farewell || status.connected == CONNECT_PLAYING ||
        answered_lately(status.player_num))
        return;
    // Noted before sending, so further words from him within a second go unanswered.
    Farewell_answered_at[status.player_num] = timer_fix_seconds();
    packet_send(Players[status.player_num].address, level_end_status_fields, *Level_end_farewell);
}

}  // namespace

void frame_describe_ship(frame_info& frame, const object& ship) {
    frame.pos = ship.pos;
    frame.orient = ship.orient;
    frame.velocity = ship.mtype.phys_info.velocity;
    frame.rot_velocity = ship.mtype.phys_info.rot_velocity;
    frame.segnum = ship.segnum;
    frame.render_type = ship.render_type;
}

// The order of these calls is the layout of the packet. Only the orientation is coded by the
// caller's choice of function.
void frame_fields(ByteStream& io, frame_info& frame, packet_fields<vm_matrix>& orientation_fields) {
    io.i32(frame.frame_count);
    io.vector(frame.pos);
    orientation_fields(io, frame.orient);
    io.vector(frame.velocity);
    io.vector(frame.rot_velocity);
    io.i16(frame.segnum);
    // A segment that this level lacks fails the packet here, before its number can be used to
    // place a ship.
    if (!segment_exists(frame.segnum))
        io.fail();
    frame_tail_fields(io, frame);
}

void frame_tail_fields(ByteStream& io, frame_info& frame) {
    io.u16(frame.data_size);
    io.u8(frame.player_num);
    io.u8(frame.render_type);
    io.i8(frame.level_num);
    // Both limits are tested before the message bytes are touched: the size must fit the data
    // buffer, and the player number serves as an array index later on.
    if (frame.data_size > NET_XDATA_SIZE || frame.player_num >= MAX_PLAYERS)
        return io.fail();
    io.bytes(frame.messages());
}

void network_queue_message(std::span<const uint8_t> message, bool urgent) {
    if (Endlevel_sequence)
        return;
    // When the message does not fit behind those already queued, they are sent first and it starts
    // an empty packet. With room for 100 bytes and 90 taken, a message of 20 forces a frame out. A
    // single message must itself fit in NET_XDATA_SIZE.
    if (MySyncPack.data_size + message.size() > NET_XDATA_SIZE) {
        network_frame_tick(true, false);
        MySyncPack.data_size = 0;  // also when nothing could be sent
    }
    std::ranges::copy(message, MySyncPack.data.begin() + MySyncPack.data_size);
    MySyncPack.data_size = static_cast<uint16_t>(MySyncPack.data_size + message.size());
    // Joined with what is already set, so an ordinary message does not take back the urgency of an
    // earlier one.
    Frame_urgent |= urgent;
}

bool network_send_frame_if_due(fix period, bool force, bool listen) {
    Frame_send_timer += FrameTime;
    // Advanced here although only network_watch_silence uses it, so the check for silence depends
    // on this function being called as the game runs.
    Silence_check_timer += FrameTime;
    const bool due =
        Frame_send_timer > period || Net_fire_pending.shot_count != 0 || force || Frame_urgent;
    // Without a send the frame timer keeps its value and goes on growing, as send_frame alone
    // resets it.
    if (!due || !player_is_connected(Player_num))
        return false;
    send_frame(listen);
    return true;
}

void network_watch_silence() {
    // Once the reactor is destroyed nobody is dropped for silence.
    if (Silence_check_timer <= SILENCE_CHECK_PERIOD || Control_center_destroyed)
        return;
    Silence_check_timer = 0;
    for_each_peer([](int i) {
        if (Players[i].connect_state != CONNECT_PLAYING)
            return;
        const fix silence = time_since(Last_heard[i]);
        // A time of 0 means not heard yet, and a negative silence means the clock went back. Both
        // begin the wait anew instead of dropping the player.
        if (Last_heard[i] == 0 || silence < 0)
            Last_heard[i] = timer_fix_seconds();
        else if (silence > SILENCE_LIMIT)
            drop_silent_player(i);
    });
}

// A stranger's packets are not even counted, or ten of them would end anybody's game.
bool network_admit_sender(const net_packet& packet, int player_num) {
    if (network_objects_are_arriving())
        return false;
    // A listed machine that uses a number beyond this machine's table shows that the two tables
    // differ. While syncing this is not counted.
    if (player_num >= N_players && Network_status != NETSTAT_SYNCING &&
        packet_is_from_a_player(packet))
        network_count_bad_packet();
    return packet_is_from_player(packet, player_num);
}

void network_apply_frame(frame_info& frame) {
    const int player_num = frame.player_num;
    if (Joining_player == player_num)
        Joining_player = -1;
    network_note_frame_level(player_num, frame.level_num);
    // Once the level is over here, ship positions are ignored but the messages are still handled.
    // Before that, a frame from another level is dropped together with its messages, after its
    // level has been noted.
    if (!level_is_over()) {
        if (frame.level_num != static_cast<int8_t>(Current_level_num))
            return;
        count_frame(Players[player_num], frame.frame_count);
        Last_heard[player_num] = timer_fix_seconds();
        move_ship(frame);
        // Done after move_ship, so that the effect of his appearing shows where he is now.
        if (!player_is_connected(player_num))
            reconnect(player_num);
    }
    network_apply_messages(frame.messages(), player_num);
}

void network_apply_messages(std::span<const uint8_t> messages, int player_num) {
    std::optional<ScopedValue<int>> as_if_leaving;
    // The handlers then see a level that is ending, and network_queue_message refuses whatever
    // they would queue in answer. The former value comes back when the function returns.
    if (level_is_over())
        as_if_leaving.emplace(Endlevel_sequence, 1);
    multi_split_messages(messages, player_num);
}

void network_announce_return(int player_num) {
    newdemo_write_player_rejoined(player_num);
    digi_play_sound_2d(SOUND_NET_MESSAGE, F1_0);
    hud_post_message("%s'%s' %s", network_player_title(player_num),
                     Players[player_num].name.c_str(), game_text(TXT_IS_REJOINING));
}

level_end_status network_level_end_status_of(int player_num) {
    const player& p = Players[player_num];
    return {.player_num = static_cast<uint8_t>(player_num),
            .connected = p.connect_state,
            .seconds_left = static_cast<uint8_t>(Reactor_seconds_left),
            .kills = multi_kill_matrix[player_num],
            .kill_total = p.net_kills,
            .death_total = p.deaths_total};
}

// Takes over a player's connection state and gives true only when the word fits this machine's own
// state; the caller must then apply the kills separately. During play and syncing only
// CONNECT_ABSENT is accepted, and at the level's end any state up to CONNECT_WAITING. A refused
// word leaves the stored state as it was.
bool network_apply_level_end_state(const level_end_status& status, const net_packet& packet) {
    const int player_num = status.player_num;
    if (player_num >= N_players || player_num == Player_num || status.connected > CONNECT_WAITING)
        return false;
    if (Network_status == NETSTAT_IN_GAME) {
        if (status.connected != CONNECT_ABSENT)
            return false;
        if (player_is_connected(player_num))
            network_mark_disconnected(player_num);  // his farewell was lost
    } else if (Network_status == NETSTAT_SYNCING) {
        // One who gives the level up while it starts, as a player who cannot read it does, would
        // otherwise be waited for in vain. Word of him from another machine is of the last level's
        // end, and would drop one who reads this level still.
        if (!packet_is_from_player(packet, player_num))
            return false;
        if (status.connected != CONNECT_ABSENT) {
            answer_one_still_at_the_scores(status);
            return false;
        }
    } else if (Network_status != NETSTAT_LEVEL_END) {
        return false;
    }
    Players[player_num].connect_state = status.connected;
    // The shorter countdown wins, so 20 seconds here and 15 in the word give 15, and a late word
    // cannot lengthen it.
    if (status.connected == CONNECT_PLAYING)
        Reactor_seconds_left = std::min<int>(Reactor_seconds_left, status.seconds_left);
    Last_heard[player_num] = timer_fix_seconds();
    return true;
}

void network_apply_level_end_kills(const level_end_status& status) {
    // The totals replace the old ones and are not added, so a word sent twice does no harm. The
    // player number must have passed network_apply_level_end_state first.
    multi_kill_matrix[status.player_num] = status.kills;
    Players[status.player_num].net_kills = status.kill_total;
    Players[status.player_num].deaths_total = status.death_total;
}

// A copy is kept because the live state and kills move on with the next level, while the answer
// must still describe the last one. Clearing the times lets each player be answered at once.
void network_keep_level_end_farewell() {
    Level_end_farewell = network_level_end_status_of(Player_num);
    Farewell_answered_at = {};
}

void network_forget_level_end_farewell() {
    Level_end_farewell.reset();
}

// Gives 0 as long as one player is still playing, leaving or reading the scores. After that a
// single secret exit decides for LEVEL_END_SECRET, and otherwise the result is MENU_CLOSED. Absent
// players hold nobody up.
int network_level_end_outcome() {
    int key = MENU_CLOSED;
    for (const player& p : std::span(Players).first(N_players)) {
        const connection_state state = p.connect_state;
        if (state == CONNECT_PLAYING || state == CONNECT_EXIT || state == CONNECT_VIEWING_SCORES)
            return 0;
        if (state == CONNECT_SECRET_EXIT)
            key = LEVEL_END_SECRET;
    }
    return key;
}

int network_level_end_poll() {
    // The status is repeated because a single packet can be lost. A negative age, after the clock
    // went back, sends it at once instead of waiting for the clock to catch up.
    if (const fix age = time_since(Level_end_sent_at); age > LEVEL_END_RESEND_PERIOD || age < 0) {
        network_send_level_end_status();
        Level_end_sent_at = timer_fix_seconds();
    }
    // Polled before the outcome is worked out, so that words which have just arrived already
    // count.
    network_poll_packets();
    return network_level_end_outcome();
}
