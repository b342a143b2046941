/*
 * Loads the picture behind menu boxes, keeps a copy of it matched to the game palette, and cuts
 * shadowed boxes from that copy. The picture is loaded on first use and again when the layout
 * changes between low and high resolution. After a palette change newmenu_restore_background must
 * run before the next box is drawn, or the box keeps indexes that belong to the old palette.
 */
#include "menus/background.h"

#include <algorithm>
#include <memory>

#include "2d/blit.h"
#include "2d/draw.h"
#include "2d/pcx.h"
#include "2d/screen.h"
#include "menus/layout.h"

namespace {

constexpr int SHADOW_WIDTH = 6;
constexpr int SHADOW_FADE_LEVEL = 14;

struct box_picture {
    bool hires = false;
    Palette palette{};  // the file's
    // Keeps the file's own colour indexes, so that each remap starts from them and does not build
    // on an earlier one.
    OwnedBitmap as_read;
    OwnedBitmap remapped;
};

std::unique_ptr<box_picture> Box_picture;

void load_box_picture() {
    newmenu_free_background();
    Box_picture = std::make_unique<box_picture>();
    box_picture& picture = *Box_picture;
    picture.hires = layout_is_hires();
    const char* name = picture.hires ? "scoresb.pcx" : "scores.pcx";
    if (pcx_read_bitmap(name, picture.as_read, &picture.palette) != PCX_ERROR_NONE) {
        picture.as_read = gr_create_bitmap(scaled_x(320), scaled_y(200));
        picture.palette = {};
    }
    picture.remapped = gr_create_bitmap(picture.as_read.bm_w, picture.as_read.bm_h);
    newmenu_restore_background();
}

// Along the right and bottom edges, mitred at its two open ends.
void draw_shadow(int left, int top, int right, int bottom) {
    constexpr int LAST = SHADOW_WIDTH - 1;
    gr_fill_fade_level = SHADOW_FADE_LEVEL;
    for (int i = 0; i <= LAST; ++i) {
        // The first column starts 5 rows below the top and the last one at the top. The rows along
        // the bottom likewise begin at left + 5 and end up at left, which gives the slanted ends.
        gr_fill_rect(right - LAST + i, top + LAST - i, right - LAST + i, bottom - LAST);
        gr_fill_span(left + LAST - i, right, bottom - LAST + i);
    }
    gr_fill_fade_level = GR_FADE_LEVELS;
}

}  // namespace

const gr_bitmap& newmenu_box_picture() {
    if (!Box_picture || Box_picture->hires != layout_is_hires())
        load_box_picture();
    return Box_picture->remapped;
}

void newmenu_draw_box_background(int x1, int y1, int x2, int y2) {
    const gr_bitmap& picture = newmenu_box_picture();
    const int left = std::max(x1, 0);
    const int top = std::max(y1, 0);
    // Limited by the picture's size as well: x1 = -10 and x2 = 99 give left 0 and width 100. The
    // shadow follows the clipped box.
    const int w = std::min(x2 - left + 1, picture.bm_w);
    const int h = std::min(y2 - top + 1, picture.bm_h);

    const CanvasScope screen(nullptr);
    gr_blit(w, h, left, top, 0, 0, picture, gr_current_canvas->bitmap);
    draw_shadow(left, top, left + w - 1, top + h - 1);
}

void newmenu_restore_background_rect(int x, int y, int w, int h) {
    // Source and target share their coordinates, which fits only a box drawn from the screen's
    // corner.
    gr_blit(w, h, x, y, x, y, newmenu_box_picture(), gr_current_screen.canvas.bitmap);
}

void newmenu_restore_background() {
    if (!Box_picture)
        return;
    const gr_bitmap& as_read = Box_picture->as_read;
    gr_blit(as_read.bm_w, as_read.bm_h, 0, 0, 0, 0, as_read, Box_picture->remapped);
    gr_remap_bitmap(Box_picture->remapped, Box_picture->palette);
}

void newmenu_free_background() {
    Box_picture.reset();
}
