// What the two games' pilot files have in common.
#pragma once

#include <cstdint>
#include <vector>

#include "misc/bytes.h"

constexpr int32_t PILOT_SIGNATURE = 'K' << 24 | 'P' << 16 | 'L' << 8 | 'R';
constexpr int PILOT_FILE_REFUSED = -1;

struct highest_level {
    FixedText<8> mission;  // its file name
    uint8_t level;
};

inline std::vector<highest_level> Pilot_highest_levels;

// The current mission's entry, which is added if there is none.
int player_highest_level_find();

// Says why, and gives PILOT_FILE_REFUSED.
int pilot_file_refuse(const char* reason = "Invalid player file");

// The rest is each game's own. Reading gives 0, or what went wrong.
int pilot_settings_read(ByteReader& in);
void pilot_settings_write(ByteWriter& out);
void pilot_set_own_defaults();
