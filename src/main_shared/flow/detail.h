// How much detail is drawn and heard.
#pragma once

#include <array>

constexpr int NUM_DETAIL_LEVELS = 6;  // five presets, then custom
constexpr int DETAIL_CUSTOM = NUM_DETAIL_LEVELS - 1;

inline int Detail_level = 4;
inline std::array<int, 6> Custom_detail_levels{2, 2, 2, 2, 2, 2};

void detail_level_set(int level);
void detail_level_apply_custom();
