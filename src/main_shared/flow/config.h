// The settings of this machine, kept in "vorlune.cfg".
#pragma once

#include <cstdint>

#include "flow/flow_rules.h"
#include "misc/fixed_text.h"

inline int Digi_volume = 8;  // 0..8
inline int Midi_volume = 8;  // 0..8
inline bool Stereo_reverse;
inline uint16_t NetworkPort = DEFAULT_NETWORK_PORT;
inline FixedText<8> Last_player_name;
inline FixedText<25> Last_mission_name;

bool config_read();
bool config_write();
