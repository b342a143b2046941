// Drawing targets, and which of them is current.
#pragma once

#include "2d/bitmap.h"

struct gr_font;

constexpr int TRANSPARENT_BACKGROUND = -1;

// A view of pixels with the pen that draws into them.
struct gr_canvas {
    gr_bitmap bitmap;
    int color = 0;  // the low byte is drawn
    const gr_font* font = nullptr;
    int font_fg_color = 0;
    int font_bg_color = 0;  // or TRANSPARENT_BACKGROUND

    int width() const { return bitmap.bm_w; }
    int height() const { return bitmap.bm_h; }
};

// Where every drawing call without a target of its own goes. Never null: at first it is the screen.
extern gr_canvas* gr_current_canvas;

// A canvas with pixels of its own. If it is current when it goes away, the screen takes over.
class OwnedCanvas : public gr_canvas {
public:
    OwnedCanvas() = default;
    OwnedCanvas(int w, int h);  // all pixels 0
    OwnedCanvas(OwnedCanvas&& other) noexcept;
    OwnedCanvas& operator=(OwnedCanvas&& other) noexcept;
    ~OwnedCanvas();

    explicit operator bool() const { return static_cast<bool>(pixels_); }

private:
    OwnedBitmap pixels_;
};

// Makes a canvas current (null: the screen) and puts the previous one back at the end of the scope.
class [[nodiscard]] CanvasScope {
public:
    CanvasScope() = default;  // only puts back
    explicit CanvasScope(gr_canvas* canvas);
    explicit CanvasScope(gr_canvas& canvas) : CanvasScope(&canvas) {}
    CanvasScope(const CanvasScope&) = delete;
    CanvasScope& operator=(const CanvasScope&) = delete;
    ~CanvasScope() { gr_current_canvas = previous_; }

private:
    gr_canvas* previous_ = gr_current_canvas;
};

OwnedCanvas gr_create_canvas(int w, int h);

// A window into the parent's pixels, with the parent's pen. The rectangle is not checked: it may
// reach beyond the parent where the memory does too.
gr_canvas gr_create_sub_canvas(const gr_canvas& parent, int x, int y, int w, int h);

void gr_init_canvas(gr_canvas& canvas, uint8_t* pixels, BitmapType type, int w, int h);
void gr_init_sub_canvas(gr_canvas& canvas, const gr_canvas& parent, int x, int y, int w, int h);

// Gives the pixels back before the owner's end, and leaves it empty.
void gr_free_canvas(OwnedCanvas& canvas);

// Null selects the screen.
void gr_set_current_canvas(gr_canvas* canvas);

inline void gr_set_current_canvas(gr_canvas& canvas) {
    gr_current_canvas = &canvas;
}

inline void gr_set_color(int color) {
    gr_current_canvas->color = color;
}
