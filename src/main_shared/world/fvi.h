// Casting a ray or a moving sphere through the mine.
#pragma once

#include <array>
#include <span>

#include "world/object.h"

constexpr int FVI_OBJECTS = 0x01;
constexpr int FVI_PASS_TRANSPARENT = 0x02;  // see-through walls do not stop the cast
constexpr int FVI_PIXEL_TEST = 0x04;        // they stop it only where they are opaque
constexpr int FVI_SEGMENT_LIST = 0x08;
constexpr int FVI_SKIP_POWERUPS = 0x10;

constexpr int MAX_FVI_SEGS = 100;

struct fvi_query {
    vm_vector p0, p1;
    int startseg;  // holds p0
    fix rad = 0;
    int thisobjnum = -1;
    std::span<const int> ignore_obj_list = {};
    int flags = 0;
};

enum fvi_hit { HIT_NONE, HIT_WALL, HIT_OBJECT, HIT_BAD_P0 };

struct fvi_info {
    fvi_hit hit_type;
    vm_vector hit_pnt;  // where the cast stops
    int hit_seg;        // holds hit_pnt, or -1
    int hit_side, hit_side_seg;
    int hit_object;
    vm_vector hit_wallnorm;
    int n_segs;
    std::array<int, MAX_FVI_SEGS> seglist;
};

// Cleared while a ship moves: only ships are worth the finer test against the edges of faces.
inline bool Fvi_plain_face_test;

// Each game's own: a cheat may let it through every side that has a neighbour.
bool object_ignores_walls(const object& obj);

fvi_info fvi_cast(const fvi_query& query);

// The sphere overlaps a side that has no neighbour.
bool object_intersects_wall(const object& obj);
bool sphere_intersects_wall(const vm_vector& center, int segnum, fix rad);

// Texture coordinates and light of a point on a face.
uvl face_hit_uv(const vm_vector& point, int segnum, int sidenum, int facenum);
