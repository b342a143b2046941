/*
 * Decides which messages a netgame lets through, and in which colour and on which row messages are
 * written. It also draws the texts that follow the player's death.
 */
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

std::optional<int> Message_color;

}  // namespace

bool hud_message_is_filtered(std::string_view text) {
    if (!game_is(GM_MULTI))
        return false;
    // The second option lets through only what is written while Non_pickup_message is set.
    return (text_starts_with_nocase(text, "You already") && args_find("-noredundancy")) ||
           (!Non_pickup_message && args_find("-PlayerMessages"));
}

void hud_forget_colors() {
    Message_color.reset();
}

void hud_message_pen() {
    // The palette index is looked up on first use and kept until hud_forget_colors drops it.
    if (!Message_color)
        Message_color = MESSAGE_GREEN.index();
    hud_pen(*Message_color);
}

std::optional<int> hud_border_line_y(int view_top) {
    // The border must be at least an eighth of the full height: 60 rows out of 480.
    if (Game_render_mode != 0 || !view_has_border() || view_top < Game_window_max_h / 8)
        return std::nullopt;
    return std::max(view_top - hud_font_height() - 2, 0);
}

int hud_first_message_y() {
    const int height = hud_font_height();
    const bool open_view = Cockpit_mode == CM_FULL_SCREEN || Cockpit_mode == CM_LETTERBOX;
    // With a font 8 high this gives 4, or 16 in a reduced open view, and the missile's title adds
    // 11.
    const int y = open_view && Game_window_w != Game_window_max_w ? 2 * height : height / 2;
    // The missile's view has a title there.
    return Guided_in_main_view && local_guided_missile() ? y + height + 3 : y;
}

void hud_draw_death_message() {
    if (!Player_is_dead)
        return;
    const int height = gr_current_canvas->height();
    // The count still includes the ship just lost, so 1 means that none is left.
    if (local_player().lives < 2) {
        const gr_font& font = game_font(TITLE_FONT);
        const char* text = game_text(TXT_GAME_OVER);
        gr_set_current_font(&font);
        gr_fill_fade_level = GR_FADE_LEVELS;
        gr_draw_string(GR_CENTERED, (height - font.ft_h) / 2 + (gr_get_string_size(text).h + 8) / 8,
                       text);
    }
    hud_message_pen();
    gr_draw_string(GR_CENTERED, height - hud_font_height() - 3, game_text(TXT_PRESS_ANY_KEY));
}
