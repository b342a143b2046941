// How bright the things are that shine in both games.
#pragma once

#include "weapons/laser.h"
#include "world/object.h"

constexpr int RADIUS_PER_LIGHT = 64;
constexpr fix SMALL_LIGHT_RADIUS = 8.0_fix;  // such a light stays in its own segment
constexpr fix NEAREST_DISTANCE = 4.0_fix;    // nothing gets brighter by coming closer than this

fix explosion_light(const object& explosion);
fix flare_light(const object& flare);

// 0 for a free entry. One that has burnt out is freed.
fix muzzle_flash_light(muzzle_flash& flash);

// What a small light adds to a vertex of its segment.
fix small_light_at(int vertex, fix light, fix radius, const vm_vector& pos);

// A frame's step of an object's light toward that of its segment.
fix light_glide(fix before, fix target);
fix mean_dynamic_light(int segnum);
