/*
 * Keeps the window for the 3D view and paints the border around it. The view is a sub-canvas of
 * the off-screen render buffer, while the border goes straight onto the game screen. A mode change
 * passes through cockpit_set_mode, which lets cockpit_setup lay out the screen anew. The border's
 * tiles come from a picture that cockpit_background_load must have read first; until then the
 * tiling routine draws nothing.
 */
#include "render/game_screen.h"

#include <algorithm>

#include "2d/blit.h"
#include "2d/draw.h"
#include "2d/palette.h"
#include "2d/pcx.h"
#include "hud/messages.h"
#include "misc/error.h"
#include "render/render_rules.h"

namespace {

OwnedBitmap Statusbar_background;

}  // namespace

void game_set_view_window(int x, int y, int w, int h) {
    gr_init_sub_canvas(Game_view_canvas, Game_render_buffer, x, y, w, h);
}

gr_canvas& game_get_screen_canvas() {
    return Game_screen_canvas;
}

void game_screen_close() {
    gr_free_canvas(Game_render_canvas);
    // Both canvases look into the render canvas's pixels, so they must not outlive it.
    Game_render_buffer = Game_view_canvas = {};
    gr_free_bitmap(Statusbar_background);
    Cockpit_hole_mask.reset();
}

void cockpit_set_mode(cockpit_mode mode) {
    // The range test relies on the order of the enum and also turns CM_NONE away. Setting the
    // current mode again does not repeat the setup.
    if (mode == Cockpit_mode || mode < CM_FULL_COCKPIT || mode > CM_LETTERBOX)
        return;
    Cockpit_mode = mode;
    cockpit_setup();
}

void cockpit_request_reinit() {
    Cockpit_reinit_pending = true;
    Cockpit_last_drawn_mode = CM_NONE;
}

void cockpit_background_load() {
    gr_free_bitmap(Statusbar_background);
    Palette palette;
    const char* name = border_picture_name();
    if (const PcxError error = pcx_read_bitmap(name, Statusbar_background, &palette))
        fatal_error("File %s - PCX error: %s", name, pcx_error_text(error));
    // The picture brings its own palette, so its pixels need translating before they can be drawn.
    gr_remap_bitmap(Statusbar_background, palette);
}

// The tiles are aligned to the screen's origin, so that any two rectangles meet without a seam.
void tile_background_rect(int x0, int y0, int x1, int y1) {
    const gr_bitmap& tile = Statusbar_background;
    // An empty tile would make the remainders below divide by zero.
    if (tile.bm_w == 0 || tile.bm_h == 0)
        return;
    for (int y = std::max(y0, 0), h = 0; y <= y1; y += h) {
        // Only the first and last rows are cut. With a tile 64 high, rows 50 to 200 are covered in
        // heights of 14, 64, 64 and 9.
        h = std::min(tile.bm_h - y % tile.bm_h, y1 - y + 1);
        for (int x = std::max(x0, 0), w = 0; x <= x1; x += w) {
            w = std::min(tile.bm_w - x % tile.bm_w, x1 - x + 1);
            gr_blit(w, h, x, y, x % tile.bm_w, y % tile.bm_h, tile, Game_screen_canvas.bitmap);
        }
    }
}

void fill_view_border() {
    // A cockpit's picture is no border. Around a letterbox, which a screen without cockpit
    // pictures lets shrink, lies the letterbox's black, or the view's old picture would stay.
    if (Cockpit_mode == CM_FULL_COCKPIT || Cockpit_mode == CM_REAR_VIEW)
        return;
    const bool letterbox = Cockpit_mode == CM_LETTERBOX;
    const auto fill = [letterbox](int x0, int y0, int x1, int y1) {
        if (!letterbox) {
            tile_background_rect(x0, y0, x1, y1);
        } else if (x0 <= x1 && y0 <= y1) {
            const CanvasScope screen(Game_screen_canvas);
            gr_set_color(gr_closest_color(0, 0, 0));
            gr_fill_rect(x0, y0, x1, y1);
        }
    };
    const int left = Game_window_x;
    const int top = Game_window_y;
    const int right = left + Game_window_w - 1;
    const int bottom = top + Game_window_h - 1;
    // The margin below is taken to be as high as the one above. With top 20 and height 160 the
    // window ends at row 179 and the border at row 199; rows further down stay untouched.
    const int last_row = bottom + top;
    // The side strips take the full height and the other two just the window's width, so no pixel
    // is painted twice. A window that touches an edge yields an empty strip, which both ways of
    // filling skip.
    fill(0, 0, left - 1, last_row);
    fill(right + 1, 0, Game_screen_canvas.width() - 1, last_row);
    fill(left, 0, right, top - 1);
    fill(left, bottom + 1, right, last_row);
    hud_forget_message_line();
}
