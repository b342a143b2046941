// How the second game's renderer differs from the first's.
#pragma once

#include <optional>

#include "data/ids.h"
#include "flow/cheats.h"
#include "render/game_screen.h"

// Of the objects drawn with one segment, this many are sorted and the rest dropped.
constexpr int MAX_SORTED_OBJECTS = 99;
// In such a crowd, debris and fireballs give up their places.
constexpr bool CROWDS_DISPLACE_EFFECTS = true;
// Other fireballs are drawn over whatever they overlap.
constexpr std::optional<int> FIREBALL_KEPT_IN_DEPTH_ORDER = VCLIP_AFTERBURNER_BLOB;

// Whether the way from a side to the eye is normalised exactly, and for flat sides too.
constexpr bool SIDE_FACING_IS_EXACT = false;
// What the guide robot's window shows stays off the map.
constexpr bool ROBOT_VIEWS_FILL_AUTOMAP = false;

constexpr int ENGINE_GLOW_FIFTHS_AT_SPEED = 3;
// Otherwise a robot, whose fades take half a second, only goes through half of each.
constexpr bool CLOAK_FADES_ARE_SCALED = true;

// Which layout the cockpit and its gauges use.
inline bool cockpit_is_hires() {
    return Screen_mode_row != 0;
}

inline const char* border_picture_name() {
    return Head_picture_cheat ? "orvohead.pcx" : "statback.pcx";
}
