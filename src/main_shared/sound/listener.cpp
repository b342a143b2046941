/*
 * Turns a sound's place in the mine into the volume and pan that a listener hears. A cheap test of
 * the straight distance comes before the search for a way through the segments, and a sound that
 * fails either is silent.
 */
#include "sound/listener.h"

#include <algorithm>

#include "sound/digi.h"
#include "sound/sound_rules.h"
#include "world/path_distance.h"

namespace {

constexpr int TYPICAL_SEGMENT_LENGTH = 20;

fix pan_towards(const vm_matrix& listener, const vm_vector& direction) {
    const fix_angle from_right =
        vm_vec_angle_between_normalized(listener.rvec, direction, listener.uvec);
    // The cosine goes from 1 at the right to -1 at the left and is moved to 1.0..0, so straight
    // ahead gives 0.5.
    const fix rightness = fix_sincos(from_right).cos;
    return ((Digi_stereo_reverse ? -rightness : rightness) + F1_0) / 2;
}

}  // namespace

heard_sound digi_volume_pan_from_listener(const object& listener, const vm_vector& pos, int segnum,
                                          fix max_volume, fix max_distance) {
    const fix earshot = max_distance * 5 / 4;
    const auto [direction, distance] = vm_vec_direction_quick(pos, listener.pos);
    if (distance >= earshot || earshot <= 0)
        return {};

    const int max_depth = std::max(1, fix_to_int(earshot / TYPICAL_SEGMENT_LENGTH));
    const fix way = segment_path_distance(listener.pos, listener.segnum, pos, segnum, max_depth,
                                          SOUND_PASSABILITY);
    if (way < 0)
        return {};

    // The loss does not depend on max_volume: with an earshot of 320, a way of 80 takes off 0.25,
    // so 1.0 becomes 0.75 and 0.5 becomes 0.25.
    const fix volume = max_volume - fix_div(way, earshot);
    if (volume <= 0)
        return {};
    return {volume, pan_towards(listener.orient, direction)};
}

heard_sound sound_heard_by_viewer(const vm_vector& pos, int segnum, fix max_volume,
                                  fix max_distance) {
    if (!Viewer_object || !segment_exists(Viewer_object->segnum) || !segment_exists(segnum))
        return {};
    return digi_volume_pan_from_listener(*Viewer_object, pos, segnum, max_volume, max_distance);
}
