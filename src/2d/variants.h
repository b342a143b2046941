// Where the two games' 2D libraries differ. Each program links one set of these.
#pragma once

// Every step of a fade shows the current canvas, whatever the framebuffer held.
extern const bool FADES_SHOW_CURRENT_CANVAS;

// CC_COLOR and CC_LINE_SPACING are codes, not characters.
extern const bool TEXT_HAS_COLOR_AND_SPACING_CODES;
extern const char TEXT_UNDERLINE_CODE;

extern const bool SCALER_MIRRORS;

// Otherwise a plain bitmap that is not stretched is copied with its TRANSPARENT_COLOR pixels.
extern const bool SCALER_ALWAYS_MASKS;

// Otherwise a stretch from only two source columns draws nothing.
extern const bool SCALER_STRETCHES_TWO_COLUMNS;
