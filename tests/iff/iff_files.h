// IFF files put together by hand.
#pragma once

#include <string_view>
#include <vector>

#include "2d/pictures.h"
#include "iff/iff.h"
#include "support/temp_dir.h"

// The length is written high byte first and leaves out the id and the pad. Three data bytes give a
// length of 3 but 12 bytes in all.
inline Bytes chunk(std::string_view id, const Bytes& data) {
    Bytes bytes(id.begin(), id.end());
    for (const int shift : {24, 16, 8, 0})
        bytes.push_back(static_cast<uint8_t>(data.size() >> shift));
    for (const uint8_t byte : data)
        bytes.push_back(byte);
    if (data.size() % 2 != 0)
        bytes.push_back(0);
    return bytes;
}

// The chunks are already padded to even lengths, so they can simply be joined. The length of the
// form includes the four letters of its type.
inline Bytes form(std::string_view type, const std::vector<Bytes>& chunks) {
    Bytes data(type.begin(), type.end());
    for (const Bytes& bytes : chunks)
        data.insert(data.end(), bytes.begin(), bytes.end());
    return chunk("FORM", data);
}

// Sizes are single bytes here, so a side is at most 255.
inline Bytes header(uint8_t w, uint8_t h, uint8_t planes = 8, uint8_t masking = 0,
                    uint8_t compression = 0) {
    return chunk("BMHD", {0, w, 0, h, 0, 0, 0, 0, planes, masking, compression,  //
                          0, 0, 0, 1, 1, 0, w, 0, h});
}

// Each read replaces the same file, and bm and palette keep the result for the test to inspect.
class Iff : public test::InTempDir {
protected:
    IffError read(const Bytes& file, BitmapType type = BM_LINEAR) {
        test::write_file("a.bbm", file);
        return iff_read_bitmap("a.bbm", bm, type, &palette);
    }

    // Of 16 x 1 pixels in one plane, with bytes to spare after the row.
    IffError read_with_leftover(bool mask_plane, int leftover) {
        // Sixteen pixels take two bytes, and a mask row takes two more.
        const Bytes body((mask_plane ? 4 : 2) + leftover);
        return read(form("ILBM", {header(16, 1, 1, mask_plane), chunk("BODY", body)}));
    }

    OwnedBitmap bm;
    Palette palette{};
};
