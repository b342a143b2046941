/*
 * Reads an IFF picture into a bitmap and gives up at the first error. The file is read whole, and
 * each chunk gets a reader of its own, so bytes that a chunk leaves unread do not shift the next
 * one. The chunks share one Picture: BMHD sets its size and storage, CMAP its colours, BODY and
 * DLTA its rows, so a BMHD must come before either of the last two. The bitmap is made and filled
 * only when the whole form has been read without error.
 */
#include "iff/iff.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "cfile/cfile.h"
#include "iff/body.h"
#include "misc/bytes.h"

namespace {

constexpr int MAX_PLANES = 8;
// A packed run takes two bytes and gives up to 128, which in one plane are 1024 pixels: 512 for
// each byte.
constexpr size_t MOST_PIXELS_PER_BYTE = 512;  // one plane, packed into runs of 128 bytes
constexpr int COMPONENT_SCALE = 4;            // the file's components have 8 bits

constexpr int MASK_PLANE = 1;
constexpr int MASK_TRANSPARENT_COLOR = 2;

constexpr int COMPRESSION_NONE = 0;
constexpr int COMPRESSION_BYTE_RUN = 1;

// Packs the letters in the order in which `read_big_endian` reads them, as a constant that can be
// a case label: "BMHD" is 0x424D4844.
constexpr uint32_t chunk_id(const char (&name)[5]) {
    return name[0] << 24 | name[1] << 16 | name[2] << 8 | name[3];
}

uint32_t read_big_endian(ByteReader& in, size_t width) {
    uint32_t value = 0;
    for (const uint8_t byte : in.take(width))
        value = value << 8 | byte;
    return value;
}

struct Picture {
    bool planar = false;     // ILBM; a PBM has a byte a pixel
    size_t pixel_limit = 0;  // more than the file could describe is never allocated
    int w = 0;               // 0 until a BMHD has been read
    int h = 0;
    int planes = 0;
    bool has_mask_plane = false;
    int compression = 0;
    Palette palette{};
    std::vector<uint8_t> rows;  // as stored, but unpacked and without mask or padding

    // A plane's row is rounded up to 16 pixels: 17 pixels take 4 bytes, 320 take 40.
    size_t plane_row_size() const { return planar ? (w + 15) / 16 * 2 : w; }
    size_t row_size() const { return planar ? plane_row_size() * planes : w; }
};

// Changes the picture only after the checks have passed. A second BMHD may not change the size,
// and the compression is judged when a BODY comes.
IffError read_header(ByteReader& in, Picture& picture) {
    const int w = static_cast<int>(read_big_endian(in, 2));
    const int h = static_cast<int>(read_big_endian(in, 2));
    in.pad(4);  // position
    const int planes = stream_read_u8(in);
    const int masking = stream_read_u8(in);
    const int compression = stream_read_u8(in);
    in.pad(9);  // transparent colour, pixel aspect and page size
    if (!in.ok())
        return IFF_CORRUPT;
    if (masking > MASK_TRANSPARENT_COLOR)
        return IFF_UNKNOWN_MASK;
    if (picture.w != 0 && (w != picture.w || h != picture.h))
        return IFF_SIZE_MISMATCH;
    const size_t pixels = static_cast<size_t>(w) * h;
    if (planes > MAX_PLANES || pixels == 0 || pixels > picture.pixel_limit)
        return IFF_CORRUPT;

    picture.w = w;
    picture.h = h;
    picture.planes = planes;
    picture.has_mask_plane = masking == MASK_PLANE;
    picture.compression = compression;
    // A BODY fills `row_size` bytes a row, but a DLTA addresses `w` bytes a row, so the larger
    // must fit: 320 pixels in 4 planes need 160 and 320 bytes, 17 pixels in 8 planes need 32 and
    // 17.
    picture.rows.resize(std::max(pixels, picture.row_size() * h));
    return IFF_NO_ERROR;
}

void read_palette(ByteReader& in, Palette& palette) {
    // Whole colours only: 50 bytes give 48 components, or 16 colours. Entries beyond those keep
    // their values.
    const size_t components = std::min(in.size() / 3 * 3, palette.size());
    for (size_t i = 0; i < components; i++)
        palette[i] = stream_read_u8(in) / COMPONENT_SCALE;
}

// Stops at `size` bytes or at the end of the input. A run that passes either fails the stream.
std::vector<uint8_t> unpack_byte_runs(ByteReader& in, size_t size) {
    constexpr int NO_OPERATION = -128;
    std::vector<uint8_t> bytes;
    while (bytes.size() < size && in.remaining() > 0 && in.ok()) {
        // 0 to 127 copies the next 1 to 128 bytes; -1 to -127 repeats the next byte 2 to 128
        // times, so -3 gives four. The body is unpacked as one stream, so a run may cross from one
        // row into the next.
        const int control = stream_read_s8(in);
        if (control >= 0) {
            const std::span<const uint8_t> literal = in.take(control + 1);
            bytes.insert(bytes.end(), literal.begin(), literal.end());
        } else if (control != NO_OPERATION) {
            bytes.insert(bytes.end(), 1 - control, stream_read_u8(in));
        }
    }
    if (bytes.size() > size)
        in.fail();
    return bytes;
}

IffError iff_decode_body(ByteReader& in, Picture& picture) {
    const size_t row_size = picture.row_size();
    // The mask is stored as one more plane after the colours of each row, so copying `row_size`
    // bytes from each stored row leaves it out.
    size_t stored_row_size = row_size + (picture.has_mask_plane ? picture.plane_row_size() : 0);
    std::vector<uint8_t> unpacked;
    std::span<const uint8_t> stored;
    if (picture.compression == COMPRESSION_NONE) {
        // Adds a byte only to a PBM of odd width: 321 pixels are stored as 322 bytes. The planes
        // of an ILBM are even already.
        stored_row_size += picture.plane_row_size() % 2;
        // Takes what there is, so that a short last row reaches the test below. With 320x200
        // pixels, 4 planes and a mask, a stored row has 200 bytes, and 199 * 200 + 160 = 39960 are
        // enough.
        stored = in.take(std::min(stored_row_size * picture.h, in.remaining()));
    } else if (picture.compression == COMPRESSION_BYTE_RUN) {
        unpacked = unpack_byte_runs(in, stored_row_size * picture.h);
        stored = unpacked;
    } else {
        return IFF_CORRUPT;
    }

    // The last row's mask and padding may be missing.
    if (!in.ok() || stored.size() < stored_row_size * (picture.h - 1) + row_size)
        return IFF_CORRUPT;
    for (int y = 0; y < picture.h; y++)
        std::ranges::copy(stored.subspan(y * stored_row_size, row_size),
                          picture.rows.data() + y * row_size);

    // `read_chunks` keeps the pad byte of an odd chunk out of this reader, so it is counted in
    // here.
    const size_t leftover = in.remaining() + in.size() % 2;
    return iff_body_leftover_allowed(leftover, picture.has_mask_plane) ? IFF_NO_ERROR : IFF_CORRUPT;
}

// The operations cover the row, or one pixel more where the writer padded it.
bool apply_delta_row(ByteReader& in, std::span<uint8_t> row) {
    constexpr size_t RUN = 0;
    constexpr size_t LONGEST_LITERAL = 128;  // higher codes skip pixels
    size_t x = 0;
    // Gives the part of the next `count` pixels that lies in the row, but moves `x` by all of
    // them. At 318 of 320, a count of 5 yields 2 pixels and leaves `x` at 323, which the last test
    // refuses.
    const auto cover = [&](size_t count) {
        const std::span<uint8_t> rest = row.subspan(std::min(x, row.size()));
        x += count;
        return rest.first(std::min(count, rest.size()));
    };

    for (int operations = stream_read_u8(in); operations > 0; operations--) {
        const size_t code = stream_read_u8(in);
        // The count comes before the colour, and the colour is read even when the count is 0.
        if (code == RUN) {
            const std::span<uint8_t> pixels = cover(stream_read_u8(in));
            std::ranges::fill(pixels, stream_read_u8(in));
        } else if (code <= LONGEST_LITERAL) {
            const std::span<const uint8_t> literal = in.take(code);
            const std::span<uint8_t> pixels = cover(literal.size());
            std::ranges::copy(literal.first(pixels.size()), pixels.begin());
        } else {
            // Skipped pixels keep what the rows already hold: code 200 passes over 72.
            cover(code - LONGEST_LITERAL);
        }
    }
    return in.ok() && (x == row.size() || x == row.size() + 1);
}

// Changes the rows in place, a byte a pixel and `w` bytes a row. One byte may be left at the end.
IffError apply_delta(ByteReader& in, Picture& picture) {
    const size_t w = picture.w;
    in.pad(4);
    for (int y = 0; y < picture.h; y++) {
        if (!apply_delta_row(in, std::span(picture.rows).subspan(y * w, w)))
            return IFF_CORRUPT;
    }
    return in.remaining() <= 1 ? IFF_NO_ERROR : IFF_CORRUPT;
}

// Chunks of other kinds are passed over. Without a BMHD there are no rows to write to, so BODY and
// DLTA are refused.
IffError read_chunk(uint32_t id, ByteReader& in, Picture& picture) {
    const bool has_header = picture.w != 0;
    switch (id) {
    case chunk_id("BMHD"):
        return read_header(in, picture);
    case chunk_id("CMAP"):
        read_palette(in, picture.palette);
        return IFF_NO_ERROR;
    case chunk_id("BODY"):
        return has_header ? iff_decode_body(in, picture) : IFF_CORRUPT;
    case chunk_id("DLTA"):
        return has_header ? apply_delta(in, picture) : IFF_CORRUPT;
    case chunk_id("ANHD"):  // belongs to a frame that follows another
        return IFF_CORRUPT;
    default:
        return IFF_NO_ERROR;
    }
}

IffError read_chunks(ByteReader& form, Picture& picture) {
    while (form.remaining() > 0) {
        const uint32_t id = read_big_endian(form, 4);
        const uint32_t length = read_big_endian(form, 4);
        ByteReader chunk(form.take(length));
        // Chunks start at even offsets: one of 5 bytes takes up 6, though its length says 5.
        form.pad(length % 2);
        if (!form.ok())
            return IFF_CORRUPT;
        if (const IffError error = read_chunk(id, chunk, picture))
            return error;
    }
    // A BMHD is required, a BODY is not: without one the rows stay zero.
    return picture.w != 0 ? IFF_NO_ERROR : IFF_CORRUPT;
}

IffError read_form(std::span<const uint8_t> contents, Picture& picture) {
    ByteReader file(contents);
    if (read_big_endian(file, 4) != chunk_id("FORM"))
        return IFF_NOT_IFF;
    const uint32_t length = read_big_endian(file, 4);
    const uint32_t type = read_big_endian(file, 4);
    if (!file.ok())
        return IFF_CORRUPT;
    if (type == chunk_id("ANIM"))
        return IFF_FORM_IS_ANIM;
    if (type != chunk_id("ILBM") && type != chunk_id("PBM "))
        return IFF_UNKNOWN_FORM;

    picture.planar = type == chunk_id("ILBM");
    // Must be set before the chunks are read, as `read_header` tests against it: a file of 1000
    // bytes may claim 512000 pixels at most.
    picture.pixel_limit = contents.size() * MOST_PIXELS_PER_BYTE;
    // The form's length includes the type just read. Bytes after the form are ignored.
    ByteReader form(file.take(length - sizeof type));
    return file.ok() ? read_chunks(form, picture) : IFF_CORRUPT;
}

uint8_t color_at(const Picture& picture, int x, int y) {
    const uint8_t* row = picture.rows.data() + y * picture.row_size();
    if (!picture.planar)
        return row[x];
    int color = 0;
    // The leftmost pixel is the highest bit, and plane 0 gives the lowest bit of the colour. Pixel
    // 10 is bit 5 of byte 1 in each plane.
    for (int plane = 0; plane < picture.planes; plane++)
        color |= (row[plane * picture.plane_row_size() + x / 8] >> (7 - x % 8) & 1) << plane;
    return static_cast<uint8_t>(color);
}

// Halves components of 0 to 63 to 5 bits, red highest: (63, 32, 0) becomes 31, 16, 0, or 0x7E00.
int to_15bit(const Palette& palette, uint8_t color) {
    const uint8_t* rgb = &palette[3 * color];
    return rgb[0] / 2 << 10 | rgb[1] / 2 << 5 | rgb[2] / 2;
}

void fill_bitmap(const gr_bitmap& bm, const Picture& picture) {
    for (int y = 0; y < picture.h; y++) {
        uint8_t* to = bm.pixel_at(0, y);
        for (int x = 0; x < picture.w; x++) {
            const uint8_t color = color_at(picture, x, y);
            if (bm.bm_type == BM_RGB15) {
                // Stored low byte first, so 0x7E00 is written as 00 7E.
                const int rgb = to_15bit(picture.palette, color);
                *to++ = static_cast<uint8_t>(rgb);
                *to++ = static_cast<uint8_t>(rgb >> 8);
            } else {
                *to++ = color;
            }
        }
    }
}

}  // namespace

IffError iff_read_bitmap(std::string_view name, OwnedBitmap& bm, BitmapType type,
                         Palette* palette) {
    // Emptied before anything can fail, so that no error leaves the old picture behind.
    gr_free_bitmap(bm);
    const auto contents = cfile_read_all(name);
    if (!contents)
        return cfile_exists(name) ? IFF_READ_ERROR : IFF_NO_FILE;

    Picture picture;
    if (const IffError error = read_form(*contents, picture))
        return error;

    bm = OwnedBitmap(picture.w, picture.h, type == BM_RGB15 ? BM_RGB15 : BM_LINEAR);
    if (!bm)
        return IFF_NO_MEMORY;
    fill_bitmap(bm, picture);
    // Written on success only; after an error the caller's palette is as it was.
    if (palette)
        *palette = picture.palette;
    return IFF_NO_ERROR;
}

const char* iff_error_text(IffError error) {
    // In the order of IffError, since the code is the index. A number past the last text gives an
    // empty string.
    static constexpr std::array TEXTS = {
        "No error.",
        "Not enough mem for loading or processing bitmap.",
        "IFF file has unknown FORM type.",
        "Not an IFF file.",
        "Cannot open file.",
        "Tried to save invalid type, like BM_RGB15.",
        "Bad data in file.",
        "ANIM file cannot be loaded with normal bitmap loader.",
        "Normal bitmap file cannot be loaded with anim loader.",
        "Array not big enough on anim brush read.",
        "Unknown mask type in bitmap header.",
        "Error reading file.",
    };
    return index_in_range(error, TEXTS.size()) ? TEXTS[error] : "";
}
