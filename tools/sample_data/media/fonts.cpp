// The five fonts, in both resolutions: four in colour for the menus, and a small one-bit font.
#include <cctype>
#include <cmath>
#include <string>

#include "sample_data/media/block_letters.h"
#include "sample_data/media/media.h"
#include "sample_data/media/stroke_letters.h"

namespace sample {
namespace {

constexpr int FIRST_CODE = ' ';
constexpr int LAST_MENU_CODE = 0x88;
constexpr int LAST_SMALL_CODE = 0x84;

struct Pen {
    Point grid;  // pixels from one grid point to the next
    int thickness;
    bool bold;  // drawn a second time, one pixel to the right
};

// Glyph colours run from `top` in the first row to `bottom` at the baseline, and stay there below
// it.
struct Ink {
    Colour top;
    Colour bottom;
};

struct MenuFont {
    const char* name;
    Pen low;
    Pen high;
    Ink ink;
    bool capitals_only = false;
};

constexpr Pen ITEM_LOW{{1, 1}, 1, true};
constexpr Pen ITEM_HIGH{{2, 2}, 2, true};
constexpr Pen SMALL_HIGH{{1.5f, 1.3f}, 1, true};

constexpr MenuFont MENU_FONTS[] = {
    {"font1-1",
     {{1.5f, 1.5f}, 2, true},
     {{3.25f, 3.5f}, 4, true},
     {mix(YELLOW, WHITE, 0.5f), ORANGE * 0.8f},
     true},
    {"font2-1", ITEM_LOW, ITEM_HIGH, {mix(STEEL, WHITE, 0.6f), STEEL * 0.85f}},
    {"font2-2", ITEM_LOW, ITEM_HIGH, {mix(YELLOW, WHITE, 0.75f), YELLOW * 0.95f}},
    {"font2-3", ITEM_LOW, ITEM_HIGH, {mix(CYAN, WHITE, 0.8f), CYAN * 0.85f}},
};

struct Font {
    bool coloured;
    int baseline;
    int nominal_width;
    std::vector<Bitmap> glyphs;  // from FIRST_CODE on, with the gap to the next letter
};

// A letter whose grid points lie on whole pixels, so that its uprights and bars are sharp.
class PixelLetter {
public:
    // Rounds each stroke end to a whole pixel once it is scaled. `width` is the full inked width:
    // a letter 4 grid points wide with `ITEM_HIGH` gives 8 + 2 + 1 = 11 pixels.
    PixelLetter(uint8_t code, Symbols symbols, const Pen& pen)
        : letter_(stroke_letter(code, symbols)),
          radius_(pen.thickness / 2.0f),
          bold_(pen.bold && code < FIRST_SYMBOL) {
        for (Stroke& stroke : letter_.strokes) {
            for (Point* p : {&stroke.from, &stroke.to})
                *p = {std::round(p->x * pen.grid.x), std::round(p->y * pen.grid.y)};
        }
        // Symbols keep the width that boldness would have given them.
        width = static_cast<int>(std::round(letter_.width * pen.grid.x)) + pen.thickness + pen.bold;
    }

    float coverage(int x, int y) const {
        return std::max(plain_coverage(x, y), bold_ ? plain_coverage(x - 1, y) : 0);
    }

    int width;

private:
    // The sample point is the pixel's centre moved back by the radius, since a stroke on grid
    // point 0 must fill pixels from 0 on. With thickness 2 the pixels 0 and 1 lie 0.5 from an
    // upright there and get 1.0, and pixel 2 lies 1.5 away and gets 0.
    float plain_coverage(int x, int y) const {
        const float distance = letter_.distance({x + 0.5f - radius_, y + 0.5f - radius_});
        return std::clamp(radius_ + 0.5f - distance, 0.0f, 1.0f);
    }

    StrokeLetter letter_;
    float radius_;
    bool bold_;
};

// Counts the pixel rows from the top down to and including a stroke on that grid row.
int rows_down_to(int grid_row, const Pen& pen) {
    return static_cast<int>(std::round(grid_row * pen.grid.y)) + pen.thickness;
}

// Soft edges fade into the shadow, as a glyph cannot blend with what lies behind it.
Font menu_font(const MenuFont& style, const Pen& pen) {
    // Thickness 1, 2 and 4 give shadows of 1, 2 and 3 pixels. Glyphs grow by the same amount to
    // the right and below, so that the shadow is not cut off.
    const int shadow = (pen.thickness + 2) / 2;
    const int capital = rows_down_to(GRID_BASELINE, pen);
    const int height = rows_down_to(GRID_BOTTOM - style.capitals_only, pen) + shadow;
    Font font{true, capital - 1};
    for (int code = FIRST_CODE; code <= LAST_MENU_CODE; code++) {
        const PixelLetter letter(style.capitals_only ? std::toupper(code) : code, Symbols::menu,
                                 pen);
        Image glyph(letter.width + shadow, height);
        glyph.paint(glyph.bounds(), [&](int x, int y) {
            const float depth = std::min(static_cast<float>(y) / capital, 1.0f);
            if (const float coverage = letter.coverage(x, y); coverage > 0.35f)
                return mix(style.ink.top, style.ink.bottom, depth) * coverage;
            // Two shifted copies of the letter, one pixel and `shadow` pixels away, make up the
            // shadow.
            const bool shaded = letter.coverage(x - 1, y - 1) > 0.5f ||
                                letter.coverage(x - shadow, y - shadow) > 0.5f;
            return shaded ? BLACK : CLEAR;
        });
        font.glyphs.push_back(glyph.indexed(0));
    }
    // The automap makes room for a text by the nominal width, so it is that of the widest letter.
    font.nominal_width = font.glyphs['W' - FIRST_CODE].width;
    return font;
}

Bitmap mono_glyph(int width, int height, auto&& inked) {
    Image glyph(width, height);
    glyph.paint(glyph.bounds(), [&](int x, int y) { return inked(x, y) ? WHITE : CLEAR; });
    return glyph.indexed(0);
}

// The last column of a glyph is the gap. `x < letter.width()` has to come first, because the gap
// lies outside the letter's rows and `inked` does no check of its own.
Font small_font_low() {
    Font font{false, BlockLetter::HEIGHT - 1, 7};
    for (int code = FIRST_CODE; code <= LAST_SMALL_CODE; code++) {
        const BlockLetter letter = block_letter(code);
        font.glyphs.push_back(
            mono_glyph(letter.width() + 1, BlockLetter::HEIGHT,
                       [&](int x, int y) { return x < letter.width() && letter.inked(x, y); }));
    }
    return font;
}

Font small_font_high() {
    Font font{false, rows_down_to(GRID_BASELINE, SMALL_HIGH) - 1, 14};
    for (int code = FIRST_CODE; code <= LAST_SMALL_CODE; code++) {
        const PixelLetter letter(code, Symbols::keys, SMALL_HIGH);
        font.glyphs.push_back(
            mono_glyph(letter.width + 1, rows_down_to(GRID_BOTTOM, SMALL_HIGH),
                       [&](int x, int y) { return letter.coverage(x, y) > 0.49f; }));
    }
    return font;
}

// Each row starts on a new byte, with the leftmost pixel in the highest bit. A glyph 10 wide takes
// two bytes a row, and its pixel 9 is bit 0x40 of the second.
void write_bits(Writer& out, const Bitmap& glyph) {
    for (int y = 0; y < glyph.height; y++) {
        Bytes row((glyph.width + 7) / 8);
        for (int x = 0; x < glyph.width; x++) {
            if (glyph.pixels[y * glyph.width + x] != INDEX_TRANSPARENT)
                row[x / 8] |= 0x80 >> x % 8;
        }
        out.bytes(row);
    }
}

// The block holds 28 bytes of header, two bytes of width per glyph, then the glyphs' pixels. A
// menu font's 105 glyphs put the pixels at 28 + 210 = 238. The offsets count from the start of the
// block, not from the "BSFN" tag or the length before it. One height is written for the font,
// taken from the first glyph, so the glyphs must share it.
Bytes font_file(const Font& font) {
    constexpr int COLOURED = 1;
    constexpr int PROPORTIONAL = 2;
    constexpr int HEADER_SIZE = 28;
    const size_t count = font.glyphs.size();
    Writer block;
    block.i16(font.nominal_width).i16(font.glyphs[0].height);
    block.i16(PROPORTIONAL | (font.coloured ? COLOURED : 0)).i16(font.baseline);
    block.u8(FIRST_CODE).u8(FIRST_CODE + count - 1).i16((font.nominal_width + 7) / 8);
    block.i32(HEADER_SIZE + 2 * count).i32(0).i32(HEADER_SIZE).i32(0);
    for (const Bitmap& glyph : font.glyphs)
        block.i16(glyph.width);
    for (const Bitmap& glyph : font.glyphs) {
        if (font.coloured)
            block.bytes(glyph.pixels);
        else
            write_bits(block, glyph);
    }
    Writer out;
    out.text("BSFN").i32(block.size()).bytes(block.data());
    // The palette lies behind the block and is not part of the length.
    if (font.coloured)
        out.bytes(palette_components());
    return out.data();
}

}  // namespace

// The second game gets both resolutions, the high one marked by an h in the name; the first stops
// at the low one.
void add_fonts(DataSet& set) {
    for (const MenuFont& style : MENU_FONTS)
        set.add(std::string(style.name) + ".fnt", font_file(menu_font(style, style.low)));
    set.add("font3-1.fnt", font_file(small_font_low()));
    if (set.game == Game::FIRST)
        return;
    for (const MenuFont& style : MENU_FONTS)
        set.add(std::string(style.name) + "h.fnt", font_file(menu_font(style, style.high)));
    set.add("font3-1h.fnt", font_file(small_font_high()));
}

}  // namespace sample
