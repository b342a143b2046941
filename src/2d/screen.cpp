/*
 * Keeps one canvas laid over the platform's framebuffer and changes its size and pixel format by
 * mode number. gr_init opens the window, sets the first mode and registers gr_close for program
 * exit, while Graphics_running turns a repeated call of either into a no-op. A mode change looks
 * up a table row, tells the platform, rebuilds gr_current_screen from the row and clears the
 * pixels.
 */
#include "2d/screen.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "2d/palette.h"
#include "misc/error.h"
#include "platform/timer.h"

namespace {

struct ScreenMode {
    int number;
    int w;
    int h;
    BitmapType type;
};

// The platform has the last word: it refuses the modes that have no name here.
constexpr auto SCREEN_MODES = std::to_array<ScreenMode>({
    {SM_320x200, 320, 200, BM_LINEAR},
    {SM_320x240, 320, 240, BM_SVGA},
    {SM_320x400, 320, 400, BM_SVGA},
    {SM_640x400, 640, 400, BM_SVGA},
    {SM_640x480, 640, 480, BM_SVGA},
    {SM_800x600, 800, 600, BM_SVGA},
    {SM_1024x768, 1024, 768, BM_SVGA},
    {17, 640, 480, BM_SVGA15},
    {18, 800, 600, BM_SVGA15},
    {SM_320x100, 320, 100, BM_SVGA},
    {20, 400, 600, BM_SVGA},
    {SM_160x100, 160, 100, BM_LINEAR},
    {22, 320, 400, BM_SVGA},
    {SM_1280x1024, 1280, 1024, BM_SVGA},
});

// Counted in whole screens from the start of the framebuffer: at 320x200 the fill covers 2 * 200 *
// 320 = 128000 bytes, so the framebuffer must hold two screens of the largest mode used.
constexpr int PAGES_CLEARED = 2;

bool Graphics_running = false;

const ScreenMode& find_mode(int number) {
    const auto mode = std::ranges::find(SCREEN_MODES, number, &ScreenMode::number);
    if (mode == SCREEN_MODES.end())
        fatal_error("gr_set_mode: stub mode selected\n");
    return *mode;
}

gr_screen screen_for(const ScreenMode& mode) {
    const gr_bitmap frame = {.bm_w = mode.w,
                             .bm_h = mode.h,
                             .bm_type = mode.type,
                             .bm_rowsize = mode.type == BM_SVGA15 ? 2 * mode.w : mode.w,
                             .bm_data = gr_framebuffer.data()};
    // The aspect is taken relative to 4:3, so 640x480 gives 1920 / 1920 = 1.0 and 320x200 gives
    // 960 / 800 = 1.2.
    return {.canvas = {.bitmap = frame},
            .mode = mode.number,
            .w = mode.w,
            .h = mode.h,
            .aspect = fix_div(3 * mode.w, 4 * mode.h)};
}

}  // namespace

int gr_init(int mode) {
    if (Graphics_running)
        return 1;
    if (plat_open_window() != 0)
        fatal_error("gr_init: Error initalizing graphics library.");
    gr_current_screen = {};
    gr_set_mode(mode);
    gr_set_current_canvas(nullptr);
    Graphics_running = true;
    std::atexit(gr_close);
    return 0;
}

void gr_close() {
    if (!Graphics_running)
        return;
    Graphics_running = false;
    gr_current_screen = {};
    plat_close_window();
}

int gr_set_mode(int mode) {
    if (mode == SM_CURRENT)
        return 0;
    // Looked up first, so an unknown number stops the program before the palette or the platform
    // is touched.
    const ScreenMode& chosen = find_mode(mode);
    gr_palette_clear();
    plat_set_gr_mode(mode, gr_game_palette);
    gr_current_screen = screen_for(chosen);
    const gr_bitmap& frame = gr_current_screen.canvas.bitmap;
    std::fill_n(frame.bm_data, PAGES_CLEARED * frame.bm_h * frame.bm_rowsize, 0);
    gr_set_current_canvas(nullptr);
    return 0;
}

int gr_check_mode(int mode) {
    return plat_validate_gr_mode(mode);
}

void gr_wait_frame() {
    timer_wait_from_mark(Frame_period_us);
    // The mark is set when the wait ends, so a late frame pushes back the ones after it instead of
    // shortening them.
    timer_set_mark();
}

void gr_show_canvas(const gr_canvas& canvas) {
    const gr_bitmap& page = canvas.bitmap;
    // The rows of a window into a wider canvas do not follow one another, so it is no page.
    if (page.bm_type == BM_SVGA && page.bm_rowsize == page.bm_w)
        plat_copy_canvas_to_framebuffer({page.bm_data, static_cast<size_t>(page.bm_w) * page.bm_h});
}
