// Which segments the eye can see, and through which part of the canvas.
#pragma once

#include <array>
#include <cstdint>

#include "render/render.h"

// In pixels, inclusive.
struct seg_window {
    int16_t left, top, right, bottom;

    bool operator==(const seg_window&) const = default;
};

// By entry of Visible_segment_list.
inline std::array<seg_window, MAX_VISIBLE_SEGMENTS> Visible_segment_windows;
inline std::array<int16_t, MAX_VISIBLE_SEGMENTS> Visible_segment_depth;  // in portal steps

// By segment: its entry, or -1.
inline std::array<int16_t, MAX_SEGMENTS> Segment_list_position;

// From this entry on the search gave up before it had looked further.
inline int First_terminal_entry;

seg_window whole_canvas_window();
void render_collect_segments(int start_segnum);
