// One frame's move: casts along the velocity until the frame's time is used up.
#include <algorithm>

#include "flow/clock.h"
#include "flow/levels.h"
#include "misc/error.h"
#include "robots/ai.h"
#include "world/collide.h"
#include "world/geometry.h"
#include "world/physics.h"
#include "world/stuck_objects.h"
#include "world/wall.h"
#include "world/wall_hits.h"
#include "world/world_rules.h"

namespace {

constexpr int MAX_TRIES = 3;
constexpr int MAX_PLAYER_TRIES = 8;

struct place {
    vm_vector pos;
    int segnum;
};

place place_of(const object& obj) {
    return {obj.pos, obj.segnum};
}

// Relinks only when the segment changes, so a move within one segment costs just the assignment.
void put_at(object& obj, const place& where) {
    obj.pos = where.pos;
    if (obj.segnum != where.segnum)
        object_move_to_segment(object_number(obj), where.segnum);
}

bool is_inside_its_segment(const object& obj) {
    return get_seg_masks(obj.pos, obj.segnum, 0).center_mask == 0;
}

int cast_flags_for(const object& obj) {
    if (obj.type == OBJ_WEAPON)
        return FVI_OBJECTS | FVI_PIXEL_TEST;
    return obj.type == OBJ_PLAYER ? FVI_OBJECTS | FVI_SEGMENT_LIST : FVI_OBJECTS;
}

void note_segments_passed(const fvi_info& hit) {
    int& count = Player_move_segment_count;
    // A cast starts in the segment where the last one ended. Stepping back one entry lets it be
    // overwritten, so 3, 7 followed by 7, 9 is noted as 3, 7, 9.
    if (count > 0 && hit.n_segs > 0 && Player_move_segments[count - 1] == hit.seglist[0])
        count--;
    for (int i = 0; i < hit.n_segs && count < MAX_FVI_SEGS - 1; i++)
        Player_move_segments[count++] = hit.seglist[i];
}

// The state of one object's move during one frame. Each round of run() casts along the velocity
// for the time left, places the object at the hit, charges the time used and lets the collision
// decide whether to go on. It holds references to the object, which must not be used once
// left_level() is true.
class Move {
public:
    explicit Move(object& obj) : obj_(obj), phys_(obj.mtype.phys_info) {}

    // False when the object has ended up outside its segment.
    bool run();

    int tries() const { return tries_; }

    // Its velocity is what a wall made it, not what the distance covered would give.
    bool stuck_or_bounced() const { return stuck_or_bounced_; }

    // A shot has set off an exit, and the object's slot belongs to the next level.
    bool left_level() const { return level_.left(); }

private:
    fvi_info cast(const vm_vector& step);
    fix spend_time(const fvi_info& hit, const place& from, const vm_vector& step);

    // Each tells whether the move goes on.
    bool meet_wall(const fvi_info& hit, const vm_vector& moved, fix moved_time);
    bool meet_object(object& other);

    object& obj_;
    phys_info& phys_;
    const LevelWatch level_;
    fix time_left_ = FrameTime;
    int tries_ = 0;
    bool stuck_or_bounced_ = false;

    // Mines cost no try, so one move can pass through every object there is.
    std::array<int, MAX_OBJECTS + 1> passed_objects_;
    int num_passed_ = 0;
};

// Objects already passed are left out of the cast, else the same one would be hit again every
// round.
fvi_info Move::cast(const vm_vector& step) {
    const fvi_info hit = fvi_cast({.p0 = obj_.pos,
                                   .p1 = obj_.pos + step,
                                   .startseg = obj_.segnum,
                                   .rad = obj_.size,
                                   .thisobjnum = object_number(obj_),
                                   .ignore_obj_list = std::span(passed_objects_).first(num_passed_),
                                   .flags = cast_flags_for(obj_)});
    // Takes back the try that run() has just counted. The loop still ends, because a mine either
    // stops the move or joins the passed objects.
    if (hit.hit_type == HIT_OBJECT && is_player_mine(Objects[hit.hit_object]))
        tries_--;
    if (obj_.type == OBJ_PLAYER)
        note_segments_passed(hit);
    return hit;
}

// Gives the time that the step took. A sphere that starts inside a wall is reported as hitting it
// some way back; it stays where it was instead.
fix Move::spend_time(const fvi_info& hit, const place& from, const vm_vector& step) {
    const Direction moved = vm_vec_direction(obj_.pos, from.pos);
    // A negative product means that the hit point lies behind the start, against the direction of
    // the step.
    if (hit.hit_type == HIT_WALL && vm_vec_dot(moved.unit, step) < 0) {
        put_at(obj_, from);
        return 0;
    }
    const fix attempted = vm_vec_mag(step);
    // With 0.5 seconds left, a step of 10 units that is stopped after 4 leaves 0.5 * 6 / 10 = 0.3
    // seconds, and 0.2 are spent.
    const fix remaining = fix_muldiv_guarded(time_left_, attempted - moved.distance, attempted);
    // Happens when the distance covered comes out longer than the step. No time is charged then,
    // and the limit on tries is what ends such rounds.
    if (remaining < 0 || remaining > time_left_)
        return 0;
    const fix spent = time_left_ - remaining;
    time_left_ = remaining;
    return spent;
}

bool Move::meet_wall(const fvi_info& hit, const vm_vector& moved, fix moved_time) {
    // The speed straight into the wall, leaving out any sliding along it. Moving 4 units nearer in
    // 0.2 seconds gives 20. With no time spent there is no speed to measure, and the contact is
    // treated as a touch.
    const fix hit_speed =
        moved_time > 0 ? -fix_div(vm_vec_dot(moved, hit.hit_wallnorm), moved_time) : 0;
    if (hit_speed > 0)
        collide_object_wall(obj_, hit_speed, hit.hit_side_seg, hit.hit_side, hit.hit_pnt);
    else
        collide_player_wall(obj_, hit.hit_side_seg, hit.hit_side, hit.hit_pnt);
    // The level is asked about first, because after an exit the flags read here would be those of
    // another object.
    if (left_level() || (obj_.flags & OF_DEAD))
        return false;

    const bool force_field = side_is_force_field(hit.hit_side_seg, hit.hit_side);
    if ((phys_.flags & PF_STICK) && !force_field) {
        stuck_object_add(obj_, hit.hit_side_seg, hit.hit_side);
        phys_.velocity = {};
        // Keeps physics_move_object from replacing the zero velocity with one worked out from the
        // distance covered.
        stuck_or_bounced_ = true;
        return false;
    }
    // The compound assignment calls physics_deflect at every wall and remembers a true answer from
    // an earlier one.
    stuck_or_bounced_ |= physics_deflect(obj_, hit.hit_wallnorm, force_field);
    return true;
}

bool Move::meet_object(object& other) {
    // The point divides the line between the centres by their sizes. If the other object has size
    // 3 and this one size 1, it lies three quarters of the way from the other's centre.
    const fix share = fix_div_guarded(other.size, other.size + obj_.size);
    const vm_vector point = vm_vec_scale_add(other.pos, obj_.pos - other.pos, share);
    const vm_vector velocity_before = phys_.velocity;
    collide_two_objects(obj_, other, point);
    // A collision that changed the velocity ends the move, unless the object is persistent. One
    // that left it alone lets the object pass on through.
    if ((obj_.flags & OF_DEAD) ||
        (!(phys_.flags & PF_PERSISTENT) && phys_.velocity != velocity_before))
        return false;
    passed_objects_[num_passed_++] = object_number(other);
    return true;
}

bool Move::run() {
    const int max_tries = obj_.type == OBJ_PLAYER ? MAX_PLAYER_TRIES : MAX_TRIES;
    for (bool going = true; going;) {
        const vm_vector step = vm_vec_copy_scale(phys_.velocity, time_left_);
        // No time left also makes a zero step, which is the usual way out after a wall. The try is
        // counted only for a real step, so tries() stays 0 for an object that had none to make.
        if (step == vm_vector{} || ++tries_ > max_tries)
            break;
        const fvi_info hit = cast(step);
        // The cast found no segment for the end point, so the object stays where it is; a weapon
        // is given up.
        if (hit.hit_seg == -1) {
            if (obj_.type == OBJ_WEAPON)
                obj_.flags |= OF_DEAD;
            break;
        }

        const place from = place_of(obj_);
        // The object is moved before the time is reckoned, since spend_time compares its new place
        // with the old one and may put it back.
        put_at(obj_, {hit.hit_pnt, hit.hit_seg});
        if (!is_inside_its_segment(obj_))
            return false;
        const fix moved_time = spend_time(hit, from, step);

        if (hit.hit_type == HIT_WALL)
            going = meet_wall(hit, obj_.pos - from.pos, moved_time);
        else
            going = hit.hit_type == HIT_OBJECT && meet_object(Objects[hit.hit_object]);
    }
    return true;
}

// A ship that thrusts without moving is wedged in a corner. The reactor fills its segment's centre.
void nudge_out_of_corner(object& ship) {
    const bool away =
        SHIP_IS_NUDGED_AWAY_FROM_REACTOR && segment_data(ship.segnum).special == SEGMENT_IS_REACTOR;
    const vm_vector to_centre = vm_vec_direction_quick(segment_center(ship.segnum), ship.pos).unit;
    // A fifth of the ship's size per frame. Going away from the centre can lead out of the
    // segment, hence the refresh in that case.
    vm_vec_scale_add_to(ship.pos, away ? -to_centre : to_centre, ship.size / 5);
    if (away)
        object_refresh_segment(ship);
}

void take_velocity_from_move(object& obj, const vm_vector& start) {
    phys_info& phys = obj.mtype.phys_info;
    // Using the distance really covered makes a ship lose the speed that a wall took from it.
    // Ending 2 units away after 0.05 seconds gives 40, whatever the velocity was before.
    phys.velocity = vm_vec_copy_scale(obj.pos - start, fix_div_guarded(F1_0, FrameTime));
    if (&obj == ConsoleObject && phys.velocity == vm_vector{} && phys.thrust != vm_vector{})
        nudge_out_of_corner(obj);
}

// A ship that has slipped through a closed side is put back in front of it.
void undo_forbidden_crossing(object& ship, const place& start) {
    if (start.segnum == -1)
        fatal_error("orig_segnum == -1 in physics");
    const int sidenum = segment_connecting_side(ship.segnum, start.segnum);
    // Without a shared side the two segments are not neighbours and no single side can be blamed,
    // so the ship is left where it is.
    if (sidenum == -1 || (side_passability(start.segnum, sidenum) & WID_FLY))
        return;
    const auto v = side_face_vertices(start.segnum, sidenum).entries;
    const vm_vector normal = side_of(start.segnum, sidenum).normals[0];
    const fix distance =
        vm_dist_to_plane(start.pos, normal, Mine_vertices[std::min({v[0], v[1], v[2], v[3]})]);
    // Leaves the centre one ship's size from the plane, whatever the start. From a distance of 3
    // with size 5 the ship moves 2 along the normal; from 8 it moves -3.
    ship.pos = vm_vec_scale_add(start.pos, normal, ship.size - distance);
    object_refresh_segment(ship);
}

// Tries the gentlest remedy first: the present segment, then a search for the right one, then a
// player's last position, and finally the segment's centre.
void keep_inside_mine(object& obj) {
    if (is_inside_its_segment(obj) || object_refresh_segment(obj))
        return;
    const int last_segnum =
        obj.type == OBJ_PLAYER ? find_point_segment(obj.last_pos, obj.segnum) : -1;
    if (last_segnum != -1) {
        put_at(obj, {obj.last_pos, last_segnum});
        return;
    }
    obj.pos = segment_center(obj.segnum);
    // The number is added in raw fixed-point units, so object 10 shifts by only 10/65536 of a
    // unit.
    obj.pos.x += object_number(obj);  // no two objects on the very same spot
    if (obj.type == OBJ_WEAPON)
        obj.flags |= OF_DEAD;
}

}  // namespace

void physics_move_object(object& obj) {
    physics_rotate_object(obj);
    phys_info& phys = obj.mtype.phys_info;
    if (phys.velocity == vm_vector{} && phys.thrust == vm_vector{})
        return;

    // The casts append to this list, so it has to be emptied before the first of them.
    Player_move_segment_count = 0;
    Fvi_plain_face_test = obj.type != OBJ_PLAYER;
    const place start = place_of(obj);
    physics_apply_drag(phys, phys.velocity, phys.thrust, phys.drag);

    Move move(obj);
    const bool inside = move.run();
    // Nothing below may touch the object after this, not even keep_inside_mine.
    if (move.left_level())
        return;
    if (inside) {
        if (obj.control_type == CT_AI && move.tries() > 0)
            ai_local(obj).retries = move.tries() - 1;
        if (!move.stuck_or_bounced())
            take_velocity_from_move(obj, start.pos);
        if (phys.flags & PF_LEVELLING)
            physics_level_ship(obj);
        // Compared with the place before the move, so a ship that stayed in its segment needs no
        // check.
        if (obj.type == OBJ_PLAYER && obj.segnum != start.segnum && !object_ignores_walls(obj))
            undo_forbidden_crossing(obj, start);
    }
    // Also reached when run() gave up outside the segment, in which case the steps above were
    // skipped.
    keep_inside_mine(obj);
}
