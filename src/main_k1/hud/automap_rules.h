// How the first game's automap differs from the second's.
#pragma once

#include "menus/modal.h"
#include "vecmat/vecmat.h"

constexpr menu_color AUTOMAP_DOOR_COLOR = {42, 62, 22};
constexpr vm_angles AUTOMAP_START_ANGLES = {0, 0, 0};
constexpr int AUTOMAP_ZOOM_SPEED = 1500;
constexpr int AUTOMAP_HELP_X = 70;
constexpr int AUTOMAP_SHIP_COLOR_SCALE = 1;  // of the player colours' components

// Which end of the edges decides the depth from which they fade.
constexpr int AUTOMAP_FADE_VERTEX = 1;

constexpr bool AUTOMAP_SHOWS_IDLE_REACTOR = true;
constexpr bool AUTOMAP_HIDES_SOLID_CLOSED_WALLS = false;
constexpr bool AUTOMAP_UNVISITED_COLOR_YIELDS = false;
constexpr bool AUTOMAP_KEEPS_EDGES_WITHIN_SEGMENT = false;
constexpr bool AUTOMAP_HIDES_OTHER_TEAM = false;
constexpr bool AUTOMAP_MOVES_WHILE_RESET = false;
constexpr bool AUTOMAP_BOXES_NOTES = false;
