// The settings of this machine, kept in "vorlune.cfg".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

constexpr const char* CONFIG_FILE_NAME = "vorlune.cfg";

// True on success. Neither tells the player of a failure; a failed write leaves its reason in
// errno.
bool config_read();
bool config_write();

// A port from 1 to 65535, or nothing after a warning that names the text.
std::optional<uint16_t> network_port_from(std::string_view text);
