// Flares that stick in doors, and go when the door opens.
#pragma once

#include <array>
#include <cstdint>

#include "world/object.h"

struct stuck_object {
    int16_t objnum = -1;
    int16_t wallnum = -1;  // -1 for a free slot
    int signature = 0;

    bool in_use() const { return wallnum != -1; }
    bool object_is_gone() const { return Objects[objnum].signature != signature; }
};

constexpr int MAX_STUCK_OBJECTS = 32;

inline std::array<stuck_object, MAX_STUCK_OBJECTS> Stuck_objects;
inline int Num_stuck_objects;

void stuck_objects_init();
void stuck_object_add(object& obj, int segnum, int sidenum);
void stuck_objects_remove_for_wall(int wall_num);

// Frees a used slot. With `expire` its object, if it is still there, has a moment left to live.
void stuck_object_free(stuck_object& slot, bool expire);

// Each game's own.
void stuck_objects_age();
