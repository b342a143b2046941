// The light that objects shed on the mine, and the light that they are seen in.
#pragma once

#include <array>
#include <optional>

#include "world/object.h"

// Added to the corner lights of every face that is drawn.
inline std::array<fix, MAX_VERTICES> Dynamic_light;

// Each game has its own lighting.

// Once per view, when its segments are known.
void dynamic_lights_apply();
// The position in view space saves a rotation where the light depends on it.
fix object_light_value(const object& obj, std::optional<vm_vector> view_position = std::nullopt);
