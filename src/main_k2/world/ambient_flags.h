// Which segments are within earshot of lava or water.
#pragma once

// Sets SEGMENT_NEAR_LAVA and SEGMENT_NEAR_WATER throughout the loaded level.
void ambient_sound_flags_set();
