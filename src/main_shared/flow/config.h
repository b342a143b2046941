// The settings of this machine, kept in "vorlune.cfg".
#pragma once

#include <cstdint>

#include "flow/flow_rules.h"
#include "misc/fixed_text.h"

// Volumes run from 0. Each step is worth this much to the sound layer.
constexpr int MAX_VOLUME = 8;
constexpr int EFFECTS_VOLUME_STEP = 4096;
constexpr int MUSIC_VOLUME_STEP = 16;

inline int Digi_volume = MAX_VOLUME;
inline int Midi_volume = MAX_VOLUME;
inline uint16_t NetworkPort = DEFAULT_NETWORK_PORT;
inline FixedText<8> Last_player_name;
inline FixedText<LAST_MISSION_LENGTH> Last_mission_name;

// True on success. Neither tells the player of a failure.
bool config_read();
bool config_write();
