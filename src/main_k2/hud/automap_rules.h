// How the second game's automap differs from the first's.
#pragma once

#include "menus/modal.h"
#include "vecmat/vecmat.h"

constexpr menu_color AUTOMAP_DOOR_COLOR = {10, 54, 10};
constexpr vm_angles AUTOMAP_START_ANGLES = {9000, 0, 0};
constexpr int AUTOMAP_ZOOM_SPEED = 500;
constexpr int AUTOMAP_HELP_X = 30;
constexpr int AUTOMAP_SHIP_COLOR_SCALE = 2;  // of the player colours' components

// Which end of the edges decides the depth from which they fade.
constexpr int AUTOMAP_FADE_VERTEX = 0;

constexpr bool AUTOMAP_SHOWS_IDLE_REACTOR = false;
constexpr bool AUTOMAP_HIDES_SOLID_CLOSED_WALLS = true;
constexpr bool AUTOMAP_UNVISITED_COLOR_YIELDS = true;
constexpr bool AUTOMAP_KEEPS_EDGES_WITHIN_SEGMENT = true;
constexpr bool AUTOMAP_HIDES_OTHER_TEAM = true;
constexpr bool AUTOMAP_MOVES_WHILE_RESET = true;
constexpr bool AUTOMAP_BOXES_NOTES = true;
