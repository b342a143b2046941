// What both games' menus for setting up a netgame are made of.
#pragma once

#include <span>
#include <string>

#include "menus/newmenu.h"
#include "multi/netgame.h"

// The lines of the two inputs.
constexpr int SETUP_TITLE = 1;
constexpr int SETUP_LEVEL = 3;

constexpr int NUMBER_LIMIT = 4;  // characters
constexpr fix REACTOR_LIFE_STEP = 300.0_fix;

newmenu_item game_title_input();
// For a slider in steps of five minutes.
std::string minutes_line(const char* label, int steps);
netgame_mode ticked_mode(std::span<const newmenu_item> lines, int first_mode_line);
// Tells the host what cannot be, and resets that line.
bool network_check_setup(std::span<newmenu_item> lines, int first_mode_line, int level,
                         bool anarchy_only);

// Each game's own. False for Esc; otherwise Netgame holds the choices.
bool network_game_setup_menu(bool anarchy_only);
