/*
 * Draws the fixed surroundings of the automap once on each of two pages and then switches between
 * those pages. The constructor paints the background, the title and the help lines on both,
 * because a flip redraws none of them. Each frame calls flip(), which makes the other page's view
 * current, then draws, then calls show() to present that page. Text goes through make_text_bitmap,
 * which stretches it to suit the tall pixels of this mode.
 */
#include "hud/automap_screen.h"

#include <algorithm>

#include "2d/blit.h"
#include "2d/draw.h"
#include "2d/palette.h"
#include "2d/pcx.h"
#include "2d/screen.h"
#include "data/game_text.h"
#include "hud/automap_rules.h"
#include "hud/fonts.h"
#include "misc/error.h"

namespace {

constexpr plat_size PAGE = {320, 400};
constexpr plat_rect VIEW = {16, 69, 288, 272};

}  // namespace

OwnedCanvas make_text_bitmap(std::string_view text, const gr_font& font, int foreground,
                             int background, bool double_rows) {
    // The size is measured with the current canvas's font, so a canvas without pixels carries the
    // font until the real one can be created.
    gr_canvas ruler;
    ruler.font = &font;
    const CanvasScope scope(ruler);
    // Empty text still gets a canvas one pixel wide.
    OwnedCanvas canvas = gr_create_canvas(std::max(gr_get_string_size(text).w, 1), 2 * font.ft_h);
    gr_set_current_canvas(canvas);
    gr_set_current_font(&font);
    gr_clear_canvas(TRANSPARENT_COLOR);
    gr_set_font_colors(foreground, background);
    gr_draw_string(0, 0, text);
    // Working upwards keeps each source row intact until it has been copied: with 16 rows, row 15
    // takes row 7 and row 1 takes row 0.
    for (int row = canvas.height() - 1; double_rows && row > 0; --row)
        std::ranges::copy(canvas.bitmap.row(row / 2), canvas.bitmap.row(row).begin());
    return canvas;
}

OwnedBitmap automap_load_background(const char* name) {
    OwnedBitmap picture;
    Palette palette{};
    if (const PcxError error = pcx_read_bitmap(name, picture, &palette))
        fatal_error("File %s - PCX error: %s", name, pcx_error_text(error));
    gr_remap_bitmap(picture, palette);
    return picture;
}

// The second page lies below the screen, inside the framebuffer.
AutomapPages::AutomapPages(const gr_bitmap& background) {
    for (int i = 0; i < 2; ++i) {
        // The second page starts at row 401, so the framebuffer must hold 801 rows.
        pages_[i] =
            gr_create_sub_canvas(gr_current_screen.canvas, 0, i * (PAGE.h + 1), PAGE.w, PAGE.h);
        // A view shares its page's pixels, so what is drawn in it appears on the page at 16, 69.
        views_[i] = gr_create_sub_canvas(pages_[i], VIEW.x, VIEW.y, VIEW.w, VIEW.h);
        const CanvasScope scope(pages_[i]);
        gr_draw_bitmap(0, 0, background);
    }
    const gr_font& small = game_font(GAME_FONT);
    const int grey = AUTOMAP_HELP_COLOR.nearest();
    automap_print_on_pages(40, 22, game_text(TXT_AUTOMAP), game_font(TITLE_FONT), grey);
    automap_print_on_pages(AUTOMAP_HELP_X, 353, game_text(TXT_AUTOMAP_HELP_TURN), small, grey);
    automap_print_on_pages(AUTOMAP_HELP_X, 369, game_text(TXT_AUTOMAP_HELP_SLIDE), small, grey);
    automap_print_on_pages(AUTOMAP_HELP_X, 385, game_text(TXT_AUTOMAP_HELP_ZOOM), small, grey);
}

void AutomapPages::automap_print_on_pages(int x, int y, std::string_view text, const gr_font& font,
                                          int color) {
    const OwnedCanvas label = make_text_bitmap(text, font, color, TRANSPARENT_BACKGROUND, true);
    for (gr_canvas& page : pages_) {
        const CanvasScope scope(page);
        gr_draw_bitmap_masked(x, y, label.bitmap);
    }
}

void AutomapPages::flip() {
    current_ ^= 1;
    gr_set_current_canvas(views_[current_]);
}

void AutomapPages::show() const {
    gr_show_canvas(pages_[current_]);
}
