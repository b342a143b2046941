// Font files of three characters, 'A' to 'C', four rows high.
#pragma once

#include "2d/font.h"
#include "2d/pictures.h"
#include "misc/bytes.h"
#include "support/temp_dir.h"

// Where the header's fields lie in the file.
constexpr int FONT_SIZE_FIELD = 4;
constexpr int FONT_HEIGHT_FIELD = 10;
constexpr int FONT_MAXCHAR_FIELD = 17;
constexpr int FONT_GLYPHS_FIELD = 20;
constexpr int FONT_WIDTHS_FIELD = 28;
constexpr int FONT_KERNING_FIELD = 32;
constexpr int FONT_FIRST_WIDTH = 36;

// Widths 2, 9 and 3 when proportional, else 4. A glyph is its top row and its left column; in
// colour they are drawn in its own letter. "AC" is kerned to 5.
inline Bytes font_file(int flags) {
    const std::vector<int> widths =
        flags & FT_PROPORTIONAL ? std::vector{2, 9, 3} : std::vector{4, 4, 4};
    Bytes glyphs;
    for (int i = 0; i < 3; i++) {
        for (int y = 0; y < 4; y++) {
            Bytes row(flags & FT_COLOR ? widths[i] : (widths[i] + 7) / 8,
                      flags & FT_COLOR ? TRANSPARENT_COLOR : 0);
            for (int x = 0; x < (y == 0 ? widths[i] : 1); x++) {
                if (flags & FT_COLOR)
                    row[x] = static_cast<uint8_t>('A' + i);
                else
                    row[x / 8] |= 0x80 >> x % 8;
            }
            glyphs.insert(glyphs.end(), row.begin(), row.end());
        }
    }

    constexpr int WIDTHS_AT = 28;
    constexpr int GLYPHS_AT = WIDTHS_AT + 6;
    const int kerning_at = GLYPHS_AT + static_cast<int>(glyphs.size());
    ByteWriter out;
    out.append("BSFN");
    stream_write_s32(out, kerning_at + 4);
    for (const int field : {4, 4, flags, 0, 'A' | 'C' << 8, 1})
        stream_write_s16(out, field);
    for (const int offset : {GLYPHS_AT, 0, WIDTHS_AT, kerning_at})
        stream_write_s32(out, offset);
    for (const int width : widths)
        stream_write_s16(out, width);
    out.append(glyphs);
    out.append(Bytes{0, 2, 5, 255});
    if (flags & FT_COLOR)
        out.append(distinct_palette());
    return {out.written().begin(), out.written().end()};
}

class FontTest : public test::InTempDir {
protected:
    void load(int flags) {
        gr_copy_palette(gr_game_palette, distinct_palette());
        test::write_file("test.fnt", font_file(flags));
        font = gr_load_font("test.fnt");
    }

    Rows text_on(int w, int h, int x, int y, std::string_view text,
                 int background = TRANSPARENT_BACKGROUND) {
        return drawn(w, h, [&] {
            gr_set_current_font(font);
            gr_set_font_colors('#', background);
            gr_draw_string(x, y, text);
        });
    }

    OwnedFont font;
};
