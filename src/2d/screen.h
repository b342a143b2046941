// The screen: one canvas over the framebuffer that the platform presents.
#pragma once

#include <array>
#include <cstdint>

#include "2d/canvas.h"
#include "vecmat/fix.h"

constexpr int SM_KEEP_CURRENT = -1;
constexpr int SM_320x200 = 0;
constexpr int SM_320x240 = 2;
constexpr int SM_320x400 = 6;
constexpr int SM_640x400 = 13;
constexpr int SM_640x480 = 14;
constexpr int SM_800x600 = 15;
constexpr int SM_1024x768 = 16;
constexpr int SM_640x480_15BIT = 17;
constexpr int SM_800x600_15BIT = 18;
constexpr int SM_320x100 = 19;
constexpr int SM_400x600 = 20;
constexpr int SM_160x100 = 21;
constexpr int SM_320x400_DOUBLED = 22;
constexpr int SM_1280x1024 = 23;

struct gr_screen {
    gr_canvas canvas;
    int mode = 0;
    int w = 0;
    int h = 0;
    fix aspect = 0;  // 1.0 for a 4:3 mode
};

inline gr_screen gr_current_screen;

// Larger than any mode, so that pages can be kept below the visible one.
inline std::array<uint8_t, 1280 * 1024 * 2> gr_framebuffer;

// Opens the window and sets the mode. 0, or 1 when graphics are already running.
int gr_init(int mode);
void gr_close();

// Leaves a cleared screen canvas current, under a black palette. 0; an unknown mode is fatal.
int gr_set_mode(int mode);

// 0 when the platform accepts the mode, else 11.
int gr_check_mode(int mode);

// Waits until one frame period has passed since the last mark, and marks again.
void gr_wait_frame();

// Copies an off-screen BM_SVGA page to the start of the framebuffer; other canvases are left alone.
void gr_show_canvas(const gr_canvas& canvas);
