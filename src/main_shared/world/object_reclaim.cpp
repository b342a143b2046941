// Making room in a crowded object table, at the cost of what will be missed least.
#include <algorithm>

#include "data/ids.h"
#include "world/object.h"

namespace {

using Victims = bool (*)(const object&);

// The order is the order of sacrifice. No object fits two of these tests, so a later pass cannot
// mark and count one a second time.
constexpr Victims LEAST_MISSED_FIRST[] = {
    [](const object& obj) { return obj.type == OBJ_DEBRIS; },
    [](const object& obj) {
        // A fireball that still names an object to delete is left out, since that object counts on
        // it.
        return obj.type == OBJ_FIREBALL && obj.ctype.expl_info.delete_objnum == -1;
    },
    [](const object& obj) { return obj.type == OBJ_WEAPON && obj.id == WEAPON_FLARE; },
    [](const object& obj) { return obj.type == OBJ_WEAPON && obj.id != WEAPON_FLARE; },
};

}  // namespace

// Only marks objects with OF_DEAD; their slots become free at the next sweep, not on return.
int object_reclaim_slots(int target) {
    // Starts as if every slot were taken; free and dying ones are subtracted below. With 340
    // slots, 6 of them free or dying, and a target of 330, 334 remain and 4 are to be freed.
    int in_use = Highest_object_index + 1;
    if (in_use < target)
        return 0;

    std::array<object*, MAX_OBJECTS> candidates;
    int num_candidates = 0;
    for (object& obj : object_slots()) {
        const bool dying = (obj.flags & OF_DEAD) != 0;
        if (dying || obj.type == OBJ_NONE) {
            if (--in_use < target)
                return dying ? MAX_OBJECTS - in_use : 0;
        } else if (obj.type == OBJ_FIREBALL || obj.type == OBJ_WEAPON || obj.type == OBJ_DEBRIS) {
            candidates[num_candidates++] = &obj;
        }
    }

    const int to_free = in_use - target;
    int wanted = std::min(num_candidates, to_free);
    for (const Victims is_victim : LEAST_MISSED_FIRST) {
        // A pass looks at no more candidates than are still wanted.
        for (int i = 0; i < wanted; ++i) {
            if (is_victim(*candidates[i])) {
                candidates[i]->flags |= OF_DEAD;
                --wanted;
            }
        }
    }
    return to_free - wanted;
}
