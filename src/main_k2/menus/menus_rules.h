// The numbers and rules in which the second game's menus differ from the first's.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "hud/fonts.h"
#include "vecmat/fix.h"

constexpr font_role MENU_LABEL_FONT = MENU_FONT;
constexpr bool MENUS_SILENCE_GAME = true;
constexpr bool MENUS_TEND_MUSIC = true;
constexpr bool MENUS_HAVE_SPECIAL_KEYS = true;
constexpr bool LETTER_JUMP_FINDS_CURRENT_ITEM = true;
// Otherwise its cursor wraps round as in any other menu.
constexpr bool SCROLLING_MENU_STOPS_AT_ITS_ENDS = true;
// Otherwise its window moves by one line, and may leave the labels at its ends hidden.
constexpr bool SCROLLING_MENU_SHOWS_ITS_END_LABELS = false;

// Otherwise their headings are subtitles.
constexpr bool SUBMENUS_HAVE_TITLES = false;

constexpr size_t MAX_LISTED_FILES = 300;
constexpr size_t MAX_REMEMBERED_MISSIONS = 300;  // in a pilot file

constexpr bool MAIN_MENU_HAS_OWN_DRESSING = true;
constexpr fix ATTRACT_DELAY = 25.0_fix;
constexpr const char* DEMO_WILDCARD = ".\\demos\\*.dem";

// Takes the place of the range of start levels after a wrong answer.
constexpr std::optional<int> START_LEVEL_REMINDER;
constexpr bool DIFFICULTY_RESETS_BEFORE_ASKING = false;

constexpr bool BRIEFING_STILLS_ARE_REMAPPED = true;
constexpr int TALLEST_BRIEFING_STILL = 480;

// By detail level.
constexpr std::array<int, 5> SEGMENT_VIEW_DEPTHS = {6, 9, 12, 15, 50};
constexpr std::array<int, 5> TEXTURED_FACE_DEPTHS = {3, 5, 7, 10, 50};
constexpr std::array<int, 5> TEXTURED_OBJECT_DEPTHS = {1, 2, 3, 7, 20};

// A contest is a multiplayer game that is not cooperative.
constexpr bool CONTESTS_MAKE_HIGH_SCORES = false;
constexpr std::optional<fix> NEW_SCORE_SHOWN_FOR;  // until a key is pressed
constexpr std::array<const char*, 10> DEFAULT_HIGH_SCORE_NAMES = {
    "Brightel", "Tobe", "Rull", "Inno", "Pell", "Ekkor", "Vetch", "Alow", "Olk", "Orrin"};
