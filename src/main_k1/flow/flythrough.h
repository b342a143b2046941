// Steering a ship from segment to segment along the exit tunnel.
#pragma once

#include <vector>

#include "world/object.h"

struct flythrough {
    object* obj;
    fix speed;
    vm_angles angles{};
    vm_vector velocity{};
    fix pitch_rate = 0, bank_rate = 0, heading_rate = 0;  // turns a second
    bool first_time = true;
};

// The open side that lies most nearly in the direction of the object's last move, or -1.
int endlevel_find_exit_side(const object& obj);

// The segments from the object's own straight on to the outside. Empty when the way ends elsewhere.
std::vector<int> endlevel_tunnel_ahead(const object& obj);

// False once the object is in no segment.
bool endlevel_flythrough_step(flythrough& flight);
