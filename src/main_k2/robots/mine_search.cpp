/*
 * Finds objects, energy centres and exits in the mine. buddy_segment_search lists segments breadth
 * first from a start, so the first match in that list is the one the fewest segments away.
 * find_nearest walks the list with a test that its caller supplies, then scans the whole mine to
 * tell an unreachable target from an absent one. The exit search ignores reachability and takes
 * the lowest segment number.
 */
#include "robots/mine_search.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "robots/doors.h"
#include "robots/guide.h"
#include "world/wall.h"

namespace {

bool is_wanted(const object& obj, const wanted_object& wanted) {
    if (wanted.dropped_by_player)
        return obj.flags & OF_DROPPED_BY_PLAYER;
    if (obj.type == wanted.type && !is_guide_bot(obj) &&
        (wanted.id == ANY_ID || obj.id == wanted.id))
        return true;
    return wanted.type == OBJ_POWERUP && obj.contains_count > 0 &&
           obj.contains_type == OBJ_POWERUP && obj.contains_id == wanted.id;
}

// `find_in` gives what it finds in one segment, or -1.
int find_nearest(int start, auto&& find_in) {
    std::array<int16_t, MAX_SEGMENTS> room;
    for (const int segnum : buddy_segment_search(start, room)) {
        if (const int found = find_in(segnum); found != -1)
            return found;
    }
    // Nothing turned up within reach, so the number found here is dropped: that it exists at all
    // decides between the two failure codes.
    for (int segnum = 0; segnum <= Highest_segment_index; segnum++) {
        if (find_in(segnum) != -1)
            return TARGET_UNREACHABLE;
    }
    return TARGET_NOT_IN_MINE;
}

}  // namespace

std::span<const int16_t> buddy_segment_search(int start, std::span<int16_t> room) {
    std::bitset<MAX_SEGMENTS> visited;
    size_t count = 0;
    // Marking a segment when it is listed, not when it is expanded, keeps two neighbours from
    // listing it twice. So MAX_SEGMENTS entries are enough for any mine.
    const auto list = [&](int segnum) {
        visited[segnum] = true;
        room[count++] = static_cast<int16_t>(segnum);
    };

    // Written before any check for space, so `room` must hold at least one entry.
    list(start);
    for (size_t next = 0; next < count; next++) {
        const int segnum = room[next];
        for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT && count < room.size(); sidenum++) {
            const int child = Segments[segnum].children[sidenum];
            // A negative child is no segment to index. A side with a wall is crossed if
            // ai_door_is_openable allows it.
            if (child >= 0 && !visited[child] &&
                (!wall_of(segnum, sidenum) || ai_door_is_openable(nullptr, segnum, sidenum)))
                list(child);
        }
    }
    return room.first(count);
}

int object_find_in_segment(int segnum, const wanted_object& wanted) {
    int objnum = Segments[segnum].objects;
    while (objnum != -1 && !is_wanted(Objects[objnum], wanted))
        objnum = Objects[objnum].next;
    return objnum;
}

int object_find_in_mine(int start, const wanted_object& wanted) {
    return find_nearest(start, [&](int segnum) { return object_find_in_segment(segnum, wanted); });
}

int energy_centre_find_in_mine(int start) {
    return find_nearest(start, [](int segnum) {
        return segment_data(segnum).special == SEGMENT_IS_FUEL ? segnum : -1;
    });
}

int exit_find_in_mine() {
    for (int segnum = 0; segnum <= Highest_segment_index; segnum++) {
        if (std::ranges::count(Segments[segnum].children, CHILD_OUTSIDE) > 0)
            return segnum;
    }
    return TARGET_NOT_IN_MINE;
}
