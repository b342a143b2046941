/*
 * Keeps the pilot's lifetime kills and deaths with the rank that follows from them, and decides
 * when a netgame's kill goal or time limit ends the level. A change of rank is sent to the others,
 * whose machines store it through multi_on_rank_change. Goal and time limit both end in
 * end_level_by_score, which destroys the reactor. The master also sends out his level time, and
 * multi_time_limit_near allows for the lag of the other clocks.
 */
#include "multi/kills.h"

#include <algorithm>

#include "flow/game.h"
#include "flow/levels.h"
#include "flow/pilot.h"
#include "hud/messages.h"
#include "misc/args.h"
#include "multi/handlers.h"
#include "multi/multi.h"
#include "multi/netgame.h"
#include "multi/network.h"
#include "multi/senders.h"
#include "sound/digi.h"
#include "weapons/powerup.h"
#include "world/damage.h"
#include "world/reactor.h"

namespace {

// A received rank above this is ignored.
constexpr int HIGHEST_RANK = 9;
// The master's clock reaches the others with his frames, of which at least one goes each second.
constexpr fix CLOCKS_APART = 2.0_fix;

int Level_time_sent;  // whole seconds

// Governs the messages alone: ranks are counted, stored and sent even when they are not shown.
bool ranks_are_shown() {
    return args_find("-norankings") == 0;
}

uint8_t& rank_of(int player_num) {
    return Netgame_players.players[player_num].rank;
}

// True when it has changed the pilot's rank, which the others are then told.
bool count_in_career(int& total) {
    // The total is one of the lifetime counters, changed in place. The rank is asked for before
    // and after, so most kills or deaths send nothing.
    const int rank_before = network_own_rank();
    total++;
    if (network_own_rank() == rank_before)
        return false;
    multi_send_rank_change();
    rank_of(Player_num) = static_cast<uint8_t>(network_own_rank());
    return true;
}

void end_level_by_score() {
    hud_post_message("The control center has been destroyed!");
    reactor_destroyed_remote(object_first_of_type(OBJ_CNTRLCEN));
}

}  // namespace

void multi_count_lifetime_kill() {
    if (!game_is(GM_NETWORK))
        return;
    if (count_in_career(Lifetime_kills) && ranks_are_shown()) {
        hud_post_message("You have been promoted to %s!", network_rank_name(rank_of(Player_num)));
        digi_play_sound_2d(SOUND_GOAL_REACHED, ANNOUNCEMENT_VOLUME);
    }
    // Written after each kill, whether or not the rank has changed.
    player_file_write();
}

void multi_count_lifetime_death() {
    if (!game_is(GM_NETWORK))
        return;
    if (count_in_career(Lifetime_deaths) && ranks_are_shown())
        hud_post_message("You have been demoted to %s!", network_rank_name(rank_of(Player_num)));
    player_file_write();
}

void multi_on_rank_change(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    const int rank = msg.byte();
    if (rank > HIGHEST_RANK || rank == rank_of(msg.sender))
        return;
    // Chosen before the new rank overwrites the old one that it is compared with.
    const char* change = rank > rank_of(msg.sender) ? "promoted" : "demoted";
    rank_of(msg.sender) = static_cast<uint8_t>(rank);
    if (ranks_are_shown())
        hud_post_message("%s has been %s to %s!", Players[msg.sender].name.c_str(), change,
                         network_rank_name(rank));
}

// The goal is in steps of five kills, and the division drops the rest: with a goal of 2 steps, 9
// kills make 1 step and 10 reach it. Zero steps or fewer mean no goal.
void multi_check_kill_goal(int player_num) {
    player& scorer = Players[player_num];
    if (Netgame.kill_goal_steps <= 0 ||
        scorer.kill_goal_score / KILLS_PER_GOAL_STEP < Netgame.kill_goal_steps)
        return;
    if (player_num == Player_num) {
        hud_post_message("You reached the kill goal!");
        scorer.shields = MAX_SHIELDS;
    } else {
        hud_post_message("%s has reached the kill goal!", scorer.name.c_str());
    }
    end_level_by_score();
}

void multi_time_limit_reached() {
    // The level may be ending already, and must not be ended a second time.
    if (Control_center_destroyed)
        return;
    // Of players with equal scores the lowest number wins, since max_element returns the first. It
    // must stay a reference, because its address is compared with the local player's below.
    const player& best = *std::ranges::max_element(std::span(Players).first(N_players), {},
                                                   &player::kill_goal_score);
    if (&best == &local_player())
        hud_post_message("You have the best score at %d kills!", best.kill_goal_score);
    else
        hud_post_message("%s has the best score with %d kills!", best.name.c_str(),
                         best.kill_goal_score);
    end_level_by_score();
}

// True from two seconds before the limit. The product is taken in 64 bits so that a long limit
// cannot overflow.
bool multi_time_limit_near() {
    return game_is(GM_NETWORK) && Netgame.time_limit_steps > 0 && !Control_center_destroyed &&
           Level_play_time >= int64_t{Netgame.time_limit_steps} * TIME_LIMIT_STEP - CLOCKS_APART;
}

// The master's clock is the one that counts.
void multi_send_level_time() {
    // Sends at most once for each whole second. The test is for a different second, not a later
    // one, so a clock that starts again is sent too.
    const int seconds = fix_to_int(Level_play_time);
    if (!game_is(GM_NETWORK) || Netgame.time_limit_steps <= 0 || seconds == Level_time_sent ||
        network_master_player_num() != Player_num)
        return;
    Message(MULTI_LEVEL_TIME).i32(Level_play_time).send();
    Level_time_sent = seconds;
}

// A dead player who is absent does not count, or he would block saving for good.
bool multi_everyone_alive() {
    for (int i = 0; i < N_players; i++) {
        if (multi_player_dead[i] && Players[i].connect_state != CONNECT_ABSENT)
            return false;
    }
    return true;
}
