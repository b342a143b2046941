// Searches through the part of the mine that the guide robot can reach.
#pragma once

#include <cstdint>
#include <span>

#include "world/object.h"

constexpr int ANY_ID = -1;

struct wanted_object {
    object_type type = OBJ_NONE;
    int id = ANY_ID;
    bool dropped_by_player = false;  // whatever its type
};

// The segments from `start` outward, as many as there is room for.
std::span<const int16_t> buddy_segment_search(int start, std::span<int16_t> room);

// The object's number, or -1. Whatever carries a wanted powerup is as good as the powerup.
int object_find_in_segment(int segnum, const wanted_object& wanted);

// The nearest object or segment; else TARGET_UNREACHABLE or TARGET_NOT_IN_MINE.
int object_find_in_mine(int start, const wanted_object& wanted);
int energy_centre_find_in_mine(int start);

// The first segment that opens to the outside, or TARGET_NOT_IN_MINE.
int exit_find_in_mine();
