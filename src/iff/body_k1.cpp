/*
 * Allows one spare byte, or two with a mask plane.
 */
#include "iff/body.h"

bool iff_body_leftover_allowed(size_t leftover, bool has_mask_plane) {
    return leftover <= (has_mask_plane ? 2 : 1);
}
