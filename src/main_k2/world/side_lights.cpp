/*
 * Switches single wall lights off and on by subtracting or adding their share of the stored light.
 * switch_light flips the side's bit in Side_light_off_bits and then changes both the corner
 * lights, from the Delta_lights table, and the static light of nearby segments, which is worked
 * out on the spot. The bits keep a light from being counted twice. side_lights_reapply uses them
 * after loading to repeat the subtraction without touching the marks.
 */
#include "world/side_lights.h"

#include <algorithm>
#include <bitset>
#include <span>

#include "data/tables.h"
#include "render/lighting.h"
#include "world/geometry.h"
#include "world/wall.h"

namespace {

constexpr int LIGHT_ON = 1;
constexpr int LIGHT_OFF = -1;

constexpr fix DELTA_LIGHT_STEP = 2048;
constexpr int SPREAD_DEPTH = 2;
constexpr fix SPREAD_DISTANCE = 80.0_fix;
constexpr fix SPREAD_GAIN = 16.0_fix;
constexpr fix LARGEST_CHANGE = F1_0 - 1;

using segment_set = std::bitset<MAX_SEGMENTS>;

void add_light(fix& light, fix change) {
    // Light stops at zero: 1000 less 2048 leaves 0.
    light = std::max(light + change, 0);
}

void change_corner_lights(int segnum, int sidenum, int sign) {
    for (const delta_light_index& run :
         std::span(Delta_light_indices).first(Num_delta_light_indices)) {
        // The search goes on after a match, so a side with several runs gets all of them.
        if (run.segnum != segnum || run.sidenum != sidenum)
            continue;
        for (int i = 0; i < run.count; i++) {
            const delta_light& delta = Delta_lights[run.index + i];
            side& lit = side_of(delta.segnum, delta.sidenum);
            for (int corner = 0; corner < CORNERS_PER_SIDE; corner++)
                add_light(lit.uvls[corner].l, sign * delta.vert_light[corner] * DELTA_LIGHT_STEP);
        }
    }
}

void side_light_spread(int segnum, const vm_vector& source, fix amount, int depth,
                       segment_set& reached) {
    // The mark guards only the light, so that no segment is changed twice. The walk goes on from a
    // marked segment, because it may first have been met at the depth limit and now be reached by
    // a shorter way, with neighbours still to visit.
    if (!reached[segnum]) {
        reached[segnum] = true;
        const fix distance = vm_vec_dist_quick(segment_center(segnum), source);
        if (distance <= SPREAD_DISTANCE) {
            // Light falls off with distance: at 32 units half the amount arrives, at 16 all of it.
            // Distances below 1 count as 1, which also prevents a division by zero at the source's
            // own centre.
            const fix change = fix_mul(fix_div(SPREAD_GAIN, std::max(distance, F1_0)), amount);
            add_light(segment_data(segnum).static_light,
                      std::clamp(change, -LARGEST_CHANGE, LARGEST_CHANGE));
        }
    }
    if (depth == SPREAD_DEPTH)
        return;
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++) {
        if (side_passability(segnum, sidenum) & WID_RENDER_PAST)
            side_light_spread(Segments[segnum].children[sidenum], source, amount, depth + 1,
                              reached);
    }
}

void change_segment_lights(int segnum, int sidenum, int sign) {
    if (!(side_passability(segnum, sidenum) & WID_RENDER))
        return;
    const side& lamp = side_of(segnum, sidenum);
    const fix light =
        Tmap_info[lamp.tmap_num].lighting + Tmap_info[lamp.overlay_texture()].lighting;
    if (light == 0)
        return;
    segment_set reached;
    side_light_spread(segnum, segment_center(segnum), sign * light, 0, reached);
}

void side_light_change(int segnum, int sidenum, int sign) {
    change_corner_lights(segnum, sidenum, sign);
    change_segment_lights(segnum, sidenum, sign);
    Light_viewer = nullptr;  // objects follow at once
}

bool is_off(int segnum, int sidenum) {
    return (Side_light_off_bits[segnum] >> sidenum & 1) != 0;
}

bool switch_light(int segnum, int sidenum, int sign) {
    // A light already in the wanted state is left alone; a second subtraction would darken its
    // surroundings again.
    if (is_off(segnum, sidenum) == (sign == LIGHT_OFF))
        return false;
    // The states are known to differ here, so the exclusive or always sets the right value.
    Side_light_off_bits[segnum] ^= static_cast<uint8_t>(1 << sidenum);
    side_light_change(segnum, sidenum, sign);
    return true;
}

}  // namespace

bool side_light_off(int segnum, int sidenum) {
    return switch_light(segnum, sidenum, LIGHT_OFF);
}

bool side_light_on(int segnum, int sidenum) {
    return switch_light(segnum, sidenum, LIGHT_ON);
}

void side_lights_reset() {
    // Clears the marks only; light already taken out of the level is not given back.
    Side_light_off_bits.fill(0);
}

void side_lights_reapply() {
    for (int segnum = 0; segnum <= Highest_segment_index; segnum++) {
        for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++) {
            // Goes round switch_light, which would refuse a light already marked off. The level's
            // light must be as loaded, or it is subtracted a second time.
            if (is_off(segnum, sidenum))
                side_light_change(segnum, sidenum, LIGHT_OFF);
        }
    }
    Light_viewer = nullptr;
}
