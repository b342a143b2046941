// The ten best games.
#pragma once

#include <array>
#include <cstdint>

#include "misc/fixed_text.h"

constexpr int NUM_HIGH_SCORES = 10;

struct high_score_entry {
    FixedText<8> name;  // empty in a line never filled
    std::array<uint8_t, 3> padding;
    int score;
    int8_t start_level, end_level;  // secret levels are negative
    uint8_t difficulty;
    int16_t kill_ratio, hostage_ratio;  // per cent
    int seconds;
};

struct high_score_table {
    FixedText<49> saying;  // of the best pilot
    std::array<high_score_entry, NUM_HIGH_SCORES> entries;
};

inline high_score_table High_scores;

// No file gives the default table, a damaged one an empty table.
void high_scores_read();

// Offers the local player's result to the table, and shows the table.
void high_scores_add_player(bool hide_unplaced);

// Blinks one line. With none, the player may clear the table.
constexpr int NO_HIGHLIGHT = -1;
void high_scores_show(int highlight);

// Each game's own.
int high_scores_line_color(int line);
int high_scores_pulse_color(int pulse_level);
