// The step of IFF reading in which the two games differ.
#pragma once

#include <cstddef>

// Whether a BODY chunk may go on for `leftover` bytes, its pad byte included, after its last row.
bool iff_body_leftover_allowed(size_t leftover, bool has_mask_plane);
