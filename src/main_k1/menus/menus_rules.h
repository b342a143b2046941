// The numbers and rules in which the first game's menus differ from the second's.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "data/text_numbers.h"
#include "hud/fonts.h"
#include "vecmat/fix.h"

constexpr font_role MENU_LABEL_FONT = SUBTITLE_FONT;
constexpr bool MENUS_SILENCE_GAME = false;
constexpr bool MENUS_TEND_MUSIC = false;
constexpr bool MENUS_HAVE_SPECIAL_KEYS = false;
constexpr bool LETTER_JUMP_FINDS_CURRENT_ITEM = false;
// Otherwise its cursor wraps round as in any other menu.
constexpr bool SCROLLING_MENU_STOPS_AT_ITS_ENDS = false;
// Otherwise its window moves by one line, and may leave the labels at its ends hidden.
constexpr bool SCROLLING_MENU_SHOWS_ITS_END_LABELS = true;

// Otherwise their headings are subtitles.
constexpr bool SUBMENUS_HAVE_TITLES = true;

constexpr size_t MAX_LISTED_FILES = 100;
constexpr size_t MAX_REMEMBERED_MISSIONS = 100;  // in a pilot file

constexpr bool MAIN_MENU_HAS_OWN_DRESSING = false;
constexpr fix ATTRACT_DELAY = 45.0_fix;
constexpr const char* DEMO_WILDCARD = "*.dem";

// Takes the place of the range of start levels after a wrong answer.
constexpr std::optional<int> START_LEVEL_REMINDER = TXT_ENTER_VALID_LEVEL;
constexpr bool DIFFICULTY_RESETS_BEFORE_ASKING = true;

constexpr bool BRIEFING_STILLS_ARE_REMAPPED = false;
constexpr int TALLEST_BRIEFING_STILL = 138;

// By detail level.
constexpr std::array<int, 5> SEGMENT_VIEW_DEPTHS = {6, 9, 12, 15, 20};
constexpr std::array<int, 5> TEXTURED_FACE_DEPTHS = {3, 5, 7, 10, 17};
constexpr std::array<int, 5> TEXTURED_OBJECT_DEPTHS = {1, 2, 3, 5, 12};

// A contest is a multiplayer game that is not cooperative.
constexpr bool CONTESTS_MAKE_HIGH_SCORES = true;
constexpr std::optional<fix> NEW_SCORE_SHOWN_FOR = 300.0_fix;
constexpr std::array<const char*, 10> DEFAULT_HIGH_SCORE_NAMES = {
    "Brightel", "Rull", "Tobe", "Orvo", "Yarru", "Inno", "Pell", "Hestrel", "Ekkor", "Wex"};
