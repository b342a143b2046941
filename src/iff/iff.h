// IFF pictures of the forms ILBM and PBM.
#pragma once

#include <string_view>

#include "2d/bitmap.h"
#include "2d/palette.h"

enum IffError {
    IFF_NO_ERROR = 0,
    IFF_NO_MEMORY = 1,
    IFF_UNKNOWN_FORM = 2,
    IFF_NOT_IFF = 3,
    IFF_NO_FILE = 4,
    IFF_BAD_BITMAP_TYPE = 5,
    IFF_CORRUPT = 6,
    IFF_FORM_IS_ANIM = 7,
    IFF_FORM_IS_BITMAP = 8,
    IFF_TOO_MANY_BITMAPS = 9,
    IFF_UNKNOWN_MASK = 10,
    IFF_READ_ERROR = 11,
    IFF_SIZE_MISMATCH = 12,
};

// Replaces `bm` with the picture, as BM_LINEAR or BM_RGB15; after an error it is empty. The palette
// is optional.
IffError iff_read_bitmap(std::string_view name, OwnedBitmap& bm, BitmapType type, Palette* palette);

const char* iff_error_text(IffError error);
