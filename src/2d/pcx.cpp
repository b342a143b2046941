/*
 * Reads and writes PCX pictures as whole files held in memory. Reading is one forward pass over a
 * single ByteReader: header, then pixel rows, then palette, each step starting where the one
 * before stopped. Both read functions share that pass and differ only in how they supply the
 * pixels. One field list serves reading and writing, so the two header layouts cannot drift apart.
 */
#include "2d/pcx.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "2d/run_length.h"
#include "cfile/cfile.h"
#include "misc/bytes.h"
#include "platform/os/files.h"

namespace {

constexpr uint8_t RUN_CODE = 0xC0;
constexpr int MOST_PIXELS_PER_BYTE = 32;  // a run of 63 takes two
constexpr uint8_t PALETTE_MARKER = 12;
constexpr int COMPONENT_SCALE = 4;  // the file's components have 8 bits

// The only kind that is read or written.
struct PcxFormat {
    // The defaults are both what gets written and what a file must match to be read.
    uint8_t manufacturer = 10;
    uint8_t version = 5;
    uint8_t encoding = 1;
    uint8_t bits_per_pixel = 8;
    uint8_t color_planes = 1;

    bool operator==(const PcxFormat&) const = default;
};

struct PcxHeader {
    PcxFormat format;
    int xmin = 0;
    int ymin = 0;
    int xmax = 0;
    int ymax = 0;
    int bytes_per_line = 0;  // not used when reading: rows have no padding

    // Both edges are inclusive: xmin 0 and xmax 319 make 320 columns.
    int width() const { return xmax - xmin + 1; }
    int height() const { return ymax - ymin + 1; }
};

// The order of the calls is the file layout, and with the padding it comes to 128 bytes.
void header_fields(ByteStream& io, PcxHeader& header) {
    io.u8(header.format.manufacturer);
    io.u8(header.format.version);
    io.u8(header.format.encoding);
    io.u8(header.format.bits_per_pixel);
    io.i16(header.xmin);
    io.i16(header.ymin);
    io.i16(header.xmax);
    io.i16(header.ymax);
    io.pad(53);
    io.u8(header.format.color_planes);
    io.i16(header.bytes_per_line);
    io.pad(60);
}

// A run that passes the end of the row is cut there.
bool decode_row(ByteReader& in, std::span<uint8_t> row) {
    while (!row.empty()) {
        uint8_t color = stream_read_u8(in);
        size_t count = 1;
        if (color >= RUN_CODE) {
            // With three pixels left, 0xC5 0x07 stores three sevens and drops the other two. A
            // bare 0xC0 counts zero: its colour byte is consumed, but the row does not advance.
            count = std::min<size_t>(color - RUN_CODE, row.size());
            color = stream_read_u8(in);
        }
        if (!in.ok())
            return false;
        std::ranges::fill(row.first(count), color);
        row = row.subspan(count);
    }
    return true;
}

PcxError read_palette(ByteReader& in, Palette& palette) {
    if (in.remaining() == 0)
        return PCX_ERROR_NO_PALETTE;
    // Any other byte here leaves the palette as it was and is not an error.
    if (stream_read_u8(in) != PALETTE_MARKER)
        return PCX_ERROR_NONE;
    const std::span<const uint8_t> stored = in.take(palette.size());
    if (!in.ok())
        return PCX_ERROR_READING;
    // 255 becomes 63, so every stored byte lands within the 0..63 range of a Palette.
    for (size_t i = 0; i < palette.size(); i++)
        palette[i] = stored[i] / COMPONENT_SCALE;
    return PCX_ERROR_NONE;
}

// `pixels_for` is asked for the bitmap to fill once the picture's width and height are known.
PcxError read_picture(std::string_view name, Palette* palette, auto pixels_for) {
    const auto file = cfile_read_all(name);
    if (!file)
        return PCX_ERROR_OPENING;
    ByteReader in(*file);
    PcxHeader header;
    header_fields(in, header);
    if (!in.ok())
        return PCX_ERROR_NO_HEADER;
    if (header.format != PcxFormat{})
        return PCX_ERROR_WRONG_VERSION;

    const int w = header.width();
    const int h = header.height();
    // Checked before pixels are asked for, so a short file cannot demand a huge bitmap: 1000
    // remaining bytes allow at most 32000 pixels. The sign tests must come first, because the
    // product is unsigned.
    if (w <= 0 || h <= 0 || static_cast<size_t>(w) * h > in.remaining() * MOST_PIXELS_PER_BYTE)
        return PCX_ERROR_READING;
    const gr_bitmap bm = pixels_for(w, h);
    if (!bm.bm_data)
        return PCX_ERROR_MEMORY;
    // This also catches an owner that already had pixels, since it keeps its old size.
    if (w > bm.bm_w || h > bm.bm_h)
        return PCX_ERROR_READING;

    for (int y = 0; y < h; y++) {
        if (!decode_row(in, bm.row(y).first(w)))
            return PCX_ERROR_READING;
    }
    return palette ? read_palette(in, *palette) : PCX_ERROR_NONE;
}

std::vector<uint8_t> encode_picture(const gr_bitmap& bm, const Palette& palette) {
    PcxHeader header = {.xmax = bm.bm_w - 1, .ymax = bm.bm_h - 1, .bytes_per_line = bm.bm_w};
    ByteWriter header_bytes;
    header_fields(header_bytes, header);

    std::vector<uint8_t> file(header_bytes.written().begin(), header_bytes.written().end());
    // Each row is encoded by itself, because the reader cuts runs at the row's end.
    for (int y = 0; y < bm.bm_h; y++)
        append_runs(file, bm.row(y), RUN_CODE);
    file.push_back(PALETTE_MARKER);
    for (const uint8_t component : palette)
        file.push_back(static_cast<uint8_t>(component * COMPONENT_SCALE));
    return file;
}

// Leaves no trace: an existing file is not changed and a new one is removed again.
bool can_open_for_writing(std::string_view name) {
    // Must be asked before opening, as append mode creates a missing file.
    const bool existed = os_file_exists(name);
    const bool opened = os_open_file(name, "ab") != nullptr;
    if (opened && !existed)
        os_remove_file(name);
    return opened;
}

}  // namespace

PcxError pcx_read_bitmap(std::string_view name, const gr_bitmap& bm, Palette* palette) {
    return read_picture(name, palette, [&](int, int) { return bm; });
}

PcxError pcx_read_bitmap(std::string_view name, OwnedBitmap& bm, Palette* palette) {
    return read_picture(name, palette, [&](int w, int h) -> gr_bitmap {
        // The new pixels stay with the owner even if a later row fails to decode.
        if (!bm)
            bm = OwnedBitmap(w, h);
        return bm;
    });
}

PcxError pcx_write_bitmap(std::string_view name, const gr_bitmap& bm, const Palette& palette) {
    if (os_write_file(name, encode_picture(bm, palette)))
        return PCX_ERROR_NONE;
    // Only after a failed write does this probe tell a file that cannot be opened from one that
    // could not be filled.
    return can_open_for_writing(name) ? PCX_ERROR_WRITING : PCX_ERROR_OPENING;
}

const char* pcx_error_text(PcxError error) {
    // Indexed by the PcxError value, so the order must follow the enum; a value beyond the table
    // gives an empty string.
    static constexpr std::array TEXTS = {
        "No error.",
        "Error opening file.",
        "Couldn't read PCX header.",
        "Unsupported PCX version.",
        "Error reading data.",
        "Couldn't find palette information.",
        "Error writing data.",
    };
    return index_in_range(error, TEXTS.size()) ? TEXTS[error] : "";
}
