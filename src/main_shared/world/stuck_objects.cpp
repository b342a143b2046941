/*
 * Tracks objects stuck to walls in a fixed table, where a slot with wallnum -1 is free and
 * Num_stuck_objects counts the used ones.
 */
#include "world/stuck_objects.h"

#include <algorithm>

#include "world/wall_pair.h"
#include "world/world_rules.h"

void stuck_objects_init() {
    Stuck_objects.fill({});
    Num_stuck_objects = 0;
}

void stuck_object_add(object& obj, int segnum, int sidenum) {
    const wall* w = wall_of(segnum, sidenum);
    if (!w)
        return;
    // Nothing is left to stick to, so the object dies at once.
    if (w->flags & WALL_BLASTED) {
        obj.flags |= OF_DEAD;
        return;
    }
    const auto slot = std::ranges::find_if_not(Stuck_objects, &stuck_object::in_use);
    // With the table full the object simply goes untracked.
    if (slot == Stuck_objects.end())
        return;
    *slot = {static_cast<int16_t>(object_number(obj)), wall_number(w), obj.signature};
    Num_stuck_objects++;
}

void stuck_object_free(stuck_object& slot, bool expire) {
    // Object numbers are reused; the signature check keeps a newcomer's life from being cut short.
    if (expire && !slot.object_is_gone())
        Objects[slot.objnum].lifeleft = UNSTUCK_OBJECT_LIFE;
    slot.wallnum = -1;
    Num_stuck_objects--;
}

void stuck_objects_remove_for_wall(int wall_num) {
    for (stuck_object& slot : Stuck_objects)
        if (slot.in_use() && slot.wallnum == wall_num)
            stuck_object_free(slot, Objects[slot.objnum].type == OBJ_WEAPON);
}
