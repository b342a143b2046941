// Powerups are collected from twice as far as they collide.

#include "weapons/powerup.h"
#include "world/collide.h"
#include "world/object.h"
#include "world/segment.h"

void powerup_grab_check() {
    object& ship = *ConsoleObject;
    // Only the ship's own segment is searched. The collision handler flags what was collected as
    // dead and does not unlink it, so the walk can go on.
    for (int n = Segments[ship.segnum].objects; n != -1; n = Objects[n].next) {
        object& obj = Objects[n];
        if (obj.type == OBJ_POWERUP && !(obj.flags & OF_DEAD) &&
            vm_vec_dist_quick(obj.pos, ship.pos) < 2 * (obj.size + ship.size))
            collide_player_powerup(ship, obj, vm_vec_avg(obj.pos, ship.pos));
    }
}
