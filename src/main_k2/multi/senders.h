// The second game's own messages.
#pragma once

#include <string_view>

#include "main_shared/multi/senders.h"

// Sent as a single byte, so the numbers are part of the message layout and must not be renumbered
// on one side only.
enum sound_control { SOUND_CONTROL_STOP = 0, SOUND_CONTROL_START = 3 };

// Width given to the text field of the marker message; changing it changes that message's layout.
constexpr size_t MARKER_TEXT_FIELD = 40;

void multi_send_drop_marker(int player_num, int marker, const vm_vector& pos,
                            std::string_view text);
// The object must already be in Objects, as its id and count are read from there.
void multi_send_weapon_drop(int objnum, int seed);
void multi_send_flag_drop(int objnum, int seed);
void multi_send_guided_missile(int objnum, bool release);
void multi_send_player_flags(int player_num);
void multi_send_afterburner_blob();
void multi_send_sound_control(sound_control function, int sound);
void multi_send_quake_times(fix start, fix end);
void multi_send_game_finished();
void multi_send_rank_change();

// These bring a joining player up to date.
void multi_send_open_door_to(int player_num, int segnum, int sidenum, int wall_flags);
void multi_send_wall_state_to(int player_num, int wall_num, int type, int flags, int state);
void multi_send_segment_lights_to(int player_num, int segnum, int side_mask);
void multi_send_trigger_state_to(int player_num, int trigger_num);
// Unlike the four above, these three take no player number.
void multi_send_thief_items();
void multi_send_kill_goal_progress();
void multi_send_powerup_limits();
