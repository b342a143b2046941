// The second game's eight bosses.
#pragma once

#include "main_shared/robots/boss.h"

constexpr int BOSS_K2 = 21;  // the boss flag of the first
constexpr int NUM_K2_BOSSES = 8;

// How a boss answers the player's weapons.
struct boss_traits {
    bool spews_second_robot;
    bool spews_on_energy, spews_on_matter;
    bool immune_to_energy, immune_to_matter;
    bool has_weak_spot;
};

// All false for a flag that is none of the eight.
const boss_traits& boss_traits_of(int boss_flag);

inline fix Boss_hit_time = -10.0_fix;

void boss_reset_hit_time();

// The robot's number, or -1.
int boss_spew_robot(object& boss, const vm_vector& pos);

void boss_frame(object& boss, int visibility);
void boss_dying_frame(object& boss);
