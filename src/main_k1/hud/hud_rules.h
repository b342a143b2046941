// How the first game's HUD differs from the second's.
#pragma once

#include <array>

#include "hud/fonts.h"

// game_font_slot returns the role unchanged, so the files must stand in the order of font_role.
inline constexpr std::array GAME_FONT_FILES{"font1-1.fnt", "font2-1.fnt", "font2-2.fnt",
                                            "font2-3.fnt", "font3-1.fnt"};

inline int game_font_slot(font_role role) {
    return role;
}

inline int boxed_note_margin() {
    return 15;
}

constexpr bool LASER_LEVEL_FADES_BOX = false;
constexpr bool CLOAK_FADE_RESTARTS = false;
constexpr bool HOMING_WARNS_UNTIL_EXPLOSION = false;
constexpr bool NUMBERS_AND_SHIP_ARE_OPAQUE = true;

constexpr int SPARE_SHIPS_MARGIN = 3;
// The same indent for every picture, so the argument is not looked at.
inline int spare_ships_indent(const gr_bitmap&) {
    return 12;
}
