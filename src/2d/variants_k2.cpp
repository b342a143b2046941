/*
 * Defines the second game's switches: text with colour and spacing codes, and a scaler that
 * mirrors.
 */
#include "2d/font.h"
#include "2d/variants.h"

const bool FADES_SHOW_CURRENT_CANVAS = false;

const bool TEXT_HAS_COLOR_AND_SPACING_CODES = true;
const char TEXT_UNDERLINE_CODE = CC_UNDERLINE;

const bool SCALER_MIRRORS = true;
const bool SCALER_ALWAYS_MASKS = true;
const bool SCALER_STRETCHES_TWO_COLUMNS = true;
