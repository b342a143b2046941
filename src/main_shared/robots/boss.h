// Bosses: they cloak, teleport, gate in robots, and take the mine with them.
#pragma once

#include <array>
#include <cstdint>

#include "world/object.h"

inline fix Boss_cloak_start_time;
inline fix Boss_cloak_end_time;
inline fix Boss_last_teleport_time;
inline fix Boss_last_gate_time;
inline fix Boss_gate_interval = 6.0_fix;
inline fix Boss_cloak_duration = 7.0_fix;
inline bool Boss_dying;

constexpr int MAX_BOSS_SEGMENTS = 100;

inline std::array<int16_t, MAX_BOSS_SEGMENTS> Boss_gate_segs, Boss_teleport_segs;
inline int Num_boss_gate_segs, Num_boss_teleport_segs;

void boss_start_dying(object& boss);

// A negative segment picks a gate segment at random. Gives the robot's number, or -1.
int boss_gate_in_robot(int robot_type, int segnum);
