// The robots, as the rest of the game sees them.
#pragma once

#include <array>

#include "misc/bytes.h"
#include "world/object.h"

inline std::array<ai_local_state, MAX_OBJECTS> Ai_local_states;

// Where the robots believe the player is.
inline vm_vector Ai_player_pos;

inline ai_local_state& ai_local(const object& robot) {
    return Ai_local_states[object_number(robot)];
}

void ai_init_level();
void ai_reset_player_history();

// A behaviour of 0 means AIB_NORMAL; -1 keeps the object's own.
void ai_init_object(int objnum, int behaviour, int hide_segment);

ai_mode ai_behaviour_to_mode(int behaviour);

void ai_robot_frame(object& robot);

// Once a frame, after the objects have moved.
void ai_process_awareness_events();

void ai_add_awareness_event(const object& source, ai_awareness type);
void ai_note_player_position();
void ai_react_to_attack(object& robot, ai_awareness type);
void ai_melee_attack(object& robot, object& ship, const vm_vector& point);
void ai_turn_towards_vector(const vm_vector& goal, object& obj, fix turn_time);

// One of the VIS_ values. The reactor looks for the player this way too.
int ai_check_player_visibility(object& obj, const vm_vector& from, fix field_of_view,
                               const vm_vector& vec_to_player);

void robots_hardest_on();
void robots_hardest_off();
inline bool Hardest_firing_active;
// The player's own, which the cheat forces to the hardest while it is on.
int difficulty_without_cheats();

void ai_save_state(ByteWriter& out);

// False when the state is damaged.
bool ai_restore_state(ByteReader& in, int version);
