#include "hud/messages.h"

#include <algorithm>
#include <optional>

#include "2d/draw.h"
#include "data/game_text.h"
#include "flow/game.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "hud/gauges.h"
#include "misc/args.h"
#include "misc/text.h"
#include "render/game_screen.h"
#include "render/game_view.h"
#include "weapons/powerup.h"
#include "world/player_death.h"

namespace {

constexpr hud_color MESSAGE_GREEN{0, 56, 0};
constexpr int NOT_DRAWN = -1;
// A view that starts above this row has covered whatever stood on the border.
constexpr int NARROWEST_MESSAGE_BORDER = 6;

std::optional<int> Message_color;

// Above a reduced view the newest message stands on the border, which no frame redraws.
struct {
    hud_text text;
    int y = NOT_DRAWN;
    int height = NARROWEST_MESSAGE_BORDER;
} Border_line;

int view_top() {
    return Game_view_canvas.bitmap.bm_y;
}

void take_message_pen() {
    if (!Message_color)
        Message_color = MESSAGE_GREEN.index();
    hud_pen(*Message_color);
}

bool border_has_room() {
    return Game_render_mode == 0 && view_has_border() && view_top() >= Game_window_max_h / 8;
}

void draw_on_border(const hud_text& text) {
    if (text.view() == Border_line.text.view())
        return;
    hud_erase_message_line();
    const CanvasScope scope(game_get_screen_canvas());
    take_message_pen();
    const int y = std::max(view_top() - hud_font_height() - 2, 0);
    gr_draw_string(GR_CENTERED, y, text);
    Border_line = {text, y, gr_get_string_size(text).h};
}

int first_line_y() {
    const int height = hud_font_height();
    const bool open_view = Cockpit_mode == CM_FULL_SCREEN || Cockpit_mode == CM_LETTERBOX;
    const int y = open_view && Game_window_w != Game_window_max_w ? 2 * height : height / 2;
    // The missile's view has a title there.
    return Guided_in_main_view && local_guided_missile() ? y + height + 3 : y;
}

void draw_in_view() {
    int y = first_line_y();
    for (int i = 0; i < Hud_messages.count; i++) {
        gr_draw_string(GR_CENTERED, y, Hud_messages[i]);
        y += gr_get_string_size(Hud_messages[i]).h + 1;
    }
}

}  // namespace

bool hud_message_is_filtered(std::string_view text) {
    if (!game_is(GM_MULTI))
        return false;
    return (text_starts_with_nocase(text, "You already") && args_find("-noredundancy")) ||
           (!Non_pickup_message && args_find("-PlayerMessages"));
}

void hud_forget_colors() {
    Message_color.reset();
}

void hud_draw_messages() {
    if (hud_age_messages())
        hud_erase_message_line();
    if (Hud_messages.count == 0)
        return;
    take_message_pen();
    if (border_has_room())
        draw_on_border(Hud_messages.newest());
    else
        draw_in_view();
}

void hud_erase_message_line() {
    if (view_has_border() && Border_line.y != NOT_DRAWN && view_top() >= NARROWEST_MESSAGE_BORDER) {
        tile_background_rect(0, Border_line.y, Game_screen_canvas.width() - 1,
                             Border_line.y + Border_line.height - 1);
        Border_line.y = NOT_DRAWN;
    }
    Border_line.text.clear();
}

void hud_draw_death_message() {
    if (!Player_is_dead)
        return;
    const int height = gr_current_canvas->height();
    if (local_player().lives < 2) {
        const gr_font& font = game_font(TITLE_FONT);
        const char* text = game_text(TXT_GAME_OVER);
        gr_set_current_font(&font);
        gr_fill_fade_level = GR_FADE_LEVELS;
        gr_draw_string(GR_CENTERED, (height - font.ft_h) / 2 + (gr_get_string_size(text).h + 8) / 8,
                       text);
    }
    take_message_pen();
    gr_draw_string(GR_CENTERED, height - hud_font_height() - 3, game_text(TXT_PRESS_ANY_KEY));
}
