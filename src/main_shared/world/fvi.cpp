// A cast walks from segment to segment through the faces that its line crosses, enters each segment
// once, and keeps the nearest hit.
#include "world/fvi.h"

#include <algorithm>
#include <utility>

#include "data/piggy.h"
#include "data/tables.h"
#include "misc/error.h"
#include "render/texmerge.h"
#include "weapons/laser.h"
#include "world/collide.h"
#include "world/fvi_faces.h"
#include "world/geometry.h"
#include "world/texel.h"
#include "world/wall.h"
#include "world/world_rules.h"

namespace {

constexpr int MAX_SEGS_VISITED = 100;

// The segments that a walk has entered.
class VisitedSegments {
public:
    bool contains(int segnum) const {
        const auto end = segments_.begin() + count_;
        return std::find(segments_.begin(), end, segnum) != end;
    }

    // False when the list is full, which ends the walk.
    bool add(int segnum) {
        // The entry that fills the list is stored, yet the answer is already false: the hundredth
        // segment is recorded but never entered.
        if (count_ < MAX_SEGS_VISITED)
            segments_[count_++] = segnum;
        return count_ < MAX_SEGS_VISITED;
    }

private:
    std::array<int, MAX_SEGS_VISITED> segments_;
    int count_ = 0;
};

// The segments along a line, in order.
class SegmentPath {
public:
    std::span<const int> segments() const { return std::span(segments_).first(count_); }
    void clear() { count_ = 0; }

    void append(int segnum) {
        // What does not fit is dropped silently, so a very long path loses its far end.
        if (count_ < MAX_FVI_SEGS - 1)
            segments_[count_++] = segnum;
    }

    void append(const SegmentPath& other) {
        for (const int segnum : other.segments())
            append(segnum);
    }

    // Makes the path stop at this segment: 4, 7, 9 ended at 7 becomes 4, 7, and ended at 12
    // becomes 4, 7, 9, 12.
    void end_at(int segnum) {
        const auto found = std::ranges::find(segments(), segnum);
        if (found == segments().end())
            append(segnum);
        else
            count_ = static_cast<int>(found - segments().begin()) + 1;
    }

private:
    std::array<int, MAX_FVI_SEGS> segments_;
    int count_ = 0;
};

// For HIT_NONE the point is the far end of the line, p1.
struct cast_end {
    fvi_hit type;
    vm_vector point;
    int segnum;  // -1 when it is not known
};

// What was struck. A branch of the walk that finds nothing nearer puts it back.
struct struck {
    int objnum = -1;
    int sidenum = -1;
    int side_segnum = -1;
    vm_vector normal{};
};

// The search of one segment and those beyond it.
struct segment_search {
    int segnum;
    fix rad;
    SegmentPath& path;
    cast_end nearest{HIT_NONE, {}, -1};
    fix nearest_distance = FIX_MAX;
    int free_end_segnum = -1;  // holds p1
    SegmentPath free_path;     // leads there

    segment_search(int segnum_, fix rad_, SegmentPath& path_)
        : segnum(segnum_), rad(rad_), path(path_) {}

    // Ties go to the earlier hit.
    bool offer(fvi_hit type, const vm_vector& point, fix distance) {
        // The segment of the hit is not set here; callers fill it in where they know it.
        if (distance >= nearest_distance)
            return false;
        nearest_distance = distance;
        nearest.type = type;
        nearest.point = point;
        return true;
    }
};

bool segment_holds(int segnum, const vm_vector& point) {
    // A centre mask of zero means that the point lies beyond none of the segment's sides.
    return segnum != -1 && get_seg_masks(point, segnum, 0).center_mask == 0;
}

bool has_face(unsigned face_mask, int sidenum, int facenum) {
    // Each side has two bits, one per face: side 3, face 1 is bit 7.
    return face_mask >> (2 * sidenum + facenum) & 1;
}

bool side_has_hole_at(const vm_vector& point, int segnum, int sidenum, int facenum) {
    const side& s = side_of(segnum, sidenum);
    // With an overlay the two textures are merged first, since the overlay can cover a hole in the
    // base or bring its own.
    const gr_bitmap& texture = s.tmap_num2 != 0 ? texmerge_get(s.tmap_num, s.tmap_num2)
                                                : resident_bitmap(Textures[s.tmap_num]);
    return texel_is_transparent(texture, face_hit_uv(point, segnum, sidenum, facenum));
}

// One cast from p0 to p1. Each level of the recursion has its own segment_search, but visited_,
// struck_ and wall_seg_outside_ are shared by all of them, so a deeper level can overwrite what an
// outer one found. Wall distances are measured from p0 at every depth, which makes hits in
// different segments comparable. The query is held by reference and must outlive the cast.
class Cast {
public:
    explicit Cast(const fvi_query& query)
        : query_(query),
          caster_(object_exists(query.thisobjnum) ? &Objects[query.thisobjnum] : nullptr) {}

    void run(fvi_info& info);

private:
    bool wants(int flag) const { return query_.flags & flag; }

    cast_end fvi_cast_segment(int segnum, fix rad, int entry_segnum, SegmentPath& path);
    void find_end_segment(cast_end& end, SegmentPath& path);

    bool may_hit(const object& obj) const;
    fix radius_against(const object& obj, fix rad) const;
    void test_objects(segment_search& search);

    void test_faces(segment_search& search, unsigned end_mask, int entry_segnum);
    bool side_lets_through(int segnum, int sidenum, int facenum, const vm_vector& point) const;
    void stop_at_wall(segment_search& search, int sidenum, int facenum, const vm_vector& point);
    void continue_into(segment_search& search, int child);

    const fvi_query& query_;
    const object* caster_;
    VisitedSegments visited_;
    struck struck_;
    int wall_seg_outside_ = -1;  // a segment whose wall was hit at a point outside it
    // Tells the first segment from those reached through it. It stays set, so the second walk in
    // find_end_segment counts as nested too.
    bool started_ = false;
};

bool Cast::may_hit(const object& obj) const {
    const int objnum = object_number(obj);
    if ((obj.flags & OF_DEAD) || &obj == caster_ ||
        (obj.type == OBJ_POWERUP && wants(FVI_SKIP_POWERUPS)))
        return false;
    if (std::ranges::find(query_.ignore_obj_list, objnum) != query_.ignore_obj_list.end())
        return false;
    if (!caster_)
        return true;
    // Either order of the pair in the table is enough.
    if (!collision_table[obj.type][caster_->type] && !collision_table[caster_->type][obj.type])
        return false;
    // Two robots block each other only if both are melee robots and the game allows it; otherwise
    // they pass.
    if (caster_->type == OBJ_ROBOT && obj.type == OBJ_ROBOT)
        return MELEE_ROBOTS_COLLIDE && is_melee_robot(*caster_) && is_melee_robot(obj);
    return !weapon_objects_related(objnum, query_.thisobjnum);
}

fix Cast::radius_against(const object& obj, fix rad) const {
    if (caster_ && is_melee_robot(*caster_))
        return rad * 3 / 4;
    if (caster_ && caster_->type == OBJ_PLAYER && passes_ships_closely(obj))
        return rad / 2;
    return rad;
}

void Cast::test_objects(segment_search& search) {
    for (int objnum = Segments[search.segnum].objects; objnum != -1;
         objnum = Objects[objnum].next) {
        const object& obj = Objects[objnum];
        if (!may_hit(obj))
            continue;
        const sphere_hit hit =
            ray_sphere_hit(query_.p0, query_.p1, radius_against(obj, search.rad), obj, caster_);
        // A distance of 0 stands for a miss.
        if (hit.distance != 0 && search.offer(HIT_OBJECT, hit.point, hit.distance))
            struck_.objnum = objnum;
    }
}

bool Cast::side_lets_through(int segnum, int sidenum, int facenum, const vm_vector& point) const {
    // Without a neighbour there is nowhere to go on to, so even a caster that ignores walls is
    // stopped here.
    if (Segments[segnum].children[sidenum] < 0)
        return false;
    const int passability = side_passability(segnum, sidenum);
    if ((passability & WID_FLY) || (caster_ && object_ignores_walls(*caster_)))
        return true;
    // All the bits of the combined value must be set, hence the comparison and not a plain test.
    if ((passability & WID_TRANSPARENT_WALL) != WID_TRANSPARENT_WALL)
        return false;
    // The texture is looked up only when transparent walls are not let through as a whole.
    return wants(FVI_PASS_TRANSPARENT) ||
           (wants(FVI_PIXEL_TEST) && side_has_hole_at(point, segnum, sidenum, facenum));
}

void Cast::stop_at_wall(segment_search& search, int sidenum, int facenum, const vm_vector& point) {
    if (!search.offer(HIT_WALL, point, vm_vec_dist(point, query_.p0)))
        return;
    struck_.sidenum = sidenum;
    struck_.side_segnum = search.segnum;
    struck_.normal = side_of(search.segnum, sidenum).normals[facenum];
    // If the centre at the moment of contact lies in this segment, the end segment is known.
    // Otherwise the segment is only remembered, as a candidate for later.
    if (get_seg_masks(point, search.segnum, search.rad).center_mask == 0)
        search.nearest.segnum = search.segnum;
    else
        wall_seg_outside_ = search.segnum;
}

void Cast::continue_into(segment_search& search, int child) {
    // The deeper search starts with no nearest distance of its own, so it may record a hit that is
    // farther than ours. If an object was struck here at 10.0 and the neighbour reports a wall at
    // 14.0, the offer is refused and this copy brings the object back.
    const struck before = struck_;
    SegmentPath path;
    const cast_end end = fvi_cast_segment(child, search.rad, search.segnum, path);
    if (end.type == HIT_NONE) {
        // A neighbour that the sphere only brushed ends nowhere; what an earlier one found stands.
        if (end.segnum != -1) {
            // The path is replaced together with the segment, so that both come from the same
            // neighbour.
            search.free_end_segnum = end.segnum;
            search.free_path.clear();
            search.free_path.append(path);
        }
    } else if (search.offer(end.type, end.point, vm_vec_dist(end.point, query_.p0))) {
        if (end.segnum != -1)
            search.nearest.segnum = end.segnum;
        search.path.append(path);
    } else {
        struck_ = before;
    }
}

// Only the faces that the sphere pokes through at the end of its move can be in its way.
void Cast::test_faces(segment_search& search, unsigned end_mask, int entry_segnum) {
    const int segnum = search.segnum;
    // Faces that the sphere already pokes through at the start need a different test from those it
    // reaches on the way.
    const unsigned start_mask = get_seg_masks(query_.p0, segnum, search.rad).face_mask;
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++) {
        const int child = Segments[segnum].children[sidenum];
        // The side that leads back to where the walk came from is left out, or the sphere would be
        // stopped by the opening it has just passed.
        for (int facenum = 0; facenum < 2 && child != entry_segnum; facenum++) {
            if (!has_face(end_mask, sidenum, facenum))
                continue;
            const auto test = has_face(start_mask, sidenum, facenum) ? special_check_line_to_face
                                                                     : check_line_to_face;
            const face_hit hit = test(query_.p0, query_.p1, segnum, sidenum, facenum, search.rad);
            if (hit.kind == IT_NONE)
                continue;
            // A solid face ends the line here, an open one leads on. An open face to a segment
            // already visited does neither, which keeps the walk from going round in circles.
            if (!side_lets_through(segnum, sidenum, facenum, hit.point)) {
                stop_at_wall(search, sidenum, facenum, hit.point);
            } else if (!visited_.contains(child)) {
                // With the list full the remaining faces are not tested, and the nearest hit so
                // far stands.
                if (!visited_.add(child))
                    return;
                continue_into(search, child);
            }
        }
    }
}

// Searches one segment and, through test_faces and continue_into, those beyond it. Objects come
// first, so that walls and neighbours only count when they are nearer. The path is cleared on
// entry and always begins with this segment.
cast_end Cast::fvi_cast_segment(int segnum, fix rad, int entry_segnum, SegmentPath& path) {
    const bool nested = std::exchange(started_, true);
    path.clear();
    path.append(segnum);

    segment_search search(segnum, rad, path);
    if (wants(FVI_OBJECTS))
        test_objects(search);
    // Comes after the objects, which are still met with the full radius. From here on such a
    // caster is a mere point to the walls.
    if (caster_ && !collision_table[caster_->type][OBJ_WALL])
        search.rad = 0;

    const seg_masks end_masks = get_seg_masks(query_.p1, segnum, search.rad);
    if (end_masks.center_mask == 0)
        search.free_end_segnum = segnum;
    // No bit set means that the sphere ends wholly inside this segment, so there is no face to
    // cross.
    if (end_masks.face_mask != 0)
        test_faces(search, end_masks.face_mask, entry_segnum);

    if (search.nearest.type != HIT_NONE) {
        // Falls back on the segment whose wall was hit from outside, then on the one that holds
        // p1. It may still be -1, which find_end_segment deals with.
        if (search.nearest.segnum == -1)
            search.nearest.segnum =
                wall_seg_outside_ != -1 ? wall_seg_outside_ : search.free_end_segnum;
        return search.nearest;
    }
    // Without a hit the path goes on to the segment that holds p1. A nested search that does not
    // lead there hands back an empty path, while the first one keeps its starting segment.
    if (search.free_end_segnum != -1)
        path.append(search.free_path);
    else if (nested)
        path.clear();
    return {HIT_NONE, query_.p1, search.free_end_segnum};
}

// A sphere can stop with its centre in another segment than the wall it touches, or in none. The
// last resort is where a point would have stopped.
void Cast::find_end_segment(cast_end& end, SegmentPath& path) {
    // Tries the cheap answers first: the segment already named, then a search from the start, then
    // the segment of the wall that was hit, if the point really lies in it.
    if (!segment_holds(end.segnum, end.point))
        end.segnum = find_point_segment(end.point, query_.startseg);
    if (end.segnum == -1 && end.type == HIT_WALL && segment_holds(wall_seg_outside_, end.point))
        end.segnum = wall_seg_outside_;
    if (end.segnum != -1)
        return;
    // A cast of radius 0 from the start. If it ends in a known segment, its point and segment are
    // taken over but the type of the first hit stays. The path is rewritten in either case.
    const cast_end thin = fvi_cast_segment(query_.startseg, 0, CHILD_OUTSIDE, path);
    if (thin.segnum != -1)
        end = {end.type, thin.point, thin.segnum};
}

void Cast::run(fvi_info& info) {
    // Coming "from outside" leaves the start segment's opening to the outside unblocked.
    visited_.add(query_.startseg);
    SegmentPath path;
    cast_end end = fvi_cast_segment(query_.startseg, query_.rad, CHILD_OUTSIDE, path);
    find_end_segment(end, path);

    info.hit_type = end.type;
    info.hit_pnt = end.point;
    info.hit_seg = end.segnum;
    // struck_ can hold an object as well as a side, when a wall turned out nearer than an object
    // found earlier. hit_type tells which of these fields count.
    info.hit_side = struck_.sidenum;
    info.hit_side_seg = struck_.side_segnum;
    info.hit_object = struck_.objnum;
    info.hit_wallnorm = struck_.normal;

    // Without the flag the list is just the starting segment, whatever the walk passed through.
    if (!wants(FVI_SEGMENT_LIST)) {
        info.seglist[0] = query_.startseg;
        info.n_segs = 1;
        return;
    }
    // Cuts off what lies beyond the hit, or adds the end segment when the walk did not list it.
    if (end.segnum != -1)
        path.end_at(end.segnum);
    std::ranges::copy(path.segments(), info.seglist.begin());
    info.n_segs = static_cast<int>(path.segments().size());
}

// Spreads from segment to segment through the faces that the sphere touches, until one has no
// neighbour behind it. Only such sides count as wall: a closed door between two segments is passed
// over. When the list of visited segments is full, the answer is false.
bool sphere_reaches_wall(const vm_vector& center, int segnum, fix rad, VisitedSegments& visited) {
    if (!visited.add(segnum))
        return false;
    const unsigned face_mask = get_seg_masks(center, segnum, rad).face_mask;
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++) {
        const int child = Segments[segnum].children[sidenum];
        for (int facenum = 0; facenum < 2; facenum++) {
            // The mask is a quick first choice; the edge test then confirms that the sphere really
            // touches the face.
            if (!has_face(face_mask, sidenum, facenum) || visited.contains(child) ||
                face_sphere_edge_test(center, face_of(segnum, sidenum, facenum), rad) == IT_NONE)
                continue;
            if (child < 0 || sphere_reaches_wall(center, child, rad, visited))
                return true;
        }
    }
    return false;
}

}  // namespace

fvi_info fvi_cast(const fvi_query& query) {
    // A start point outside its segment is reported and not searched: the given point and segment
    // come back with an empty segment list, so check for HIT_BAD_P0 before using the object or
    // side.
    if (!segment_holds(query.startseg, query.p0))
        return {.hit_type = HIT_BAD_P0,
                .hit_pnt = query.p0,
                .hit_seg = query.startseg,
                .hit_side = 0,
                .hit_side_seg = -1,
                .hit_object = 0,
                .hit_wallnorm = {},
                .n_segs = 0,
                .seglist = {}};
    // Filled in by run. Only the first n_segs entries of seglist are written.
    fvi_info info;
    Cast(query).run(info);
    return info;
}

bool sphere_intersects_wall(const vm_vector& center, int segnum, fix rad) {
    if (segnum == -1)
        fatal_error("segnum == -1 in sphere_intersects_wall()");
    VisitedSegments visited;
    return sphere_reaches_wall(center, segnum, rad, visited);
}

bool object_intersects_wall(const object& obj) {
    return sphere_intersects_wall(obj.pos, obj.segnum, obj.size);
}
