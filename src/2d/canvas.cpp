/*
 * Keeps track of the canvas being drawn on and makes canvases that own or borrow pixels. Whenever
 * an owned canvas is moved, freed or destroyed, the current pointer is moved along or sent back to
 * the screen, so it does not stay on a canvas that has gone.
 */
#include "2d/canvas.h"

#include <utility>

#include "2d/screen.h"

// Set at compile time, so it is valid even while other files' globals are being constructed.
constinit gr_canvas* gr_current_canvas = &gr_current_screen.canvas;

namespace {

void stop_drawing_on(const gr_canvas& canvas) {
    if (gr_current_canvas == &canvas)
        gr_set_current_canvas(nullptr);
}

}  // namespace

OwnedCanvas::OwnedCanvas(int w, int h) : pixels_(gr_create_bitmap(w, h)) {
    // Copies only the view; pixels_ keeps the memory alive.
    bitmap = pixels_;
}

OwnedCanvas::OwnedCanvas(OwnedCanvas&& other) noexcept {
    *this = std::move(other);
}

OwnedCanvas& OwnedCanvas::operator=(OwnedCanvas&& other) noexcept {
    gr_canvas::operator=(std::exchange<gr_canvas>(other, {}));
    pixels_ = std::move(other.pixels_);
    // The drawing follows the pixels to their new owner.
    if (gr_current_canvas == &other)
        gr_current_canvas = this;
    return *this;
}

OwnedCanvas::~OwnedCanvas() {
    stop_drawing_on(*this);
}

// previous_ has already taken the old canvas, as members are initialized before this body runs.
CanvasScope::CanvasScope(gr_canvas* canvas) {
    gr_set_current_canvas(canvas);
}

OwnedCanvas gr_create_canvas(int w, int h) {
    return {w, h};
}

gr_canvas gr_create_sub_canvas(const gr_canvas& parent, int x, int y, int w, int h) {
    gr_canvas window = parent;
    window.bitmap = gr_create_sub_bitmap(parent.bitmap, x, y, w, h);
    // The parent's flags, such as RLE, are not passed on to the window.
    window.bitmap.bm_flags = 0;
    return window;
}

void gr_init_canvas(gr_canvas& canvas, uint8_t* pixels, BitmapType type, int w, int h) {
    // A planar row takes a quarter of the width in bytes: 320 pixels give 80.
    canvas = {.bitmap = {.bm_w = w,
                         .bm_h = h,
                         .bm_type = type,
                         .bm_rowsize = type == BM_PLANAR ? w / 4 : w,
                         .bm_data = pixels}};
}

void gr_init_sub_canvas(gr_canvas& canvas, const gr_canvas& parent, int x, int y, int w, int h) {
    canvas = gr_create_sub_canvas(parent, x, y, w, h);
}

void gr_free_canvas(OwnedCanvas& canvas) {
    // Done before emptying, or drawing would go on to a canvas without pixels.
    stop_drawing_on(canvas);
    canvas = {};
}

void gr_set_current_canvas(gr_canvas* canvas) {
    gr_current_canvas = canvas ? canvas : &gr_current_screen.canvas;
}
