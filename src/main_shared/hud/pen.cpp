/*
 * Formats and measures HUD text and draws it, and blanks or darkens rectangles, using the graphics
 * library's current canvas, font and colours. A pen must be chosen before measuring or drawing,
 * since widths come from the font selected at that moment.
 */
#include "hud/pen.h"

#include <cstdarg>
#include <cstdio>

#include "2d/draw.h"
#include "misc/scoped_value.h"

hud_text hud_format(const char* format, ...) {
    hud_text text;
    va_list arguments;
    va_start(arguments, format);
    // Longer output is cut to the buffer and still terminated.
    std::vsnprintf(text.buffer().data(), text.buffer().size(), format, arguments);
    va_end(arguments);
    return text;
}

void hud_pen(hud_color color) {
    hud_pen(color.index());
}

void hud_pen(int palette_index) {
    gr_set_current_font(&game_font(GAME_FONT));
    gr_set_font_colors(palette_index, TRANSPARENT_BACKGROUND);
}

int hud_print_right(int end_x, int y, std::string_view text) {
    const int x = end_x - hud_text_width(text);
    gr_draw_string(x, y, text);
    return x;
}

void print_centered_two_lines(int y, std::string_view text) {
    constexpr int MARGINS = 16;
    const int width = gr_current_canvas->width();
    if (hud_text_width(text) < width) {
        gr_draw_string(GR_CENTERED, y, text);
        return;
    }
    size_t length = 0;
    // Stops at the first prefix that passes the limit, so on a canvas 320 wide the first line may
    // exceed 304 by one character, for which the margins leave room.
    while (length < text.size() && hud_text_width(text.substr(0, length)) <= width - MARGINS)
        length++;
    gr_draw_string(GR_CENTERED, y, text.substr(0, length));
    gr_draw_string(GR_CENTERED, y + gr_current_canvas->font->ft_h + 1, text.substr(length));
}

void hud_blank(int left, int top, int right, int bottom) {
    gr_set_color(HUD_BLACK.index());
    gr_fill_rect(left, top, right, bottom);
}

void hud_darken(int left, int top, int right, int bottom, int level) {
    const ScopedValue fading(gr_fill_fade_level, level);
    gr_fill_rect(left, top, right, bottom);
}
