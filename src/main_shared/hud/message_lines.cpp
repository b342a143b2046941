// Where the messages are drawn: in the view, or on the border above it.
#include "2d/draw.h"
#include "hud/messages.h"
#include "render/game_screen.h"

namespace {

constexpr int NOT_DRAWN = -1;
// A view that starts above this row has covered whatever stood on the border.
constexpr int NARROWEST_MESSAGE_BORDER = 6;

// Above a reduced view the newest message stands on the border, which no frame redraws.
struct {
    hud_text text;
    int y = NOT_DRAWN;
    int height = NARROWEST_MESSAGE_BORDER;
} Border_line;

int view_top() {
    return Game_view_canvas.bitmap.bm_y;
}

void draw_on_border(const hud_text& text, int y) {
    if (text.view() == Border_line.text.view())
        return;
    hud_erase_message_line();
    const CanvasScope scope(game_get_screen_canvas());
    hud_message_pen();
    gr_draw_string(GR_CENTERED, y, text);
    Border_line = {text, y, gr_get_string_size(text).h};
}

void draw_in_view() {
    int y = hud_first_message_y();
    for (int i = 0; i < Hud_messages.count; i++) {
        gr_draw_string(GR_CENTERED, y, Hud_messages[i]);
        y += gr_get_string_size(Hud_messages[i]).h + 1;
    }
}

}  // namespace

void hud_draw_messages() {
    if (hud_age_messages())
        hud_erase_message_line();
    if (Hud_messages.count == 0)
        return;
    hud_message_pen();
    if (const std::optional<int> y = hud_border_line_y(view_top()))
        draw_on_border(Hud_messages.newest(), *y);
    else
        draw_in_view();
}

void hud_forget_message_line() {
    Border_line = {};
}

void hud_erase_message_line() {
    if (view_has_border() && Border_line.y != NOT_DRAWN && view_top() >= NARROWEST_MESSAGE_BORDER) {
        tile_background_rect(0, Border_line.y, Game_screen_canvas.width() - 1,
                             Border_line.y + Border_line.height - 1);
        Border_line.y = NOT_DRAWN;
    }
    Border_line.text.clear();
}
