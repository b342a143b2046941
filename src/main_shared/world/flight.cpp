/*
 * Builds the ship's thrust along its own three axes from control times, then scales it and the
 * rotational thrust by the maximum over the frame time.
 */
#include "world/flight.h"

#include "data/tables.h"
#include "flow/clock.h"
#include "flow/controls.h"

namespace {

// The divisor that turns a control time into a share of `maximum`, raised where the quotient would
// not fit.
fix safe_frame_time(fix frame_time, fix maximum) {
    // A quotient of 32768.0 or more would overflow. The limit of 0.5 keeps the shift itself in
    // range. A raw maximum of 65536 with a raw time of 2 gives 3.
    if (frame_time < 0.5_fix && (frame_time << 15) <= maximum)
        return (maximum >> 15) + 1;
    return frame_time;
}

}  // namespace

void ship_apply_thrust(object& ship, fix forward) {
    phys_info& phys = ship.mtype.phys_info;
    phys.thrust = vm_vec_copy_scale(ship.orient.fvec, forward) +
                  vm_vec_copy_scale(ship.orient.rvec, Controls.sideways_slide) +
                  vm_vec_copy_scale(ship.orient.uvec, Controls.vertical_slide);
    if (phys.flags & PF_WOBBLE)
        vm_vec_scale_add_to(phys.velocity, ship.orient.uvec,
                            fix_mul(fix_sincos(Game_clock).sin, Player_ship.wiggle));

    fix frame_time = safe_frame_time(FrameTime, Player_ship.max_thrust);
    vm_vec_scale(phys.thrust, fix_div_guarded(Player_ship.max_thrust, frame_time));
    // Starts from the time already raised above, if it was.
    frame_time = safe_frame_time(frame_time, Player_ship.max_rotthrust);
    vm_vec_scale(phys.rot_thrust, fix_div_guarded(Player_ship.max_rotthrust, frame_time));
}
