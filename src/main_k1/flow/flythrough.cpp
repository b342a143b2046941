/*
 * Flies an object along a chain of segments on straight courses. Each step first moves and turns
 * the object by the velocity and turn rates kept in the `flythrough`, then finds its segment
 * again, and works out a new course only on the first step or when the segment has changed.
 * Between two borders the ship therefore moves straight and turns evenly. The search for the
 * tunnel picks its first side in the same way, then goes straight across each segment until it
 * meets the outside.
 */
#include "flow/flythrough.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "flow/clock.h"
#include "world/geometry.h"

namespace {

// A quarter turn a second, as 0x10000 is a whole turn.
constexpr fix FASTEST_TURN = 0x4000;
// A cosine of 1/256; anything smaller counts as square to the direction of flight.
constexpr fix SIDEWAYS = 256;

// -1 when the two do not touch.
int side_across(int from_segnum, int segnum) {
    const int entry = segment_connecting_side(from_segnum, segnum);
    // The entry is a side of `segnum`, so its opposite is the way straight on through that
    // segment.
    return entry < 0 ? -1 : Side_opposite[entry];
}

// The floor's, whose normal points up.
const vm_vector& up_normal(const object& obj) {
    return std::ranges::max_element(
               Segments[obj.segnum].sides, {},
               [&](const side& s) { return vm_vec_dot(s.normals[0], obj.orient.uvec); })
        ->normals[0];
}

void turn_within(flythrough& flight, const vm_angles& wanted, fix time) {
    if (time == 0)
        flight.angles = wanted;
    const auto rate = [=](fix_angle from, fix_angle to) {
        // The 16-bit cast takes the short way round: from 0xF000 to 0x1000 it gives 0x2000, an
        // eighth of a turn forward, not seven eighths back. Spread over half a second that is
        // 0x4000, just at the limit.
        const int64_t turn = int64_t{static_cast<int16_t>(to - from)} * F1_0;
        return time == 0 ? 0
                         : static_cast<fix>(
                               std::clamp<int64_t>(turn / time, -FASTEST_TURN, FASTEST_TURN));
    };
    flight.pitch_rate = rate(flight.angles.pitch, wanted.pitch);
    flight.bank_rate = rate(flight.angles.bank, wanted.bank);
    flight.heading_rate = rate(flight.angles.heading, wanted.heading);
}

void steer_through_segment(flythrough& flight, int from_segnum) {
    const object& obj = *flight.obj;
    const auto& children = Segments[obj.segnum].children;
    int exit_side = flight.first_time ? -1 : side_across(from_segnum, obj.segnum);
    // The way straight across fails on the first step, after a jump between segments that do not
    // touch, or where the tunnel bends at a closed side. The direction of the last move then
    // decides.
    if (exit_side < 0 || children[exit_side] == CHILD_NONE)
        exit_side = endlevel_find_exit_side(obj);
    if (exit_side < 0)
        return;

    const vm_vector destination = side_center(obj.segnum, exit_side);
    vm_vector course = destination - obj.pos;
    const fix distance = vm_vec_normalize(course);
    flight.velocity = vm_vec_copy_scale(course, flight.speed);

    const int next = children[exit_side];
    // The nose follows the line from centre to centre, while the velocity aims from the ship's own
    // position at the opening. Outside there is no next segment, so the opening stands in for its
    // centre.
    const vm_vector heading =
        (next >= 0 ? segment_center(next) : destination) - segment_center(obj.segnum);
    // The turn is timed to end as the ship reaches the opening, unless the limit on the rate makes
    // it lag.
    turn_within(flight, vm_matrix_to_angles(vm_vector_to_matrix(heading, up_normal(obj))),
                fix_div_guarded(distance, flight.speed));
}

void fly_on(flythrough& flight) {
    const auto advance = [](fix_angle& angle, fix rate) {
        angle = static_cast<fix_angle>(angle + fix_mul(rate, FrameTime));
    };
    vm_vec_scale_add_to(flight.obj->pos, flight.velocity, FrameTime);
    advance(flight.angles.pitch, flight.pitch_rate);
    advance(flight.angles.bank, flight.bank_rate);
    advance(flight.angles.heading, flight.heading_rate);
    flight.obj->orient = vm_angles_to_matrix(flight.angles);
}

}  // namespace

int endlevel_find_exit_side(const object& obj) {
    const vm_vector direction = vm_vec_copy_normalize(obj.pos - obj.last_pos);
    const vm_vector centre = segment_center(obj.segnum);
    int best = -1;
    fix best_dot = -2.0_fix;
    // Only a greater dot replaces the best, so among equals the highest side number wins. The
    // start of -2 is below any cosine, so even an open side straight behind beats none.
    for (int sidenum = SIDES_PER_SEGMENT - 1; sidenum >= 0; --sidenum) {
        if (Segments[obj.segnum].children[sidenum] == CHILD_NONE)
            continue;
        fix dot =
            vm_vec_dot(direction, vm_vec_copy_normalize(side_center(obj.segnum, sidenum) - centre));
        if (std::abs(dot) < SIDEWAYS)
            dot = 0;
        if (dot > best_dot) {
            best = sidenum;
            best_dot = dot;
        }
    }
    return best;
}

std::vector<int> endlevel_tunnel_ahead(const object& obj) {
    std::vector<int> tunnel{obj.segnum};
    int sidenum = endlevel_find_exit_side(obj);
    while (sidenum >= 0 && std::ssize(tunnel) <= Highest_segment_index + 1) {  // or it is a ring
        const int next = Segments[tunnel.back()].children[sidenum];
        if (next == CHILD_OUTSIDE)
            return tunnel;
        if (next < 0)
            break;
        sidenum = side_across(tunnel.back(), next);
        tunnel.push_back(next);
    }
    return {};
}

bool endlevel_flythrough_step(flythrough& flight) {
    object& obj = *flight.obj;
    // Kept before the move, since the refresh may change `obj.segnum`, and the entry side is found
    // from the segment just left.
    const int from_segnum = obj.segnum;
    if (flight.first_time)
        flight.angles = vm_matrix_to_angles(obj.orient);
    // On the first step velocity and rates are normally still zero, so this moves nothing until a
    // course has been set below.
    fly_on(flight);
    const bool inside = object_refresh_segment(obj);
    if (flight.first_time || obj.segnum != from_segnum)
        steer_through_segment(flight, from_segnum);
    flight.first_time = false;
    return inside;
}
