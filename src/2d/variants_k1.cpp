/*
 * Defines the first game's switches; including variants.h is what gives these constants external
 * linkage.
 */
#include "2d/font.h"
#include "2d/variants.h"

const bool FADES_SHOW_CURRENT_CANVAS = true;

const bool TEXT_HAS_COLOR_AND_SPACING_CODES = false;
const char TEXT_UNDERLINE_CODE = CC_UNDERLINE_AMPERSAND;

const bool SCALER_MIRRORS = false;
const bool SCALER_ALWAYS_MASKS = false;
const bool SCALER_STRETCHES_TWO_COLUMNS = false;
