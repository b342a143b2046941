/*
 * Keeps the score of a netgame and the order of its players. A death enters through
 * multi_record_kill, which checks both objects and then branches on what the killer was: the
 * reactor, a ship or something else. Deaths by a ship also go into the kill matrix and are
 * followed by a new sort and a brief show of the kill list. The totals are spread over Players,
 * multi_team_kills and multi_kill_matrix, so a change to the scoring has to keep them in step.
 */
#include "multi/kills.h"

#include <algorithm>
#include <numeric>

#include "data/game_text.h"
#include "demo/record.h"
#include "flow/game.h"
#include "flow/player.h"
#include "hud/messages.h"
#include "hud/score.h"
#include "multi/kill_matrix.h"
#include "multi/multi.h"
#include "multi/multi_rules.h"
#include "multi/netgame.h"
#include "sound/digi.h"
#include "world/reactor.h"

namespace {

constexpr fix KILL_SOUND_VOLUME = 3.0_fix;
constexpr fix KILL_LIST_BRIEF_TIME = 5.0_fix;
constexpr int COOPERATIVE_KILL_PENALTY = 1000;

// Stays a permutation of all player numbers, because it is changed by refilling it in order or by
// swapping two entries.
std::array<int, MAX_PLAYERS> multi_sorted_players{0, 1, 2, 3, 4, 5, 6, 7};

// A ghost counts as a ship too. The id is bounded because callers use it as an index into the
// arrays of MAX_PLAYERS entries.
bool is_ship(const object& obj) {
    return (obj.type == OBJ_PLAYER || obj.type == OBJ_GHOST) && obj.id < MAX_PLAYERS;
}

hud_text name_in_kills(int player_num) {
    const char* callsign = Players[player_num].name.c_str();
    if (!game_is(GM_TEAM))
        return callsign;
    return hud_format("%s (%s)", callsign,
                      Netgame.team_titles[multi_player_team(player_num)].c_str());
}

// Without ranks the call is discarded at compile time, so such a game need not define
// multi_count_lifetime_death.
void count_own_death() {
    if constexpr (PILOTS_HAVE_RANKS)
        multi_count_lifetime_death();
}

void tell_cause_of_death(int victim, int cause_text) {
    if (victim != Player_num) {
        hud_post_message("%s %s %s.", name_in_kills(victim).c_str(), game_text(TXT_WAS),
                         game_text(cause_text));
        return;
    }
    hud_post_message("%s %s.", game_text(TXT_YOU_WERE), game_text(cause_text));
    count_own_death();
}

void tell_who_killed_whom(const char* killer, const char* victim) {
    hud_post_message("%s %s %s!", killer, game_text(TXT_KILLED), victim);
}

// The victim pays with a kill as well as a death: 4 kills and 2 deaths become 3 and 3.
void count_careless_death(int victim) {
    Players[victim].deaths_total++;
    Players[victim].net_kills--;
    newdemo_write_player_kills(victim, -1);
}

void record_death_by_other_object(const object& killer, int victim) {
    Players[victim].deaths_total++;
    // The type is tested first because the id is a weapon number only when the killer is not a
    // robot.
    if (killer.type == OBJ_ROBOT || !weapon_is_placed_mine(killer.id))
        tell_cause_of_death(victim, TXT_KILLED_BY_ROBOT);
    else if (victim == Player_num)
        hud_post_message("You were killed by a mine!");
    else
        hud_post_message("%s was killed by a mine!", name_in_kills(victim).c_str());
}

// In a hoard game only orbs score.
void record_suicide(int victim) {
    if (!game_is(GM_HOARD)) {
        if (game_is(GM_TEAM))
            multi_team_kills[multi_player_team(victim)]--;
        count_careless_death(victim);
    }
    if (victim != Player_num) {
        hud_post_message("%s %s", name_in_kills(victim).c_str(), game_text(TXT_KILLED_HIMSELF));
        return;
    }
    tell_who_killed_whom(game_text(TXT_YOU), game_text(TXT_YOURSELF));
    Killed_by_teammate = true;
    count_own_death();
}

// In a hoard game the death is counted, but the return comes before any kill is credited to the
// killer or his team.
void score_kill(int killer, int victim) {
    const int team = multi_player_team(killer);
    const bool teammates = game_is(GM_TEAM) && team == multi_player_team(victim);
    Players[victim].deaths_total++;
    if (game_is(GM_HOARD)) {
        Killed_by_teammate = teammates && victim == Player_num;
        return;
    }
    if (game_is(GM_TEAM))
        multi_team_kills[team] += teammates ? -1 : 1;
    Players[killer].net_kills++;
    Players[killer].kill_goal_score++;
    newdemo_write_player_kills(killer, 1);
}

void record_kill_by_player(int killer, int victim) {
    score_kill(killer, victim);
    if (killer == Player_num) {
        tell_who_killed_whom(game_text(TXT_YOU), name_in_kills(victim).c_str());
        if constexpr (PILOTS_HAVE_RANKS)
            multi_count_lifetime_kill();
        // The test keeps the penalty from pushing the score below zero: 1000 points drop to 0,
        // while 999 stay as they are.
        if (game_is(GM_MULTI_COOP) && local_player().score >= COOPERATIVE_KILL_PENALTY)
            add_score_points(-COOPERATIVE_KILL_PENALTY);
    } else if (victim == Player_num) {
        tell_who_killed_whom(name_in_kills(killer).c_str(), game_text(TXT_YOU));
        count_own_death();
    } else {
        tell_who_killed_whom(name_in_kills(killer).c_str(), name_in_kills(victim).c_str());
    }
}

void record_death_by_ship(int killer, int victim) {
    multi_kill_matrix[killer][victim]++;
    if (killer == victim)
        record_suicide(victim);
    else
        record_kill_by_player(killer, victim);

    if constexpr (NETGAMES_HAVE_GOALS)
        multi_check_kill_goal(killer);
    // Has to follow the scoring above, since the order is worked out from the totals just changed.
    multi_sort_players();
    multi_show_kill_list_briefly();
    Players[victim].flags &= ~PLAYER_FLAGS_HEADLIGHT_ON;
}

// The number by which players are ranked, higher being better: the score in a cooperative game,
// otherwise net kills or, in the efficiency list, a percentage.
int standing_of(int player_num) {
    const player& p = Players[player_num];
    if (game_is(GM_MULTI_COOP))
        return p.score;
    if (multi_kill_list_mode != KILL_LIST_EFFICIENCY)
        return p.net_kills;
    const int fights = p.net_kills + p.deaths_total;
    // 3 kills and 1 death give 300 / 4 = 75. The sum can be zero after a death too, as one suicide
    // leaves -1 kills and 1 death, so the test also prevents a division by zero.
    return fights == 0 ? -1 : p.net_kills * 100 / fights;
}

}  // namespace

void multi_record_kill(int killer_objnum, int killed_objnum) {
    Kill_matrix_redraw = true;
    Killed_by_teammate = false;
    // The highest index is itself in use, hence the one more.
    const int slots = Highest_object_index + 1;
    if (!index_in_range(killer_objnum, slots) || !index_in_range(killed_objnum, slots) ||
        !is_ship(Objects[killed_objnum]))
        return;

    const int victim = Objects[killed_objnum].id;
    multi_player_dead[victim] = true;
    newdemo_write_player_died(victim);
    digi_play_sound_2d(SOUND_NET_KILL, KILL_SOUND_VOLUME);
    if (DEATH_IN_COUNTDOWN_ENDS_LEVEL && Control_center_destroyed)
        Players[victim].connect_state = CONNECT_DIED_IN_MINE;

    const object& killer = Objects[killer_objnum];
    // The reactor takes a kill from the victim, whereas a robot or a mine costs him just the
    // death.
    if (killer.type == OBJ_CNTRLCEN) {
        count_careless_death(victim);
        tell_cause_of_death(victim, TXT_KILLED_BY_REACTOR);
    } else if (is_ship(killer)) {
        record_death_by_ship(killer.id, victim);
    } else {
        record_death_by_other_object(killer, victim);
    }
}

void multi_clear_kills() {
    multi_kill_matrix = {};
    multi_team_kills = {};
    std::iota(multi_sorted_players.begin(), multi_sorted_players.end(), 0);
    multi_kill_list_mode = KILL_LIST_KILLS;
}

// Equals keep their order, so that the list does not jump about.
void multi_sort_players() {
    const auto order = std::span(multi_sorted_players).first(N_players);
    // A number beyond the count can be left in front when N_players has shrunk: with two players,
    // an order of 2, 0, 1 would list player 2 and miss player 1. Since order is a view of the
    // array, the refill shows through it.
    if (std::ranges::any_of(order, [](int player_num) { return player_num >= N_players; }))
        std::iota(multi_sorted_players.begin(), multi_sorted_players.end(), 0);
    // An insertion sort that moves a player up past strictly lower standings: 2, 5, 5 for players
    // 0, 1, 2 gives the order 1, 2, 0.
    for (size_t i = 1; i < order.size(); i++) {
        for (size_t k = i; k > 0 && standing_of(order[k]) > standing_of(order[k - 1]); k--)
            std::swap(order[k], order[k - 1]);
    }
}

std::array<int, MAX_PLAYERS> multi_copy_sorted_players() {
    return multi_sorted_players;
}

// A list that is already open keeps its mode and its timer.
void multi_show_kill_list_briefly() {
    if (!game_is(GM_MULTI) || game_is(GM_MULTI_COOP) || multi_kill_list_mode != KILL_LIST_HIDDEN)
        return;
    multi_kill_list_timer = KILL_LIST_BRIEF_TIME;
    multi_kill_list_mode = KILL_LIST_KILLS;
}
