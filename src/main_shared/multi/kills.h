// Who has killed whom, and the order of the players.
#pragma once

#include <array>
#include <cstdint>

#include "multi/multi_rules.h"
#include "rules.h"
#include "vecmat/fix.h"

// In the order in which a key steps through them. A mode that the game lacks lies beyond the last.
enum kill_list_mode {
    KILL_LIST_HIDDEN,
    KILL_LIST_KILLS,
    KILL_LIST_EFFICIENCY = KILL_LIST_SHOWS_EFFICIENCY ? 2 : 3,
    KILL_LIST_TEAMS = KILL_LIST_SHOWS_EFFICIENCY ? 3 : 2,
};

// By killer, then victim. Suicides lie on the diagonal.
inline std::array<std::array<int16_t, MAX_PLAYERS>, MAX_PLAYERS> multi_kill_matrix;
inline std::array<int16_t, 2> multi_team_kills;
inline kill_list_mode multi_kill_list_mode = KILL_LIST_KILLS;
inline fix multi_kill_list_timer;

// From a player's death until his next ship.
inline std::array<bool, MAX_PLAYERS> multi_player_dead;

// The local player's last death was his own or his team's doing.
inline bool Killed_by_teammate;

void multi_record_kill(int killer_objnum, int killed_objnum);
void multi_clear_kills();
void multi_sort_players();

// Player numbers, best first; the first N_players count.
std::array<int, MAX_PLAYERS> multi_copy_sorted_players();

void multi_show_kill_list_briefly();

// Defined by a game whose rules ask for them.
void multi_check_kill_goal(int player_num);
void multi_count_lifetime_kill();
void multi_count_lifetime_death();
