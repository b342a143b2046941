// Text and colours for the HUD, on the current canvas. Nothing here allocates.
#pragma once

#include <string_view>

#include "2d/font.h"
#include "2d/palette.h"
#include "hud/fonts.h"
#include "misc/fixed_text.h"

// Six bits each. A component beyond 63 asks for the purest shade that the palette has.
struct hud_color {
    int red, green, blue;

    int index() const { return gr_closest_color(red, green, blue); }
};

constexpr hud_color HUD_BLACK{0, 0, 0};
constexpr hud_color HUD_GREEN{0, 62, 0};
constexpr hud_color HUD_DARK_GREEN{0, 40, 0};
constexpr hud_color HUD_BRIGHTEST_GREEN{0, 126, 0};
constexpr hud_color HUD_RED{54, 0, 0};
constexpr hud_color HUD_GREY{24, 24, 24};

using hud_text = FixedText<154>;

[[gnu::format(printf, 1, 2)]] hud_text hud_format(const char* format, ...);

// Selects the small font in a colour, on a transparent background.
void hud_pen(hud_color color);
void hud_pen(int palette_index);

// The measures of the small font.
inline int hud_char_width() {
    return game_font(GAME_FONT).ft_w;
}

inline int hud_font_height() {
    return game_font(GAME_FONT).ft_h;
}

inline int hud_line_height() {
    return hud_font_height() + hud_font_height() / 4;
}

inline int hud_text_width(std::string_view text) {
    return gr_get_string_size(text).w;
}

// The text ends just left of `end_x`. Gives the column where it starts.
int hud_print_right(int end_x, int y, std::string_view text);
// On a second line too, when the text is as wide as the canvas.
void print_centered_two_lines(int y, std::string_view text);

// Paints a rectangle black. The bounds are inclusive.
void hud_blank(int left, int top, int right, int bottom);
// Darkens a rectangle to a level of the fade table.
void hud_darken(int left, int top, int right, int bottom, int level);
