// The first game's side of the menu engine.
#include "menus/newmenu.h"

#include <algorithm>

#include "2d/blit.h"
#include "2d/draw.h"
#include "2d/pcx.h"
#include "2d/screen.h"
#include "menus/layout.h"
#include "menus/list_box.h"
#include "menus/open_menu.h"
#include "render/game_screen.h"

namespace {

constexpr int PICTURE_W = 320;
constexpr int PICTURE_H = 200;

constexpr int LIST_BORDER = 15;
constexpr int LIST_LINE_PITCH = 12;

// A box larger than the screen is pinned to the top left corner instead of getting a negative
// position. On a 320 by 200 screen a square of 171 lands at x = 74, y = 14.
plat_rect centred_on_screen(int w, int h) {
    const gr_canvas& screen = gr_current_screen.canvas;
    return {std::max(screen.width() - w, 0) / 2, std::max(screen.height() - h, 0) / 2, w, h};
}

}  // namespace

bool layout_is_hires() {
    return false;
}

void menu_prepare_screen() {
    screen_mode_select(SCREEN_MENU);
}

menu_style menu_style_for(bool) {
    return {.fits_screen = true};
}

// Shows the tail of the text, so the end being typed stays in view. A width of 0 makes the box as
// wide as that tail. The cursor is drawn after the text and is not counted in the size.
void newmenu_draw_input_box(int w, int x, int y, std::string_view text, bool current) {
    const std::string_view tail = input_visible_tail(text, w);
    const StringSize size = gr_get_string_size(tail);
    gr_set_color(MENU_BLACK.nearest());
    gr_fill_rect(x, y, x + (w != 0 ? w : size.w) - 1, y + size.h - 1);
    gr_draw_string(x, y, tail);
    if (current)
        gr_draw_string(x + size.w, y, "_");
}

// The picture is in the game palette already.
void newmenu_show_background_picture(const char* picture) {
    // Clearing first leaves a black screen when the picture cannot be read, and black margins when
    // the screen is larger than the picture.
    gr_clear_canvas(MENU_BLACK.nearest());
    OwnedBitmap pixels;
    const plat_rect area = centred_on_screen(PICTURE_W, PICTURE_H);
    if (pcx_read_bitmap(picture, pixels, nullptr) == PCX_ERROR_NONE)
        gr_blit(area.w, area.h, area.x, area.y, 0, 0, pixels, gr_current_canvas->bitmap);
}

list_layout list_box_layout(const char* title, std::span<const std::string> entries) {
    constexpr int ROOM_BESIDE_TEXT = 10;
    constexpr int GAP_BELOW_TITLE = 5;
    const int heading = gr_get_string_size(title).h + GAP_BELOW_TITLE;
    // The text width is capped at 320 - 2 * 15 = 290, so the box with its borders never exceeds
    // 320. A widest text of 100 gives lines of 110 and a box of 140.
    const int w =
        std::min(list_widest_text(title, entries) + ROOM_BESIDE_TEXT, PICTURE_W - 2 * LIST_BORDER);
    const plat_rect box = centred_on_screen(
        w + 2 * LIST_BORDER, heading + LIST_LINES * LIST_LINE_PITCH + 2 * LIST_BORDER);
    return {.box = box,
            .title_y = box.y + LIST_BORDER,
            .line_x = box.x + LIST_BORDER,
            .line_y = box.y + LIST_BORDER + heading,
            .line_w = w,
            .line_pitch = LIST_LINE_PITCH,
            .framed = false};
}

list_layout file_list_layout(const char*, std::span<const std::string>) {
    constexpr int SIDE = 171;
    constexpr int GAP_ABOVE_TITLE = 10;
    constexpr int GAP_ABOVE_LINES = 52;
    const plat_rect box = centred_on_screen(SIDE, SIDE);
    return {.box = box,
            .title_y = box.y + GAP_ABOVE_TITLE,
            .line_x = box.x + LIST_BORDER,
            .line_y = box.y + GAP_ABOVE_LINES,
            .line_w = SIDE - 2 * LIST_BORDER,
            .line_pitch = LIST_LINE_PITCH,
            .framed = false};
}
