// Textures that flow.
#pragma once

// Cleared by the level loader; the next update then finds the sliding sides anew.
inline bool Slide_sides_valid;

void sliding_textures_update();
