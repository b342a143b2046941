// How the first game's renderer differs from the second's.
#pragma once

#include <optional>

#include "data/ids.h"
#include "render/game_screen.h"

constexpr int MAX_SORTED_OBJECTS = 49;
constexpr bool CROWDS_DISPLACE_EFFECTS = false;
// An empty optional compares unequal to every id, 0 included, so a plain comparison with it
// singles out no fireball.
constexpr std::optional<int> FIREBALL_KEPT_IN_DEPTH_ORDER = std::nullopt;

constexpr bool SIDE_FACING_IS_EXACT = true;
constexpr bool ROBOT_VIEWS_FILL_AUTOMAP = true;

constexpr int ENGINE_GLOW_FIFTHS_AT_SPEED = 4;
constexpr bool CLOAK_FADES_ARE_SCALED = false;

constexpr bool cockpit_is_hires() {
    return false;
}

constexpr const char* border_picture_name() {
    return "statback.pcx";
}
