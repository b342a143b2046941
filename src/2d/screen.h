// The screen: one canvas over the framebuffer that the platform presents.
#pragma once

#include "2d/canvas.h"
#include "platform/video.h"
#include "vecmat/fix.h"

struct gr_screen {
    gr_canvas canvas;
    int mode = 0;
    int w = 0;
    int h = 0;
    fix aspect = 0;  // 1.0 for a 4:3 mode
};

inline gr_screen gr_current_screen;

// Opens the window and sets the mode. 0, or 1 when graphics are already running.
int gr_init(int mode);
void gr_close();

// Leaves a cleared screen canvas current and the palette marked as faded out. 0; an unknown mode is
// fatal.
int gr_set_mode(int mode);

// 0 when the platform accepts the mode, else GR_MODE_UNSUPPORTED.
int gr_check_mode(int mode);

// Waits until one frame period has passed since the last mark, and marks again.
void gr_wait_frame();

// Copies an off-screen BM_SVGA page to the start of the framebuffer; other canvases are left alone.
void gr_show_canvas(const gr_canvas& canvas);
