/*
 * Frees objects stuck to doors, one slot checked per frame or all at once.
 */
#include "world/stuck_objects.h"

#include "data/ids.h"
#include "flow/clock.h"
#include "world/wall.h"

void stuck_objects_age() {
    // The unsigned cast keeps the index in range even if the counter turns negative.
    stuck_object& slot = Stuck_objects[static_cast<unsigned>(Frame_counter) % MAX_STUCK_OBJECTS];
    if (slot.in_use() && (Walls[slot.wallnum].state != WALL_DOOR_CLOSED || slot.object_is_gone()))
        stuck_object_free(slot, true);
}

void stuck_objects_release() {
    for (stuck_object& slot : Stuck_objects) {
        if (!slot.in_use())
            continue;
        const object& obj = Objects[slot.objnum];
        // The slot's object number may by now belong to something else, so type and id are both
        // checked.
        stuck_object_free(slot, obj.type == OBJ_WEAPON && obj.id == WEAPON_FLARE);
    }
}
