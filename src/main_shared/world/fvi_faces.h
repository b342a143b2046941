// The tests that a cast is built on: a moving sphere against one face, or one object.
#pragma once

#include <array>

#include "world/object.h"

// A planar side, or one triangle of a warped one.
struct mine_face {
    vm_vector normal;
    vm_vector plane_point;  // the same from both sides, so that they agree on the plane
    int nv;
    std::array<vm_vector, CORNERS_PER_SIDE> corners;
};

mine_face face_of(int segnum, int sidenum, int facenum);

// A touch at a corner alone counts as none.
enum face_hit_kind { IT_NONE, IT_FACE, IT_EDGE };

struct face_hit {
    face_hit_kind kind = IT_NONE;
    vm_vector point{};  // the sphere's centre at the touch
};

// A bit for each edge that the point lies outside of.
unsigned face_point_edge_mask(const vm_vector& point, const mine_face& face);
face_hit_kind face_sphere_edge_test(const vm_vector& point, const mine_face& face, fix rad);

face_hit check_line_to_face(const vm_vector& p0, const vm_vector& p1, int segnum, int sidenum,
                            int facenum, fix rad);

// For a sphere that already pokes through the face's plane at p0.
face_hit special_check_line_to_face(const vm_vector& p0, const vm_vector& p1, int segnum,
                                    int sidenum, int facenum, fix rad);

struct sphere_hit {
    fix distance = 0;  // 0 for a miss
    vm_vector point{};
};

// The caster may be null.
sphere_hit ray_sphere_hit(const vm_vector& p0, const vm_vector& p1, fix rad, const object& obj,
                          const object* caster);

bool is_melee_robot(const object& obj);

// Other ships, and team-mates' shots in a cooperative game, meet a ship at half its size.
bool passes_ships_closely(const object& obj);
