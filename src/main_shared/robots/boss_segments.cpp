// The segments around a boss: where its robots appear, and where it can teleport to.

#include <algorithm>
#include <array>
#include <bitset>

#include "robots/boss.h"
#include "robots/robot_kinds.h"
#include "robots/robots_rules.h"
#include "world/fvi.h"
#include "world/geometry.h"
#include "world/wall.h"

namespace {

const object* last_boss() {
    const std::span<const object> objects = object_slots();
    // Searches from the end, so with several bosses the one in the highest slot is used.
    const auto boss = std::find_if(objects.rbegin(), objects.rend(), robot_is_boss);
    return boss == objects.rend() ? nullptr : &*boss;
}

// At the centre, or halfway from there to a corner.
bool boss_fits_in(const object& boss, int segnum) {
    const fix radius = fix_mul(boss.size, BOSS_FIT_SCALE);
    const vm_vector center = segment_center(segnum);
    const auto fits_at = [&](const vm_vector& pos) {
        return !sphere_intersects_wall(pos, segnum, radius);
    };
    return fits_at(center) || std::ranges::any_of(Segments[segnum].verts, [&](int vertex) {
               return fits_at(vm_vec_avg(Mine_vertices[vertex], center));
           });
}

}  // namespace

// Searches breadth first from the boss's segment, which is why the list comes out ordered by the
// number of segments crossed. Without a boss it gives 0 and leaves the list untouched.
int boss_build_segment_lists(boss_segment_list& list, bool size_check, int walls_to_cross) {
    const object* boss = last_boss();
    if (!boss)
        return 0;

    std::array<int16_t, 256> queue;  // a ring: the indexes wrap by themselves
    uint8_t head = 0;
    uint8_t tail = 0;
    std::bitset<MAX_SEGMENTS> visited;
    int count = 0;
    // The boss's own segment is listed without the size check, since it is there already.
    list[count++] = queue[tail++] = boss->segnum;
    visited[boss->segnum] = true;

    while (head != tail) {
        const int segnum = queue[head++];
        for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++) {
            const int16_t child = Segments[segnum].children[sidenum];
            if (child < 0)
                continue;
            const bool open = walls_to_cross > 0 || (side_passability(segnum, sidenum) & WID_FLY);
            // Each side with a segment beyond it uses up one crossing, even if it was open anyway
            // or leads somewhere already visited.
            walls_to_cross = std::max(walls_to_cross - 1, 0);
            if (!open || visited[child])
                continue;
            visited[child] = true;
            // Queued before the size check, so the search goes on through a segment that is too
            // small to be listed itself.
            queue[tail++] = child;
            if (!size_check || boss_fits_in(*boss, child))
                list[count++] = child;
            // Checked after each possible addition, so the next one cannot write past the end of
            // the list.
            if (count == MAX_BOSS_SEGMENTS)
                return count;
        }
    }
    return count;
}
