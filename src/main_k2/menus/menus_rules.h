// The numbers and rules in which the second game's menus differ from the first's.
#pragma once

#include <array>
#include <cstddef>

#include "hud/fonts.h"
#include "vecmat/fix.h"

constexpr font_role MENU_LABEL_FONT = MENU_FONT;
constexpr size_t MAX_LISTED_FILES = 300;
constexpr size_t MAX_REMEMBERED_MISSIONS = 300;  // in a pilot file

constexpr fix ATTRACT_DELAY = 25.0_fix;
constexpr const char* DEMO_WILDCARD = ".\\demos\\*.dem";

// By detail level.
constexpr std::array<int, 5> SEGMENT_VIEW_DEPTHS = {6, 9, 12, 15, 50};
constexpr std::array<int, 5> TEXTURED_FACE_DEPTHS = {3, 5, 7, 10, 50};
constexpr std::array<int, 5> TEXTURED_OBJECT_DEPTHS = {1, 2, 3, 7, 20};

// A contest is a multiplayer game that is not cooperative.
constexpr bool CONTESTS_MAKE_HIGH_SCORES = false;
constexpr std::array<const char*, 10> DEFAULT_HIGH_SCORE_NAMES = {"Brightel", "Tobe",  "Rull", "Inno", "Pell",
                                                 "Ekkor",    "Vetch", "Alow", "Olk",  "Orrin"};
