// Weapons in flight: making them, moving them, and who may hit whom.
#pragma once

#include <array>
#include <cstdint>

#include "world/object.h"

// Where robots fired lately; each lights its surroundings for a moment.
struct muzzle_flash {
    fix time;  // of the real clock; 0 for a free entry
    int16_t segnum;
    vm_vector pos;
};

inline std::array<muzzle_flash, 8> Muzzle_flashes;

// Each gives the new object's number, or -1.
int Laser_create_new(const vm_vector& direction, const vm_vector& pos, int segnum,
                     int parent_objnum, int weapon_type, bool make_sound);
int Laser_create_from_object(const vm_vector& direction, const vm_vector& pos, int shooter_objnum,
                             int weapon_type, bool make_sound);

void Laser_weapon_frame(object& weapon);
void Laser_render(const object& weapon);

// True when the two must not collide.
bool weapon_objects_related(int objnum_a, int objnum_b);

bool object_has_line_of_sight(const object& from, const object& to, int fvi_flags);
