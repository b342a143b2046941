// What only the second game's level files hold.
#pragma once

#include <optional>
#include <string>

#include "main_shared/data/level_file.h"
#include "vecmat/vecmat.h"

inline FixedText<12> Level_palette_name;
inline int Level_reactor_countdown = 30;  // seconds
inline int Level_reactor_strength = -1;   // -1: by level number

// Where the ship reappears when it comes back from a secret level.
inline int Secret_return_segment;
inline vm_matrix Secret_return_orient;

// Replaces everything from the first blank or dot on by a dot and at most three characters.
std::string filename_set_extension(std::string_view name, std::string_view extension);

// Replaces what follows the first dot, adding a dot if there is none.
std::string filename_change_extension(std::string_view name, std::string_view extension);

// What a saved game of a level must agree with, read from the file without loading it. Nothing
// when the file cannot tell.
struct level_outline {
    int segments;
    int triggers;
    int robot_makers;
    int stations;
};
std::optional<level_outline> level_outline_read(std::string_view name);
