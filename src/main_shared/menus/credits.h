// The scrolling credits.
#pragma once

#include <span>

// The fade level of the text at a distance from the screen's top or bottom edge.
struct fade_point {
    int row, level;
};

struct credits_look {
    const char* picture;
    int lines;
    int line_height;
    std::span<const fade_point> fade;
};

// A mission's scrambled file, or null for the game's own.
void credits_run(const char* file_name);
