/*
 * Lets players into a network game that is already running and then brings them up to date. A
 * request enters at network_answer_joiner; in a restricted game it goes on to a question for the
 * host, of which one at a time is kept in the Admission_ variables. When the objects have gone
 * out, network_finish_object_transfer seats the joiner and starts Rejoin_extras_step at its top
 * value. From then on network_send_rejoin_extras sends one portion of the level's state per call
 * until the count reaches zero.
 */
#include "multi/rejoin.h"

#include <algorithm>

#include "data/ids.h"
#include "data/sound_numbers.h"
#include "flow/game.h"
#include "hud/messages.h"
#include "misc/args.h"
#include "multi/net_state.h"
#include "multi/senders.h"
#include "sound/digi.h"
#include "world/markers.h"
#include "world/side_lights.h"
#include "world/trigger.h"
#include "world/wall.h"

namespace {

// After the first the asker is told no, should he ask again; after the second it is forgotten.
constexpr fix ADMISSION_PATIENCE = 8.0_fix;
constexpr fix ADMISSION_LAPSE = 12.0_fix;

constexpr int FIRST_RELEASE_WITH_HOARD = 2;
constexpr int FIRST_RELEASE_WITHOUT_MATRIX_CHEAT = 3;

constexpr int MARKERS_PER_PLAYER = MAX_MARKER_SLOTS / MAX_PLAYERS;

// Spread over the frames, so that no packet overflows.
enum extras_step {
    // The values are readings of the countdown, highest first, and the numbers between them send
    // nothing: 40 sends triggers, 39 is idle, 38 sends walls. A new step needs a value from 1 to
    // 40, or the count never meets it.
    EXTRAS_TRIGGERS = 40,
    EXTRAS_WALLS = 38,
    EXTRAS_MARKERS = 35,
    EXTRAS_THIEF = 30,
    EXTRAS_KILL_GOALS = 25,
    EXTRAS_LIGHTS = 20,
    EXTRAS_PLAYER_FLAGS = 15,
    EXTRAS_POWERUP_LIMITS = 10,
};

// Whom the open question is about and when it was put; both mean something only while
// Admission_pending is set.
callsign_text Admission_callsign;
fix Admission_asked_at;
int Player_joining_extras = -1;

bool release_is_too_old(const netplayer_info& joiner) {
    return (args_find("-NoMatrixCheat") &&
            joiner.minor_release() < FIRST_RELEASE_WITHOUT_MATRIX_CHEAT) ||
           (game_is(GM_HOARD) && joiner.minor_release() < FIRST_RELEASE_WITH_HOARD);
}

void welcome(const net_request_packet& request) {
    Admission_pending = false;
    if (release_is_too_old(request.player))
        network_send_refusal(request.player.peer_address, REFUSED_NOT_ADMITTED);
    else
        network_welcome_joiner(request);
}

// The team bit is settled before the welcome goes out. Team 2 is a set bit, team 1 a clear one:
// with slot 3, a membership of 0011 and RefuseTeam 2, the result is 1011.
void welcome_into_team(const net_request_packet& request) {
    if (const int slot = network_free_slot(); slot != -1) {
        const int others = Netgame.team_membership & ~(1 << slot);
        Netgame.team_membership = static_cast<uint8_t>(others | (RefuseTeam == 2) << slot);
    }
    welcome(request);
    network_send_game_refresh();
}

void put_question(const netplayer_info& joiner) {
    const char* callsign = joiner.callsign.c_str();
    digi_play_sound_2d(SOUND_JOIN_REQUEST, 2.0_fix);
    if (!game_is(GM_TEAM)) {
        hud_post_message("%s wants to join...press F6 to connect", callsign);
    } else {
        if (!args_find("-norankings"))
            hud_post_message("%s %s wants to join", network_rank_name(joiner.rank), callsign);
        hud_post_message("%s joining. Alt-1 assigns to team %s. Alt-2 to team %s", callsign,
                         Netgame.team_titles[0].c_str(), Netgame.team_titles[1].c_str());
    }
    Admission_callsign = joiner.callsign;
    Admission_asked_at = timer_fix_seconds();
    Admission_granted = false;
    Admission_pending = true;
}

// The asker's own repeated requests drive this. The first puts the question, and later ones find
// out whether it was granted. Requests from other newcomers are dropped while it is open. With a
// question put at second 100, a repeat at 105 gets no reply and one at 109 is refused.
void network_ask_host_to_admit(const net_request_packet& request) {
    const std::string_view callsign = request.player.callsign;
    // The whole Players array is searched, not just the first N_players, so a name still standing
    // there gets in without a question.
    if (std::ranges::any_of(Players, [=](const player& p) { return p.name == callsign; }))
        return welcome(request);
    if (!Admission_pending)
        return put_question(request.player);
    if (Admission_callsign != callsign)
        return;
    if (Admission_granted)
        return game_is(GM_TEAM) ? welcome_into_team(request) : welcome(request);
    if (time_since(Admission_asked_at) > ADMISSION_PATIENCE) {
        Admission_pending = false;
        network_send_refusal(request.player.peer_address, REFUSED_NOT_ADMITTED);
    }
}

void send_spent_triggers(int joiner) {
    for (int i = 0; i < Num_triggers; i++) {
        if (Triggers[i].flags & TF_DISABLED)
            multi_send_trigger_state_to(joiner, i);
    }
}

bool stands_open(const wall& w) {
    if (w.type == WALL_DOOR)
        return w.state == WALL_DOOR_OPENING || w.state == WALL_DOOR_WAITING ||
               w.state == WALL_DOOR_OPEN;
    // One still bursting, whose hit points are spent, would stay shut for the newcomer.
    return w.type == WALL_BLASTABLE && wall_is_blasted(w.segnum, w.sidenum);
}

void send_walls(int joiner) {
    for (int i = 0; i < Num_walls; i++) {
        const wall& w = Walls[i];
        // This test has to come first: a blasted wall has as a rule lost hit points too and would
        // otherwise go out as merely damaged.
        if (stands_open(w))
            multi_send_open_door_to(joiner, w.segnum, w.sidenum, w.flags);
        else if (w.type == WALL_BLASTABLE && w.hps != WALL_HPS)
            multi_send_wall_hit_points(i);
        else
            multi_send_wall_state_to(joiner, i, w.type, w.flags, w.state);
    }
}

void send_markers() {
    for (int slot = 0; slot < MAX_MARKER_SLOTS; slot++) {
        // The slot number holds both owner and marker. With two markers per player, slot 5 would
        // be marker 1 of player 2.
        if (Marker_object[slot] != -1)
            multi_send_drop_marker(slot / MARKERS_PER_PLAYER, slot % MARKERS_PER_PLAYER,
                                   Marker_position[slot], Marker_message[slot]);
    }
}

void send_broken_lights(int joiner) {
    for (int segnum = 0; segnum <= Highest_segment_index; segnum++) {
        if (Side_light_off_bits[segnum] != 0)
            multi_send_segment_lights_to(joiner, segnum, Side_light_off_bits[segnum]);
    }
}

void send_extras(int step, int joiner) {
    switch (step) {
    case EXTRAS_TRIGGERS:
        return send_spent_triggers(joiner);
    case EXTRAS_WALLS:
        return send_walls(joiner);
    case EXTRAS_MARKERS:
        return send_markers();
    case EXTRAS_THIEF:
        if (game_is(GM_MULTI_ROBOTS))
            multi_send_thief_items();
        return;
    case EXTRAS_KILL_GOALS:
        if (Netgame.kill_goal_steps != 0 || Netgame.time_limit_steps != 0)
            multi_send_kill_goal_progress();
        return;
    case EXTRAS_LIGHTS:
        return send_broken_lights(joiner);
    case EXTRAS_PLAYER_FLAGS:
        for (int i = 0; i < N_players; i++)
            multi_send_player_flags(i);
        return;
    case EXTRAS_POWERUP_LIMITS:
        return multi_send_powerup_limits();
    default:
        return;
    }
}

}  // namespace

void network_answer_joiner(const net_request_packet& request) {
    if (Netgame.restricted)
        network_ask_host_to_admit(request);
    else
        welcome(request);
}

// Ends the question without a word to the asker, so a host who ignores it is free for the next one
// after 12 seconds.
void network_let_admission_lapse() {
    if (Admission_pending && time_since(Admission_asked_at) > ADMISSION_LAPSE)
        Admission_pending = false;
}

bool network_is_busy_with_joiner() {
    return Network_send_objects || Rejoin_extras_step > 0;
}

bool network_weapon_is_sent(int weapon_id) {
    return weapon_id == WEAPON_PLACED_MINE;
}

void network_finish_object_transfer() {
    network_seat_joiner();
    Joining_player = Player_joining_extras = Join_request_copy.player.connected;
    Rejoin_extras_step = EXTRAS_TRIGGERS;
}

// Call it only while the step is above zero. The step is used before it is lowered, so a count
// begun at 40 takes forty calls, and the last one, at step 1, frees the joiner's number.
void network_send_rejoin_extras() {
    send_extras(Rejoin_extras_step--, Player_joining_extras);
    if (Rejoin_extras_step == 0)
        Player_joining_extras = -1;
}

void network_forget_joiner() {
    // Admission_granted can stay as it is, since put_question clears it before a new question
    // opens.
    Admission_pending = false;
    Rejoin_extras_step = 0;
    Player_joining_extras = -1;
}
