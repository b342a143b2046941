// Capture the flag, and hoard.
#pragma once

#include <array>

#include "2d/bitmap.h"

constexpr int MAX_ORBS = 12;  // on one ship

inline int Blue_goal_segment;
inline int Red_goal_segment;

inline int Orb_record_player = -1;
inline int Orb_record_points;
inline std::array<gr_bitmap, 2> Hoard_orb_icons;  // low and high resolution

bool network_hoard_data_present();
void multi_load_hoard_data();
void multi_setup_goal_segments();

// The first texture with one of these TMI_ flags, or -1.
int goal_texture(int tmi_flag);

// The powerup id of the other team's flag.
int flag_carried_by(int player_num);

void multi_send_flag_captured();
void multi_send_flag_pickup(int player_num);
void multi_send_orbs_scored();
void multi_send_orb_pickup(int player_num);
void multi_drop_flag_or_orb();
