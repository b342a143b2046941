// What the pilot asks of the ship in one frame.
#pragma once

#include <cstdint>

#include "vecmat/fix.h"

struct control_info {
    // Seconds of full deflection: a key held for the whole frame gives FrameTime.
    fix pitch, heading, bank;
    fix vertical_slide, sideways_slide, forward_thrust;

    uint8_t rear_view_presses;
    bool rear_view_held;
    uint8_t fire_primary_presses;
    bool fire_primary_held;
    uint8_t fire_secondary_presses;
    bool fire_secondary_held;
    uint8_t flare_presses;
    uint8_t bomb_presses;
    uint8_t automap_presses;
    bool automap_held;
    bool afterburner_held;
    uint8_t cycle_primary_presses, cycle_secondary_presses;
    uint8_t headlight_presses;
};

inline control_info Controls;
inline fix Cruise_speed;  // 0..100.0

void kconfig_read_controls();
void cruise_speed_reset();
