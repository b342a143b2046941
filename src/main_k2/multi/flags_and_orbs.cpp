/*
 * Carries capture the flag and hoard through pickup, drop and delivery, with the messages, sounds
 * and scores that go with them. For a delivery, the send function tells the other games and then
 * calls the matching multi_on_ function itself, so sender and receivers score through the same
 * code. Pickups differ: the send functions leave the local flag bit alone, while the multi_on_
 * functions set it for the player named. PLAYER_FLAGS_FLAG marks a carrier in both modes, and in
 * hoard the number of orbs sits in the secondary ammo slot PROXIMITY_INDEX.
 */
#include "multi/flags_and_orbs.h"

#include "cfile/cfile.h"
#include "data/ids.h"
#include "data/tables.h"
#include "flow/game.h"
#include "hud/messages.h"
#include "misc/rand.h"
#include "multi/handlers.h"
#include "multi/kill_matrix.h"
#include "multi/kills.h"
#include "multi/multi.h"
#include "multi/senders.h"
#include "sound/digi.h"
#include "weapons/drops.h"
#include "weapons/powerup.h"
#include "weapons/selection.h"

namespace {

constexpr int POINTS_PER_CAPTURE = 5;
constexpr int ORB_SCORE_WRAP = 1000;
constexpr fix BLUE_GOAL_LIGHT = 100.0_fix;
constexpr fix RED_GOAL_LIGHT = 1000.0_fix;
constexpr fix GOAL_STATIC_LIGHT = 100.0_fix;

enum commentary_kind { COMMENTARY_SMACKED, COMMENTARY_SPANKED };

const char* callsign(int player_num) {
    return Players[player_num].name.c_str();
}

bool is_red(int player_num) {
    return multi_player_team(player_num) == 1;
}

void announce(int sound) {
    digi_play_sound_2d(sound, ANNOUNCEMENT_VOLUME);
}

int team_scored_sound(int player_num) {
    return is_red(player_num) ? SOUND_RED_SCORED : SOUND_BLUE_SCORED;
}

// The pointers lead to the live counters, so a caller that loops over them changes the team's
// total, the player's kills and the kill goal score by the same rule.
std::array<int16_t*, 3> scores_of(int player_num) {
    return {&multi_team_kills[multi_player_team(player_num)], &Players[player_num].net_kills,
            &Players[player_num].kill_goal_score};
}

// Call this after the scores have been raised, because the goal check and the sorting must follow
// the new totals.
void finish_delivery(int player_num) {
    Kill_matrix_redraw = true;
    Players[player_num].flags &= ~PLAYER_FLAGS_FLAG;
    multi_check_kill_goal(player_num);
    multi_sort_players();
    multi_show_kill_list_briefly();
}

// An equal score does not take the record. The record starts at 0, so a delivery worth nothing
// never sets one.
void check_orb_record(int player_num, int points) {
    if (points <= Orb_record_points)
        return;
    if (player_num == Player_num)
        hud_post_message("You have the record with %d points!", points);
    else
        hud_post_message("%s has the record with %d points!", callsign(player_num), points);
    announce(SOUND_GOAL_REACHED);
    Orb_record_player = player_num;
    Orb_record_points = points;
}

// False means that no object was made. Nothing has been sent then, and the callers keep the flag
// or orb on the ship.
bool throw_out(int powerup_id) {
    // The same seed goes into the local ejection and into the message about it.
    const int seed = rand_next();
    Net_create_loc = 0;
    const int objnum = powerup_eject(*ConsoleObject, powerup_id, seed);
    if (objnum >= 0)
        multi_send_flag_drop(objnum, seed);
    return objnum >= 0;
}

void drop_orb() {
    uint16_t& orbs = local_player().secondary_ammo[PROXIMITY_INDEX];
    if (orbs == 0) {
        hud_post_message("No orbs to drop!");
        return;
    }
    if (!throw_out(POW_HOARD_ORB))
        return;
    hud_post_message("Orb dropped!");
    digi_play_sound_2d(SOUND_ITEM_DROPPED, F1_0);
    // The carrier bit stands for having at least one orb. Going from 3 to 2 leaves it set and
    // sends nothing; going from 1 to 0 clears it and tells the others.
    if (--orbs == 0) {
        local_player().flags &= ~PLAYER_FLAGS_FLAG;
        multi_send_player_flags(Player_num);
    }
}

void drop_flag() {
    if (!local_player().has(PLAYER_FLAGS_FLAG)) {
        hud_post_message("No flag to drop!");
        return;
    }
    if (!throw_out(flag_carried_by(Player_num)))
        return;
    hud_post_message("Flag dropped!");
    digi_play_sound_2d(SOUND_ITEM_DROPPED, F1_0);
    local_player().flags &= ~PLAYER_FLAGS_FLAG;
}

void decorate_goal(int segnum, int tmi_flag, fix light) {
    segment_data(segnum).static_light = GOAL_STATIC_LIGHT;
    // In hoard both kinds of goal share one texture, so tmi_flag matters only in the other modes.
    // Without a matching texture the sides stay as they were, though the segment already has its
    // static light.
    const int texture = goal_texture(game_is(GM_HOARD) ? TMI_GOAL_HOARD : tmi_flag);
    if (texture < 0)
        return;
    for (side& s : Segments[segnum].sides) {
        s.tmap_num = static_cast<int16_t>(texture);
        for (uvl& corner : s.uvls)
            corner.l = light;
    }
}

}  // namespace

bool network_hoard_data_present() {
    // Looked up once, on the first call; a file added later goes unnoticed until the program
    // restarts.
    static const bool present = cfile_exists("hoard.ham");
    return present;
}

int goal_texture(int tmi_flag) {
    for (int texture = 0; texture < NumTextures; texture++) {
        if (Tmap_info[texture].flags & tmi_flag)
            return texture;
    }
    return -1;
}

void multi_setup_goal_segments() {
    // The bound is inclusive, as Highest_segment_index is itself a valid segment. If several
    // segments share a kind, each is decorated but the last one found is remembered.
    for (int segnum = 0; segnum <= Highest_segment_index; segnum++) {
        if (segment_data(segnum).special == SEGMENT_IS_GOAL_A) {
            Blue_goal_segment = segnum;
            decorate_goal(segnum, TMI_GOAL_BLUE, BLUE_GOAL_LIGHT);
        } else if (segment_data(segnum).special == SEGMENT_IS_GOAL_B) {
            Red_goal_segment = segnum;
            decorate_goal(segnum, TMI_GOAL_RED, RED_GOAL_LIGHT);
        }
    }
}

int flag_carried_by(int player_num) {
    return is_red(player_num) ? POW_FLAG_BLUE : POW_FLAG_RED;
}

void multi_send_flag_captured() {
    Message(MULTI_FLAG_CAPTURED).sender().send();
    multi_on_flag_captured(Player_num);
}

void multi_on_flag_captured(int player_num) {
    if (player_num == Player_num)
        hud_post_message("You have Scored!");
    else
        hud_post_message("%s has Scored!", callsign(player_num));
    announce(player_num == Player_num ? SOUND_YOU_SCORED : team_scored_sound(player_num));
    for (int16_t* score : scores_of(player_num))
        *score += POINTS_PER_CAPTURE;
    finish_delivery(player_num);
}

void multi_send_orbs_scored() {
    const int orbs = local_player().secondary_ammo[PROXIMITY_INDEX];
    Message(MULTI_ORBS_SCORED).sender().byte(orbs).send();
    multi_on_orbs_scored(Player_num, orbs);
}

void multi_on_orbs_scored(int player_num, int orbs) {
    // Each further orb is worth one point more than the last, which rewards hoarding: 4 orbs give
    // 10 points, while two trips with 2 give 3 + 3 = 6.
    const int points = orbs * (orbs + 1) / 2;
    if (player_num == Player_num) {
        hud_post_message("You have scored %d points!", points);
        digi_queue_sound(SOUND_YOU_SCORED);
    } else {
        hud_post_message("%s has scored with %d orbs!", callsign(player_num), orbs);
        announce(game_is(GM_TEAM) ? team_scored_sound(player_num) : SOUND_OPPONENT_SCORED);
    }
    check_orb_record(player_num, points);
    // Keeps the scores below 1000: 995 plus 10 points becomes 1005, which is stored as 5.
    for (int16_t* score : scores_of(player_num))
        *score = static_cast<int16_t>((*score + points) % ORB_SCORE_WRAP);
    finish_delivery(player_num);
}

void multi_send_flag_pickup(int player_num) {
    digi_queue_sound(SOUND_YOU_GOT_FLAG);
    Message(MULTI_FLAG_PICKUP).byte(player_num).send();
    multi_send_player_flags(Player_num);
}

void multi_on_flag_pickup(int player_num) {
    digi_queue_sound(is_red(player_num) ? SOUND_RED_GOT_FLAG : SOUND_BLUE_GOT_FLAG);
    Players[player_num].flags |= PLAYER_FLAGS_FLAG;
    hud_post_message("%s picked up a flag!", callsign(player_num));
}

void multi_send_orb_pickup(int player_num) {
    announce(SOUND_YOU_GOT_ORB);
    Message(MULTI_ORB_PICKUP).byte(player_num).send();
    multi_send_player_flags(Player_num);
}

void multi_on_orb_pickup(int player_num) {
    // Outside team games the team test is skipped, so another player who picks up an orb counts as
    // an opponent.
    const bool is_friend = game_is(GM_TEAM) && is_red(player_num) == is_red(Player_num);
    announce(is_friend ? SOUND_FRIEND_GOT_ORB : SOUND_OPPONENT_GOT_ORB);
    Players[player_num].flags |= PLAYER_FLAGS_FLAG;
    hud_post_message("%s picked up an orb!", callsign(player_num));
}

void multi_on_commentary(ReceivedMessage& msg) {
    const int kind = msg.byte();
    const int winner = msg.i8();
    const int loser = msg.i8();
    // Both numbers come from the message, so they must be checked before callsign uses them as
    // indices into Players. They are read as signed bytes, and an unknown kind shows nothing.
    if (!game_is(GM_HOARD) || !index_in_range(winner, N_players) ||
        !index_in_range(loser, N_players))
        return;
    if (kind == COMMENTARY_SMACKED)
        hud_post_message("Ouch! %s has been smacked by %s!", callsign(loser), callsign(winner));
    else if (kind == COMMENTARY_SPANKED)
        hud_post_message("Haha! %s has been spanked by %s!", callsign(loser), callsign(winner));
}

void multi_drop_flag_or_orb() {
    if (game_is(GM_HOARD))
        drop_orb();
    else if (game_is(GM_CAPTURE))
        drop_flag();
}
