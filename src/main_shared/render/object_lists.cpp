/*
 * Shares the objects of the visible segments out among the entries of Visible_segment_list and
 * puts those of each entry in drawing order. render_collect_objects chains them with append, then
 * sort_list turns each chain into a run of Drawing_order, which objects_drawn_with hands out. The
 * segment search must have run first, as its list and positions are read here. The working arrays
 * are shared, so each collection overwrites the last one.
 */
#include "render/object_lists.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "misc/merge_sort.h"
#include "render/portals.h"
#include "render/render_rules.h"
#include "world/wall.h"

namespace {

// Every entry has room for this many objects. Room for as many again comes from a common reserve.
constexpr int OBJECTS_PER_CHUNK = 4;
constexpr int OVERFLOW_CHUNKS = 50;

// A chain through Next_listed while the objects are collected, then a run of Drawing_order.
struct object_list {
    // While collecting, first is an object number; after sort_list it is an index into
    // Drawing_order.
    int16_t first, last, count;
};

std::array<object_list, MAX_VISIBLE_SEGMENTS> Segment_object_lists;
std::array<int16_t, MAX_OBJECTS> Next_listed;
std::array<int16_t, MAX_OBJECTS> Drawing_order;

struct object_sort_entry {
    int objnum;
    fix distance;

    const object& obj() const { return Objects[objnum]; }
};

std::array<object_sort_entry, MAX_SORTED_OBJECTS> Object_sort_list;
std::array<object_sort_entry, MAX_SORTED_OBJECTS> Sort_scratch;

void append(object_list& list, int16_t objnum, int& chunks_left) {
    // The fifth object of an entry takes a chunk from the reserve, and so does the ninth. Once the
    // reserve is empty, such an object is left out of this frame.
    if (list.count > 0 && list.count % OBJECTS_PER_CHUNK == 0) {
        if (chunks_left == 0)
            return;
        chunks_left--;
    }
    (list.count == 0 ? list.first : Next_listed[list.last]) = objnum;
    list.last = objnum;
    list.count++;
}

bool is_shot_or_fireball(const object& obj) {
    return obj.type == OBJ_WEAPON || obj.type == OBJ_FIREBALL;
}

bool covers_what_it_overlaps(const object& obj) {
    return obj.type == OBJ_WEAPON ||
           (obj.type == OBJ_FIREBALL && obj.id != FIREBALL_KEPT_IN_DEPTH_ORDER);
}

// Nearest first. Overlapping objects make this no strict order, which std::sort would not survive,
// and on which each C library's qsort orders the objects its own way.
int render_compare_objects(const object_sort_entry& a, const object_sort_entry& b) {
    const fix difference = a.distance - b.distance;
    // Objects farther apart in depth than their sizes together go by distance alone.
    if (std::abs(difference) >= a.obj().size + b.obj().size)
        return difference;
    // A shot at distance 23 with size 1 overlaps a robot at 20 with size 5, since 3 is less than
    // 6. The shot then counts as the nearer one and is drawn later, over the robot.
    if (covers_what_it_overlaps(a.obj()))
        return is_shot_or_fireball(b.obj()) ? difference : -1;
    return covers_what_it_overlaps(b.obj()) ? 1 : difference;
}

void displace_an_effect(const object_sort_entry& newcomer) {
    // This searches the whole array, so it may be called only when every place is taken. If no
    // effect is held, the newcomer is dropped.
    const auto effect = std::ranges::find_if(Object_sort_list, [](const object_sort_entry& held) {
        return held.obj().type == OBJ_DEBRIS || held.obj().type == OBJ_FIREBALL;
    });
    if (effect != Object_sort_list.end() &&
        (newcomer.obj().type != effect->obj().type || newcomer.distance < effect->distance))
        *effect = newcomer;
}

// Writes the list's objects into Drawing_order from `start` on, farthest first.
void sort_list(object_list& list, int16_t start) {
    int16_t held = 0;
    // The chain has no end mark, so the count must stop the walk.
    for (int i = 0, objnum = list.first; i < list.count; i++, objnum = Next_listed[objnum]) {
        const object_sort_entry entry{objnum,
                                      vm_vec_dist_quick(Objects[objnum].pos, View_eye_position)};
        if (held < MAX_SORTED_OBJECTS)
            Object_sort_list[held++] = entry;
        else if (CROWDS_DISPLACE_EFFECTS)
            displace_an_effect(entry);
    }
    if (held > 1)
        merge_sort(std::span(Object_sort_list).first(held), std::span(Sort_scratch),
                   render_compare_objects);
    for (int i = 0; i < held; i++)
        Drawing_order[start + i] = static_cast<int16_t>(Object_sort_list[held - 1 - i].objnum);
    // The count shrinks to what was kept, so that the next run starts right behind this one.
    list = {.first = start, .last = 0, .count = held};
}

}  // namespace

int later_entry_through(int segnum, int sidenum, int entry) {
    if (!(side_passability(segnum, sidenum) & WID_FLY))
        return entry;
    const int beyond = Segment_list_position[Segments[segnum].children[sidenum]];
    // Segments are drawn from the last entry down to 0, so a lower entry is drawn later. From
    // entry 7, a neighbour at 3 gives 3, while one at 9 or an unlisted one (-1) gives 7.
    return beyond >= 0 && beyond < entry ? beyond : entry;
}

void render_collect_objects() {
    const auto lists = std::span(Segment_object_lists).first(Visible_segment_count);
    std::ranges::fill(lists, object_list{});

    int chunks_left = OVERFLOW_CHUNKS;
    for (int entry = 0; entry < Visible_segment_count; entry++) {
        const segment& seg = Segments[Visible_segment_list[entry]];
        for (int n = seg.objects; n != -1; n = next_object_to_draw(n)) {
            // Attached objects are left out because they are drawn along with the object that
            // carries them.
            if (!(Objects[n].flags & OF_ATTACHED))
                append(lists[render_entry_for_object(Objects[n], entry)], static_cast<int16_t>(n),
                       chunks_left);
        }
    }

    // Sorting waits until all entries are collected, since an object may be put on another entry's
    // list than its own segment's.
    int16_t ordered = 0;
    for (object_list& list : lists) {
        sort_list(list, ordered);
        ordered += list.count;
    }
}

std::span<const int16_t> objects_drawn_with(int entry) {
    const object_list& list = Segment_object_lists[entry];
    return std::span(Drawing_order).subspan(list.first, list.count);
}
