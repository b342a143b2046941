// How the second game's HUD differs from the first's.
#pragma once

#include <array>

#include "hud/fonts.h"
#include "render/game_screen.h"

// Each role's font in low and in high resolution.
inline constexpr std::array GAME_FONT_FILES{
    "font1-1.fnt",  "font1-1h.fnt", "font2-1.fnt",  "font2-1h.fnt", "font2-2.fnt",
    "font2-2h.fnt", "font2-3.fnt",  "font2-3h.fnt", "font3-1.fnt",  "font3-1h.fnt",
};

inline int game_font_slot(font_role role) {
    return 2 * role + Fonts_hires;
}

inline int boxed_note_margin() {
    return Screen_hires ? 30 : 15;
}

// The primary box fades over to a new laser level, as it does to a new weapon.
constexpr bool LASER_LEVEL_FADES_BOX = true;
// A cloaked ship's picture that has come to rest fades out again.
constexpr bool CLOAK_FADE_RESTARTS = true;
// Otherwise the homing warning is silent from the moment of death.
constexpr bool HOMING_WARNS_UNTIL_EXPLOSION = true;

// Whether these two pictures bring their transparent pixels along when they are composed.
constexpr bool NUMBERS_AND_SHIP_ARE_OPAQUE = false;

// On the status bar: what the field leaves free on its right, and where its count starts.
constexpr int SPARE_SHIPS_MARGIN = 0;
inline int spare_ships_indent(const gr_bitmap& icon) {
    return icon.bm_w + game_font(GAME_FONT).ft_w;
}
