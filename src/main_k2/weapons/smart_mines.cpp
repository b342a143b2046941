/*
 * Sets off smart mines when a player or robot comes near. Each frame the object slots are scanned,
 * and an armed mine with something close has its remaining life cut to the smallest step above
 * zero. Smart_mines_present carries over to the next frame and decides how dense that scan is.
 */
#include "weapons/smart_mines.h"

#include <utility>

#include "data/ids.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "world/fvi.h"
#include "world/object.h"

namespace {

constexpr fix ARMING_TIME = 2.0_fix;
constexpr fix TRIGGER_DISTANCE = 20.0_fix;
constexpr int IDLE_SCAN_STRIDE = 8;
constexpr fix ABOUT_TO_EXPLODE = 1;

// The cast across segments is made only every fourth frame for each pair.
bool sets_off(const object& obj, const object& mine) {
    if ((obj.type != OBJ_PLAYER && obj.type != OBJ_ROBOT) ||
        object_number(obj) == mine.ctype.laser_info.parent_num ||
        vm_vec_dist(obj.pos, mine.pos) - obj.size >= TRIGGER_DISTANCE)
        return false;
    if (obj.segnum == mine.segnum)
        return true;
    // Objects 5 and 6 sum to 11, whose low bits are 3, so that pair is cast only in frames where
    // Frame_counter & 3 is 3.
    if ((((object_number(obj) + object_number(mine)) ^ Frame_counter) & 3) != 0)
        return false;
    return fvi_cast({.p0 = mine.pos,
                     .p1 = obj.pos,
                     .startseg = mine.segnum,
                     .thisobjnum = object_number(mine)})
               .hit_type != HIT_WALL;
}

void watch_surroundings(object& mine) {
    // A mine that starts with its full lifetime reacts to nothing for its first two seconds.
    if (mine.lifeleft + ARMING_TIME >= Weapon_info[WEAPON_SMART_MINE].lifetime)
        return;
    for (const object& obj : object_slots()) {
        if (sets_off(obj, mine))
            mine.lifeleft = ABOUT_TO_EXPLODE;
    }
}

}  // namespace

void smart_mines_frame() {
    // After a scan that met a mine, the next visits each slot; otherwise it takes one slot in
    // eight, from a start that moves with the frame. The stride must be a power of two for the
    // mask to work.
    const int stride = std::exchange(Smart_mines_present, false) ? 1 : IDLE_SCAN_STRIDE;
    for (int objnum = Frame_counter & (stride - 1); objnum <= Highest_object_index;
         objnum += stride) {
        object& obj = Objects[objnum];
        if (obj.type == OBJ_WEAPON && obj.id == WEAPON_SMART_MINE) {
            Smart_mines_present = true;
            watch_surroundings(obj);
        }
    }
}
