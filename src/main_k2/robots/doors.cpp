/*
 * Decides which doors and walls a robot, the guide or the player can get through, and finds a door
 * that needs no key. ai_door_is_openable sorts out who is asking: ordinary robots are judged by
 * behaviour and keys, the guide by whether it is leading or returning. Keys are looked up on the
 * local player, since robots carry none of their own here.
 */
#include "robots/doors.h"

#include "flow/player.h"
#include "robots/ai.h"
#include "robots/guide.h"
#include "robots/robot_kinds.h"
#include "world/wall.h"

namespace {

bool is_hidden(const wall& w) {
    // The clip number is tested first because a negative one must not index Wall_anims.
    return w.clip_num >= 0 && (Wall_anims[w.clip_num].flags & WCF_HIDDEN);
}

bool is_locked(const wall& w) {
    return w.flags & WALL_DOOR_LOCKED;
}

bool is_shut(const wall& w) {
    return w.state == WALL_DOOR_CLOSED;
}

bool robot_may_open(const object& robot, const wall& w) {
    const ai_behaviour behaviour = robot.ctype.ai_info.behaviour;
    if (!robot_is_brain(robot) && behaviour != AIB_FLEE && behaviour != AIB_SNIPER)
        return false;
    if (w.keys == KEY_NOT_NEEDED)
        return w.type == WALL_DOOR && !is_locked(w);
    // For a keyed wall the player's keys alone decide; its type and lock are not looked at.
    return local_player().has(w.keys);
}

bool keeps_guide_out(const wall& w) {
    if (!(w.flags & WALL_GUIDE_PROOF))
        return false;
    return (w.type == WALL_DOOR && is_shut(w)) || w.type == WALL_CLOSED ||
           (w.type == WALL_ILLUSION && !(w.flags & WALL_ILLUSION_OFF));
}

// On its way to a goal the guide counts on the player to work triggers and locks, but it gives no
// secret door away. On its way back it has to get through by itself.
bool guide_may_pass(const wall& w, bool returning) {
    if (keeps_guide_out(w))
        return false;
    // Comes before the type test, so a keyed wall of any type depends on the key alone.
    if (w.keys == KEY_BLUE || w.keys == KEY_RED || w.keys == KEY_GOLD)
        return local_player().has(w.keys);
    if (w.type != WALL_DOOR && w.type != WALL_CLOSED)
        return true;
    // A locked door that already stands open does not hold the guide back.
    if (returning)
        return w.type == WALL_DOOR && !(is_locked(w) && is_shut(w));
    // Without a trigger nothing the player works could open this wall, so leading the way through
    // it would be useless.
    if (w.type == WALL_CLOSED && w.controlling_trigger == -1)
        return false;
    return !(is_hidden(w) && is_shut(w));
}

}  // namespace

// No object stands for the guide robot.
bool ai_door_is_openable(const object* obj, int segnum, int sidenum) {
    const wall* w = wall_of(segnum, sidenum);
    // A side with no segment behind it leads nowhere, whatever wall it has.
    if (!w || Segments[segnum].children[sidenum] < 0)
        return false;
    if (obj == ConsoleObject && w->type == WALL_DOOR)
        return true;
    if (obj && !is_guide_bot(*obj))
        return obj->type == OBJ_ROBOT && robot_may_open(*obj, *w);

    // Being in AIM_GUIDE_TO_PLAYER is what counts as returning; a negative Buddy_object is treated
    // as leading and is not used as an index.
    const int guide = obj ? object_number(*obj) : Buddy_object;
    return guide_may_pass(*w, guide >= 0 && Ai_local_states[guide].mode == AIM_GUIDE_TO_PLAYER);
}

// Returns the first side in order whose door is shut but neither keyed, locked nor hidden, or -1
// when there is none or the segment does not exist.
int ai_door_side(int segnum) {
    if (!segment_exists(segnum))
        return -1;
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++) {
        const wall* w = wall_of(segnum, sidenum);
        if (w && w->type == WALL_DOOR && w->keys == KEY_NOT_NEEDED && is_shut(*w) &&
            !is_locked(*w) && !is_hidden(*w))
            return sidenum;
    }
    return -1;
}
