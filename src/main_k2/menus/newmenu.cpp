// The second game's side of the menu engine.
#include "menus/newmenu.h"

#include <algorithm>
#include <array>
#include <utility>

#include "2d/blit.h"
#include "2d/draw.h"
#include "2d/pcx.h"
#include "2d/screen.h"
#include "data/game_text.h"
#include "data/level_palette.h"
#include "flow/game.h"
#include "menus/layout.h"
#include "menus/list_box.h"
#include "menus/open_menu.h"
#include "misc/bytes.h"
#include "multi/netgame.h"
#include "multi/network.h"
#include "platform/key_codes.h"
#include "render/game_screen.h"
#include "sound/digi.h"
#include "sound/songs.h"

namespace {

constexpr int VISIBLE_ITEMS = 15;
constexpr int TINY_FIXED_WIDTH = 310;

constexpr std::array<int, 6> NETGAME_LIST_COLUMNS = {15, 87, 124, 162, 228, 253};
constexpr int NETGAME_LIST_LINE_GAP = 3;
// The rows above this one are not games.
constexpr int NETGAME_LIST_FIRST_GAME_ROW = 2;

void show_netgame_information(const netgame_info& game) {
    // A level beyond the last difficulty takes the last name, so the index does not run past the
    // names.
    const int difficulty = std::min<int>(game.skill_level, NUM_DIFFICULTY_LEVELS - 1);
    std::array lines = {
        menu_label(text_format("Game: %s", game.game_title.c_str())),
        menu_label(text_format("Mission: %s", game.mission_long_name.c_str())),
        menu_label(text_format("Current Level: %d", game.level_number)),
        menu_label(text_format("Difficulty: %s", game_text(TXT_DIFFICULTY_NAMES + difficulty))),
    };
    // The flag is up while the nested menu runs. A key that reaches handle_netgame_key from there
    // closes the box and does not open a second one.
    Newmenu_info_box_open = true;
    newmenu_run_tiny(nullptr, "Netgame Information", lines);
    Newmenu_info_box_open = false;
}

// The key that opens an information box also closes it.
void handle_netgame_key(open_menu& menu, int key) {
    // Row 5 is game 3. Rows 0 and 1 give a negative number, which is no game.
    const int listed = menu.current - NETGAME_LIST_FIRST_GAME_ROW;
    if (!Newmenu_info_box_open && index_in_range(listed, Num_active_games)) {
        if (key == KEY_U)
            network_ask_game_players(listed);
        else
            show_netgame_information(Active_games[listed]);
    }
    // After show_netgame_information the flag is down again, so the list itself stays open. This
    // holds just for a key pressed inside the box.
    if (Newmenu_info_box_open)
        menu.result = MENU_ESCAPED;
}

// Swaps the current item with the one at index, which lets one function serve both directions. It
// does nothing outside reorder mode or past either end of the menu.
void carry_item_to(open_menu& menu, int index) {
    if (!Newmenu_reorder_mode || menu.current < 0 || !index_in_range(index, menu.count()))
        return;
    newmenu_item& upper = menu.items[std::min(menu.current, index)];
    newmenu_item& lower = menu.items[std::max(menu.current, index)];
    // Text and value travel together; the other fields stay with their rows.
    std::swap(upper.text, lower.text);
    upper.value = std::exchange(lower.value, static_cast<int8_t>(upper.value));
    // The cursor follows the item, so pressing the key again carries it further.
    menu_make_current(menu, index);
}

}  // namespace

bool layout_is_hires() {
    return Screen_hires;
}

void menu_prepare_screen() {
    screen_mode_to_menu();
}

void menu_tend_music() {
    songs_check_redbook();
}

// The decision is made once and kept, so the destructor resumes the effects exactly when the
// constructor paused them, even if the game mode changes in between. A multiplayer game is not
// silenced.
MenuSilence::MenuSilence() : silenced_(Function_mode == FMODE_GAME && !game_is(GM_MULTI)) {
    if (silenced_)
        digi_pause_effects();
}

MenuSilence::~MenuSilence() {
    if (silenced_)
        digi_resume_effects();
}

// Turns the modes that callers set into a style. Tiny menus keep the default line limit; the
// others show 15 lines, or 16 in the two longer contexts.
menu_style menu_style_for(bool tiny) {
    menu_style style = {.tiny = tiny, .flush_left = Newmenu_flush_left};
    if (!tiny) {
        const bool longer =
            Menu_context == MENU_CONTEXT_HOST_GAME || Menu_context == MENU_CONTEXT_MORE_OPTIONS;
        style.most_visible = longer ? VISIBLE_ITEMS + 1 : VISIBLE_ITEMS;
        style.fits_screen = true;
    }
    if (Newmenu_netgame_list) {
        style.extra_line_height = scaled_y(NETGAME_LIST_LINE_GAP);
        style.tab_columns = NETGAME_LIST_COLUMNS;
    }
    return style;
}

void menu_handle_special_key(open_menu& menu, int key) {
    switch (key) {
    case KEY_PAUSE:
        // The permission is used up by one press. A later Pause does nothing until a caller sets
        // the flag again.
        if (std::exchange(Newmenu_pause_closes, false))
            menu.result = MENU_ESCAPED;
        break;
    case KEY_U:
    case KEY_I:
        if (Newmenu_netgame_list)
            handle_netgame_key(menu, key);
        break;
    case KEY_SHIFTED | KEY_UP:
        // Upward, the row where the menu opened is the limit for the cursor's item; downward, the
        // range check in carry_item_to stops it at the end.
        if (menu.current != menu.opened_at)
            carry_item_to(menu, menu.current - 1);
        break;
    case KEY_SHIFTED | KEY_DOWN:
        carry_item_to(menu, menu.current + 1);
        break;
    default:
        break;
    }
}

// A width of 0 makes the box as wide as its text. The edges lie one pixel outside the filled area:
// with x 20, y 50, w 100 and text 8 high, the black covers 20 to 119 by 50 to 57, and the edges
// run along 19 and 120, 49 and 58.
void newmenu_draw_input_box(int w, int x, int y, std::string_view text, bool current) {
    const std::string_view tail = input_visible_tail(text, w);
    const StringSize size = gr_get_string_size(tail);
    const int right = x + (w != 0 ? w : size.w);
    const int bottom = y + size.h;

    gr_set_color(MENU_SHADED_EDGE.nearest());
    gr_fill_rect(x - 1, y - 1, x - 1, bottom - 1);
    gr_fill_span(x - 1, right - 1, y - 1);
    gr_set_color(MENU_LIT_EDGE.nearest());
    gr_fill_span(x, right, bottom);
    gr_fill_rect(right, y - 1, right, bottom);
    gr_set_color(MENU_BLACK.nearest());
    gr_fill_rect(x, y, right - 1, bottom - 1);

    gr_draw_string(x + 1, y + 1, tail);
    // The cursor is placed by the size of the visible tail, not of the whole text.
    if (current)
        gr_draw_string(x + size.w + 1, y, "_");
}

// An unreadable picture leaves a black canvas and the old palette.
void newmenu_show_background_picture(const char* picture) {
    OwnedBitmap pixels;
    Palette palette;
    const bool readable = pcx_read_bitmap(picture, pixels, &palette) == PCX_ERROR_NONE;
    if (readable) {
        const CanvasScope canvas;
        gr_copy_palette(gr_game_palette, palette);
        palette_refresh_dependents(true);
        // The colours now come from the picture, so the name of the palette loaded before no
        // longer describes them.
        Current_palette_name.clear();
    }
    // This comes after the palette change, so that black is looked up among the picture's colours.
    gr_clear_canvas(MENU_BLACK.nearest());
    if (readable)
        gr_draw_bitmap(0, 0, pixels);
}

// Here w is the width of the lines, and the box adds a margin on both sides. On a screen 320 wide
// with a font 8 wide, w is at most 296 and the box 312, which leaves 4 pixels at either side.
list_layout list_box_layout(const char* title, std::span<const std::string> entries) {
    constexpr int GAP_BELOW_TITLE = 5;
    const gr_font& font = *gr_current_canvas->font;
    const gr_canvas& screen = gr_current_screen.canvas;
    const int margin = font.ft_w;
    const int pitch = font.ft_h + 2;

    const int w = std::min(list_widest_text(title, entries) + margin, screen.width() - 3 * margin);
    const int heading = gr_get_string_size(title).h + GAP_BELOW_TITLE;
    const int h = heading + LIST_LINES * pitch;
    const int x = (screen.width() - w) / 2;
    // A list taller than the screen starts its title at the top rather than above it.
    const int y = std::max((screen.height() - h) / 2, 0);
    return {.box = {x - margin, y - margin, w + 2 * margin, h + 2 * margin},
            .title_y = y,
            .line_x = x,
            .line_y = y + heading,
            .line_w = w,
            .line_pitch = pitch,
            .framed = false};
}

// Unlike in list_box_layout, w includes the margins. With a font 8 wide, a widest text of 100
// gives w = 132 and lines of 100 again; on a screen 320 wide the lines are cut to 288 at most.
list_layout file_list_layout(const char* title, std::span<const std::string> entries) {
    constexpr int GAP_ABOVE_TITLE = 10;
    const gr_font& font = *gr_current_canvas->font;
    const gr_canvas& screen = gr_current_screen.canvas;
    const int margin = 2 * font.ft_w;
    const int pitch = font.ft_h + 2;

    const int heading = gr_get_string_size(title).h + 2 * font.ft_h;
    const int w = std::min(screen.width(), list_widest_text(title, entries) + 2 * margin);
    const int h = std::min(screen.height(), heading + LIST_LINES * pitch + 2 * font.ft_h);
    const int x = (screen.width() - w) / 2;
    const int y = (screen.height() - h) / 2;
    return {.box = {x, y, w, h},
            .title_y = y + GAP_ABOVE_TITLE,
            .line_x = x + margin,
            .line_y = y + heading,
            .line_w = w - 2 * margin,
            .line_pitch = pitch,
            .framed = true};
}

int newmenu_run_tiny(const char* title, const char* subtitle, std::span<newmenu_item> items,
                     const newmenu_callback& callback) {
    return newmenu_run_full(title, subtitle, items, callback, 0, nullptr, MENU_FIT, MENU_FIT, true);
}

int newmenu_run_tiny_fixed_width(const char* title, const char* subtitle,
                                 std::span<newmenu_item> items, const newmenu_callback& callback) {
    menu_prepare_screen();  // the width depends on the resolution
    return newmenu_run_full(title, subtitle, items, callback, 0, nullptr,
                            scaled_x(TINY_FIXED_WIDTH), MENU_FIT, true);
}
