// Bitmaps that a level brings along in its ".POG" file, in place of the PIG's.
#pragma once

#include <string_view>

// A file that is missing or damaged replaces nothing.
void level_load_custom_bitmaps(std::string_view level_name);

// Gives the PIG its bitmaps back. Must come before another PIG is made current.
void custom_bitmaps_release();
