/*
 * Finds both faces of an opening and applies animation frames, sounds and the release of stuck
 * objects to them. A pair is a short-lived view: it holds pointers into the wall table and owns
 * nothing.
 */
#include "world/wall_pair.h"

#include "sound/digi.h"
#include "world/geometry.h"
#include "world/path_distance.h"
#include "world/stuck_objects.h"
#include "world/world_rules.h"

wall_pair wall_pair_at(int segnum, int sidenum) {
    wall* front = wall_of(segnum, sidenum);
    const int child = Segments[segnum].children[sidenum];
    // A negative child is no neighbour, and a neighbour that doesn't link back gives a negative
    // side. Both end up as a pair without a back.
    const int far_side = child < 0 ? -1 : segment_connecting_side(segnum, child);
    if (far_side < 0)
        return {segnum, sidenum, segnum, sidenum, front, nullptr};
    return {segnum, sidenum, child, far_side, front, wall_of(child, far_side)};
}

wall_pair wall_pair_of(int wall_num) {
    return wall_pair_at(Walls[wall_num].segnum, Walls[wall_num].sidenum);
}

// Levels supply clip_num, so it is checked before it is used as an index.
const wall_clip* wall_pair::clip() const {
    if (!front || !index_in_range(front->clip_num, MAX_WALL_ANIMS))
        return nullptr;
    const wall_clip& anim = Wall_anims[front->clip_num];
    return anim.num_frames > 0 ? &anim : nullptr;
}

void wall_pair::show_frame(int frame) const {
    if (clip())
        wall_set_texture(segnum, sidenum, far_segnum, far_sidenum, front->clip_num, frame);
}

void wall_pair::show_last_frame() const {
    // clip() promises at least one frame, so the index can't be negative; five frames give 4.
    if (const wall_clip* anim = clip())
        show_frame(anim->num_frames - 1);
}

void wall_pair::release_stuck_objects() const {
    for_both([](const wall& w) { stuck_objects_remove_for_wall(wall_number(&w)); });
    if constexpr (PATH_DISTANCES_ARE_CACHED)
        path_distance_cache_flush();  // the wall is giving way
}

// A negative number means no sound.
void wall_pair::play_sound(int sound) const {
    if (sound >= 0)
        digi_attach_to_position(sound, segnum, sidenum, side_center(segnum, sidenum), false, F1_0);
}
