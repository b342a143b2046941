// Bosses: they cloak, teleport, gate in robots, and take the mine with them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "world/object.h"

inline fix Boss_cloak_start_time;
inline fix Boss_cloak_end_time;
inline fix Boss_last_teleport_time;
inline fix Boss_last_gate_time;
inline fix Boss_gate_interval = 6.0_fix;
inline fix Boss_cloak_duration = 7.0_fix;
inline fix Boss_cloak_interval = 10.0_fix;  // from the end of one cloak to the next
inline fix Boss_teleport_interval = 8.0_fix;

inline bool Boss_dying;
inline fix Boss_dying_start_time;
inline bool Boss_dying_sound_playing;

constexpr int MAX_BOSS_SEGMENTS = 100;

using boss_segment_list = std::array<int16_t, MAX_BOSS_SEGMENTS>;

inline boss_segment_list Boss_gate_segs, Boss_teleport_segs;
inline int Num_boss_gate_segs, Num_boss_teleport_segs;

void boss_start_dying(object& boss);

// A negative segment picks a gate segment at random. Gives the robot's number, or -1.
int boss_gate_in_robot(int robot_type, int segnum);

// Without a position, anywhere in the segment. Gives the robot's number, or -1.
int boss_create_gated_robot(int segnum, int robot_type, const std::optional<vm_vector>& pos);

// The segments nearest to the boss, its own first; with `size_check` only those it fits in. The
// first `walls_to_cross` sides that the search comes to are open to it. Gives the count.
int boss_build_segment_lists(boss_segment_list& list, bool size_check, int walls_to_cross);

void boss_teleport(object& boss);

// The steps that both games' boss frames are made of.
// Times from before the clock wrapped would hold the boss back for hours.
void boss_clamp_times();
bool boss_teleport_is_due();
void boss_cloak(object& boss);
// Starts the countdown and the explosion, once.
void boss_finish_dying(object& boss);

// Each game's own.
int boss_drone_sound(const object& boss);
void boss_load_weapons(object& boss);
void boss_init_gated_robot(object& robot);
