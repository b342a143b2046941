/*
 * Measures and draws text by walking it with a TextCursor, one line at a time. Sizes and drawing
 * both take the pen's advance from gr_char_width, and everything reads the font from the current
 * canvas. gr_printf formats into gr_draw_string, which drops text lying wholly outside and hands
 * the rest to gr_draw_string_unclipped. That one picks the line drawer for the font's kind. A
 * colour code in a mono font changes the canvas itself, so its colour outlasts the text.
 */
#include "2d/font.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <optional>

#include "2d/blit.h"
#include "2d/variants.h"

namespace {

constexpr int FIRST_UNDERLINE_ROW = 2;  // below the baseline
constexpr int LAST_UNDERLINE_ROW = 3;

// A mode change leaves the screen without a font; text then has no size and draws nothing.
const gr_font& current_font() {
    // Static, so the returned reference stays valid. With no glyphs and ft_w 0, every lookup fails
    // and every advance is 0, and callers need no null test.
    static const gr_font NO_FONT;
    return gr_current_canvas->font ? *gr_current_canvas->font : NO_FONT;
}

// Reads a text from the front. At its end, and beyond, every character is NUL.
class TextCursor {
public:
    // Without a NUL, find() gives npos and substr() keeps the whole text.
    explicit TextCursor(std::string_view text) : rest_(text.substr(0, text.find('\0'))) {}

    bool at_end() const { return rest_.empty(); }
    bool at_line_end() const { return at_end() || peek() == '\n'; }
    std::string_view rest() const { return rest_; }
    char peek() const { return at_end() ? '\0' : rest_.front(); }

    char take() {
        const char c = peek();
        // Removing a character from an empty view is undefined, hence the 0.
        // gr_draw_string_unclipped relies on this when it calls take() after the last line.
        rest_.remove_prefix(at_end() ? 0 : 1);
        return c;
    }

    // The colour that a CC_COLOR code selects; nothing when the text ends first.
    std::optional<uint8_t> take_color() {
        // Any byte counts as a colour, even 10, which would elsewhere be a line feed. Colour 0
        // can't be chosen this way, since a NUL ends the text.
        return at_end() ? std::nullopt : std::optional<uint8_t>(take());
    }

    // The rows that a CC_LINE_SPACING code adds.
    int take_extra_rows() { return at_end() ? 0 : take() - '0'; }

private:
    std::string_view rest_;
};

bool is_code(char c, char code) {
    // Where the game lacks these codes, their bytes are looked up in the font like other
    // characters.
    return TEXT_HAS_COLOR_AND_SPACING_CODES && c == code;
}

int glyph_number(const gr_font& font, char c) {
    // The cast keeps characters above 127 from going negative where char is signed. One below
    // ft_minchar still gives a negative number, which find_glyph turns down.
    return static_cast<uint8_t>(c) - font.ft_minchar;
}

const gr_font::Glyph* find_glyph(const gr_font& font, char c) {
    const int number = glyph_number(font, c);
    return number >= 0 && number < std::ssize(font.glyphs) ? &font.glyphs[number] : nullptr;
}

// The first matching triple wins, and its spacing replaces the glyph's width as the advance; it is
// not added to it. At a line's end, before a character the font lacks, or for a pair not listed,
// the caller falls back on the width.
std::optional<int> kerned_spacing(const gr_font& font, char c, char next) {
    if (next == '\0' || next == '\n' || !find_glyph(font, next))
        return std::nullopt;
    const int first = glyph_number(font, c);
    const int second = glyph_number(font, next);
    // locate_kerning cuts the table to whole triples, so i + 2 stays inside it. A font without
    // FT_KERNED has an empty table.
    for (size_t i = 0; i < font.kerning.size(); i += 3) {
        if (font.kerning[i] == first && font.kerning[i + 1] == second)
            return font.kerning[i + 2];
    }
    return std::nullopt;
}

void draw_mono_glyph(const gr_font& font, const gr_font::Glyph& glyph, int x, int y,
                     bool underlined) {
    const gr_canvas& canvas = *gr_current_canvas;
    // Each row is padded to whole bytes: a glyph 9 wide takes 2.
    const int row_bytes = (glyph.width + 7) / 8;
    for (int row = 0; row < font.ft_h; row++) {
        const int below_baseline = row - font.ft_baseline;
        // The underline needs rows of the glyph itself: with ft_h 8 and ft_baseline 6 it would
        // start at row 8, so none is drawn.
        const bool solid = underlined && below_baseline >= FIRST_UNDERLINE_ROW &&
                           below_baseline <= LAST_UNDERLINE_ROW;
        for (int column = 0; column < glyph.width; column++) {
            // The leftmost pixel is the high bit. Column 10 tests byte 1 of the row with 0x80 >>
            // 2, which is 0x20.
            if (solid || (glyph.pixels[row * row_bytes + column / 8] & 0x80 >> column % 8))
                gr_bitmap_set_pixel(canvas.bitmap, x + column, y + row, canvas.font_fg_color);
            else if (canvas.font_bg_color != TRANSPARENT_BACKGROUND)
                gr_bitmap_set_pixel(canvas.bitmap, x + column, y + row, canvas.font_bg_color);
        }
    }
}

// The line drawers stop at the line's end and return how far below it the next line starts.
int draw_mono_line(const gr_font& font, TextCursor& text, int x, int y) {
    int line_height = font.ft_h;
    while (!text.at_line_end()) {
        char c = text.take();
        if (is_code(c, CC_COLOR)) {
            if (const auto color = text.take_color())
                gr_current_canvas->font_fg_color = *color;
            continue;
        }
        if (is_code(c, CC_LINE_SPACING)) {
            // Moves only the lines below: after a '3' the next one starts 3 rows lower. The
            // following call begins again from ft_h.
            line_height += text.take_extra_rows();
            continue;
        }
        const bool underlined = c == TEXT_UNDERLINE_CODE;
        if (underlined) {
            // Nothing is left to underline. The line feed stays unread, because the caller takes
            // it.
            if (text.at_line_end())
                break;
            c = text.take();
        }
        if (const gr_font::Glyph* glyph = find_glyph(font, c))
            draw_mono_glyph(font, *glyph, x, y, underlined);
        // Outside the glyph test, so a character the font lacks still leaves a gap.
        x += gr_char_width(c, text.peek()).spacing;
    }
    return line_height;
}

// Obeys no codes and ignores the font colours: the glyph's pixels are already indices into the
// game palette, put there by remap_glyphs.
int draw_color_line(const gr_font& font, TextCursor& text, int x, int y) {
    while (!text.at_line_end()) {
        const char c = text.take();
        if (const gr_font::Glyph* glyph = find_glyph(font, c))
            gr_draw_bitmap_masked(
                x, y, gr_create_bitmap_over(glyph->width, font.ft_h, glyph->pixels.data()));
        x += gr_char_width(c, text.peek()).spacing;
    }
    return font.ft_h;
}

bool is_wholly_outside(int x, int y, const StringSize& size) {
    if (y + size.h < 0 || y > gr_current_canvas->height())
        return true;
    // GR_CENTERED is a marker, not a position, so a centred text is judged by its rows alone.
    return x != GR_CENTERED && (x + size.w < 0 || x > gr_current_canvas->width());
}

}  // namespace

CharWidth gr_char_width(char c, char next) {
    const gr_font& font = current_font();
    const gr_font::Glyph* glyph = find_glyph(font, c);
    // A missing character moves the pen by ft_w, or by half of it in a proportional font: 6 for an
    // ft_w of 12.
    if (!glyph)
        return {0, font.ft_flags & FT_PROPORTIONAL ? font.ft_w / 2 : font.ft_w};
    return {glyph->width, kerned_spacing(font, c, next).value_or(glyph->width)};
}

StringSize gr_get_string_size(std::string_view text) {
    const gr_font& font = current_font();
    // Starts one line high, so even an empty text has the height ft_h.
    StringSize size = {.w = 0, .h = font.ft_h, .average_w = font.ft_w};
    int line_width = 0;
    for (TextCursor cursor(text); !cursor.at_end();) {
        const char c = cursor.take();
        if (c == '\n') {
            size.h += font.ft_h;
            line_width = 0;
        } else if (is_code(c, CC_COLOR)) {
            cursor.take_color();
        } else if (is_code(c, CC_LINE_SPACING)) {
            size.h += cursor.take_extra_rows();
        } else {
            line_width += gr_char_width(c, cursor.peek()).spacing;
            // Compared after each character, so the last line counts without a line feed at its
            // end.
            size.w = std::max(size.w, line_width);
        }
    }
    return size;
}

int gr_centered_x(std::string_view text) {
    int width = 0;
    for (TextCursor cursor(text); !cursor.at_line_end();) {
        const char c = cursor.take();
        width += gr_char_width(c, cursor.peek()).spacing;
    }
    // Negative for a line wider than the canvas: 400 on 320 gives -40, which cuts both sides
    // alike.
    return (gr_current_canvas->width() - width) / 2;
}

void gr_draw_string(int x, int y, std::string_view text) {
    if (!is_wholly_outside(x, y, gr_get_string_size(text)))
        gr_draw_string_unclipped(x, y, text);
}

void gr_draw_string_unclipped(int x, int y, std::string_view text) {
    const gr_font& font = current_font();
    const auto draw_line = font.ft_flags & FT_COLOR ? draw_color_line : draw_mono_line;
    // A drawer stops in front of the line feed, and take() then steps over it. Centring is worked
    // out again for each line, from the text still unread.
    for (TextCursor cursor(text); !cursor.at_end(); cursor.take())
        y += draw_line(font, cursor, x == GR_CENTERED ? gr_centered_x(cursor.rest()) : x, y);
}

void gr_printf(int x, int y, const char* format, ...) {
    // vsnprintf keeps one of these places for the closing NUL.
    std::array<char, 1000> text{};
    va_list values;
    va_start(values, format);
    std::vsnprintf(text.data(), text.size(), format, values);
    va_end(values);
    gr_draw_string(x, y, text.data());
}
