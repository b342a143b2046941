/*
 * Builds a font from a file held in memory: it checks the magic, copies the data block into the
 * font, and points the glyph and kerning spans into that copy. A colour font's pixels are then
 * remapped with the palette that follows the block. The work is done on a local gr_font, which
 * replaces the caller's only after every check has passed. The caller's object keeps its address,
 * so canvases that point to it stay valid across a reload.
 */
#include "2d/font_file.h"

#include <algorithm>
#include <string>
#include <utility>

#include "2d/palette.h"
#include "cfile/cfile.h"
#include "misc/bytes.h"
#include "misc/error.h"

namespace {

constexpr std::string_view FONT_MAGIC = "BSFN";
constexpr uint8_t END_OF_KERNING = 255;

// From the start of the data block.
struct TableOffsets {
    int32_t glyphs = 0;
    int32_t widths = 0;
    int32_t kerning = 0;
};

// The calls follow the layout of the block, so their order is the file format. Reads past the end
// show up later, in header.ok().
void header_fields(ByteStream& io, gr_font& font, TableOffsets& offsets) {
    io.i16(font.ft_w);
    io.i16(font.ft_h);
    io.i16(font.ft_flags);
    io.i16(font.ft_baseline);
    io.u8(font.ft_minchar);
    io.u8(font.ft_maxchar);
    io.i16(font.ft_bytewidth);
    io.i32(offsets.glyphs);
    io.pad(4);
    io.i32(offsets.widths);
    io.i32(offsets.kerning);
}

bool locate_glyphs(gr_font& font, const TableOffsets& offsets) {
    const bool proportional = font.ft_flags & FT_PROPORTIONAL;
    ByteReader widths(font.block);
    // Only a proportional font has its width table read; for others the reader stays unused.
    if (proportional)
        widths.seek(offsets.widths);

    // Glyphs lie one after another from here, with no gaps. 64 bits keep the sum below from
    // overflowing on a bad offset.
    int64_t start = offsets.glyphs;
    for (int c = font.ft_minchar; c <= font.ft_maxchar; c++) {
        const int width = proportional ? stream_read_s16(widths) : font.ft_w;
        // With ft_h 8, a glyph 9 wide takes 72 bytes in colour and 16 in mono.
        const int size = font.ft_h * (font.ft_flags & FT_COLOR ? width : (width + 7) / 8);
        // Must come before subspan(), which is undefined outside the block.
        if (!widths.ok() || width < 0 || start < 0 || start + size > std::ssize(font.block))
            return false;
        font.glyphs.push_back({width, std::span(font.block).subspan(start, size)});
        start += size;
    }
    return true;
}

bool locate_kerning(gr_font& font, int32_t offset) {
    if (offset < 0)
        return false;
    // Looks only at the first byte of each triple, so a spacing of 255 does not end the table. An
    // offset beyond the block skips the loop and fails.
    for (size_t end = offset; end < font.block.size(); end += 3) {
        if (font.block[end] == END_OF_KERNING) {
            font.kerning = std::span(font.block).subspan(offset, end - offset);
            return true;
        }
    }
    return false;
}

// The file must stand just after the data block, and the glyphs must be located already.
bool remap_glyphs(gr_font& font, ByteReader& file) {
    Palette palette;
    file.bytes(palette);
    if (!file.ok())
        return false;
    RemapTable table = gr_build_remap_table(palette);
    // Matching by likeness could send this index to a painted colour, and the glyph's background
    // would then show.
    table[TRANSPARENT_COLOR] = TRANSPARENT_COLOR;
    ColorCounts counts{};
    for (const gr_font::Glyph& glyph : font.glyphs)
        gr_remap_pixels(glyph.pixels, table, counts);
    return true;
}

// Fills an empty font from the data block at the file's position. False when anything in the block
// leads out of it.
bool gr_read_font_data(gr_font& font, ByteReader& file, uint32_t size) {
    const std::span<const uint8_t> block = file.take(size);
    font.block.assign(block.begin(), block.end());

    ByteReader header(font.block);
    TableOffsets offsets;
    header_fields(header, font, offsets);
    if (!header.ok() || font.ft_w < 0 || font.ft_h < 0 || font.ft_maxchar < font.ft_minchar)
        return false;
    if (!locate_glyphs(font, offsets))
        return false;
    if ((font.ft_flags & FT_KERNED) && !locate_kerning(font, offsets.kerning))
        return false;
    return !(font.ft_flags & FT_COLOR) || remap_glyphs(font, file);
}

}  // namespace

void read_font_file(gr_font& font, std::string_view name) {
    const auto contents = cfile_read_all(name);
    if (!contents)
        fatal_error("Can't open font file %s", std::string(name).c_str());

    ByteReader file(*contents);
    const bool has_magic = std::ranges::equal(file.take(FONT_MAGIC.size()), FONT_MAGIC);
    const uint32_t size = stream_read_s32(file);
    gr_font read;
    if (!has_magic || !gr_read_font_data(read, file, size))
        fatal_error("File %s is not a font file", std::string(name).c_str());
    // Moving a vector hands over its buffer, so the spans still point into the font's own block.
    // After a copy they would point into the local one.
    font = std::move(read);
}

OwnedFont open_font_file(std::string_view name) {
    OwnedFont font(new gr_font);
    read_font_file(*font, name);
    gr_set_current_font(font);
    gr_set_font_colors(0, 0);
    return font;
}

void gr_free_font(OwnedFont& font) {
    // Runs FontDeleter and leaves the pointer null, so a second call does nothing.
    font.reset();
}
