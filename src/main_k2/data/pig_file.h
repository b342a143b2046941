// The second game's PIG files, one for each level palette, and its sound files.
#pragma once

#include <string_view>

// Reads the tables and the index of the sounds. False when either file is missing or of another
// version.
bool piggy_startup();
void piggy_load_sounds();

// Bitmaps come from this file from now on. Every PIG holds the same ones in the same order.
void piggy_new_pigfile(std::string_view name);
