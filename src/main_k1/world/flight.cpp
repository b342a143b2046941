#include "world/flight.h"

#include "flow/controls.h"
#include "world/object_frame.h"
#include "world/player_death.h"

// Stops all thrust while the player is dead, and otherwise turns the controls into thrust for the
// local ship alone; other ships are left as they are.
void player_apply_flight_controls(object& ship) {
    phys_info& phys = ship.mtype.phys_info;
    if (Player_is_dead) {
        phys.thrust = phys.rot_thrust = {};
    } else if (object_is_local_ship(ship)) {
        phys.rot_thrust = {Controls.pitch, Controls.heading, Controls.bank};
        ship_apply_thrust(ship, Controls.forward_thrust);
    }
}
