// 256-colour PCX pictures.
#pragma once

#include <string_view>

#include "2d/bitmap.h"
#include "2d/palette.h"

enum PcxError {
    PCX_ERROR_NONE = 0,
    PCX_ERROR_OPENING = 1,
    PCX_ERROR_NO_HEADER = 2,
    PCX_ERROR_WRONG_VERSION = 3,
    PCX_ERROR_READING = 4,
    PCX_ERROR_NO_PALETTE = 5,
    PCX_ERROR_WRITING = 6,
    PCX_ERROR_MEMORY = 7,
};

// Into the top left of existing pixels, such as the screen's; a picture that does not fit is
// PCX_ERROR_READING. The palette is optional.
PcxError pcx_read_bitmap(std::string_view name, const gr_bitmap& bm, Palette* palette);

// The same, but an empty owner is given pixels of the picture's size.
PcxError pcx_read_bitmap(std::string_view name, OwnedBitmap& bm, Palette* palette);

PcxError pcx_write_bitmap(std::string_view name, const gr_bitmap& bm, const Palette& palette);

const char* pcx_error_text(PcxError error);
