// Bitmap fonts, and text on the current canvas in its font and font colours.
//
// A text ends at its first NUL, if it has one. A line feed starts a new line.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "2d/canvas.h"

constexpr int FT_COLOR = 1;
constexpr int FT_PROPORTIONAL = 2;
constexpr int FT_KERNED = 4;

constexpr int MAX_OPEN_FONTS = 50;

// As an x position: centres every line on the canvas.
constexpr int GR_CENTERED = 0x8000;

// The second game's codes inside a text. Only mono fonts obey them.
constexpr char CC_COLOR = 1;         // the next byte is the foreground colour from here on
constexpr char CC_LINE_SPACING = 2;  // the next digit adds that many rows below this line
constexpr char CC_UNDERLINE = 3;     // the next character is underlined

// The first game's only code: the next character is underlined.
constexpr char CC_UNDERLINE_AMPERSAND = '&';

struct gr_font {
    struct Glyph {
        int width;
        std::span<uint8_t> pixels;  // ft_h rows: a byte a pixel in colour, else a bit
    };

    int ft_w = 0;  // of every character; only nominal in a proportional font
    int ft_h = 0;
    int ft_flags = 0;
    int ft_baseline = 0;
    int ft_minchar = 0;
    int ft_maxchar = 0;
    int ft_bytewidth = 0;

    std::vector<uint8_t> block;        // the file's data, into which the rest points
    std::vector<Glyph> glyphs;         // ft_minchar to ft_maxchar
    std::span<const uint8_t> kerning;  // triples: two glyph numbers and their spacing
};

// Closes the font: what an OwnedFont does at its end or on reset().
struct FontDeleter {
    void operator()(gr_font* font) const;
};
using OwnedFont = std::unique_ptr<gr_font, FontDeleter>;

// Also makes it the current canvas's font, with both colours 0. A missing or bad file is fatal.
[[nodiscard]] OwnedFont gr_load_font(std::string_view name);
void gr_free_font(OwnedFont& font);

// Second game only: reads every open colour font again, for a game palette that has changed.
void gr_remap_color_fonts();

inline void gr_set_current_font(const gr_font* font) {
    gr_current_canvas->font = font;
}

inline void gr_set_current_font(const OwnedFont& font) {
    gr_current_canvas->font = font.get();
}

// The background may be TRANSPARENT_BACKGROUND.
inline void gr_set_font_colors(int foreground, int background) {
    gr_current_canvas->font_fg_color = foreground;
    gr_current_canvas->font_bg_color = background;
}

struct CharWidth {
    int width;    // as drawn; 0 for a character the font lacks
    int spacing;  // how far the pen moves
};

struct StringSize {
    int w;
    int h;
    int average_w;  // of one character
};

CharWidth gr_char_width(char c, char next);
StringSize gr_get_string_size(std::string_view text);

// Where the first line starts when it is centred.
int gr_centered_x(std::string_view text);

void gr_draw_string(int x, int y, std::string_view text);

// Saves measuring the text first. It still stops at the canvas's edges.
void gr_draw_string_unclipped(int x, int y, std::string_view text);

// Cuts the text at 999 characters.
[[gnu::format(printf, 3, 4)]] void gr_printf(int x, int y, const char* format, ...);
