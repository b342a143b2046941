// Where a menu's box and its items go.
#include <algorithm>
#include <string>

#include "2d/font.h"
#include "2d/screen.h"
#include "menus/layout.h"
#include "menus/menus_rules.h"
#include "menus/modal.h"
#include "menus/open_menu.h"

namespace {

constexpr int BORDER = 15;
constexpr int GAP_BELOW_HEADER = 8;
constexpr int WIDEST_INPUT = 200;  // in either resolution
constexpr menu_color TITLE_COLOR = {62, 62, 62};
constexpr menu_color SUBTITLE_COLOR = {42, 42, 42};

plat_size heading_size(const char* text, font_role font) {
    if (!text)
        return {};
    gr_set_current_font(&game_font(font));
    const StringSize size = gr_get_string_size(text);
    return {size.w, size.h};
}

int wider_of(std::string_view a, std::string_view b) {
    return std::max(gr_get_string_size(a).w, gr_get_string_size(b).w);
}

// Room for the longest text it may take.
int prepare_input(newmenu_item& item) {
    item.edit_copy = item.text.substr(0, NM_MAX_TEXT_LEN);
    item.value = NO_CURSOR;
    item.editing = false;
    return item.text_limit * (gr_current_canvas->font->ft_w + scaled_x(1));
}

// A slider keeps `slider_gap` between its text and its track.
void measure_item(newmenu_item& item, int slider_gap) {
    const StringSize size = gr_get_string_size(item.text);
    item.w = size.w;
    item.h = size.h;
    item.right_width = 0;
    item.edit_copy.clear();
    item.redraw = true;

    switch (item.type) {
    case NM_TYPE_SLIDER:
        item.w += gr_get_string_size(slider_track(item)).w + slider_gap;
        break;
    case NM_TYPE_CHECK:
        item.right_width = wider_of(GLYPH_CHECK_OFF, GLYPH_CHECK_ON);
        break;
    case NM_TYPE_RADIO:
        item.right_width = wider_of(GLYPH_RADIO_OFF, GLYPH_RADIO_ON);
        break;
    case NM_TYPE_NUMBER:
        item.right_width = wider_of(std::to_string(item.minimum), std::to_string(item.maximum));
        break;
    case NM_TYPE_INPUT:
        item.w = std::min(prepare_input(item), WIDEST_INPUT);
        break;
    case NM_TYPE_INPUT_MENU:
        item.w = prepare_input(item);
        break;
    case NM_TYPE_MENU:
    case NM_TYPE_TEXT:
        break;
    }
}

// Gives the y below the last item.
int stack_items(open_menu& menu, int y) {
    const gr_font& font = game_font(menu.style.tiny ? GAME_FONT : MENU_FONT);
    gr_set_current_font(&font);
    for (newmenu_item& item : menu.items) {
        // Every slider, the first one too, or its text runs into its track.
        measure_item(item, font.ft_w);
        item.h += menu.style.extra_line_height;
        item.y = y;
        y += item.h + 1;
    }
    return y;
}

// Gives the height that the box has to hold. Its borders are part of it, so that the box shows
// whole on the screen.
int decide_scrolling(open_menu& menu, int header_height, int full_height) {
    const int most = menu.style.most_visible;
    const int pitch = menu.items.back().h + 1;
    const int gap = scaled_y(GAP_BELOW_HEADER);
    const int border = scaled_x(BORDER);
    const int room = gr_current_screen.canvas.height() - 2 * border;
    const bool too_many = most > 0 && menu.count() > most && full_height > (most + 1) * pitch + gap;
    // Scrolling moves every line by the same pitch, which a menu with a taller line (the room for
    // a saved game's picture) does not have.
    const bool even = std::ranges::all_of(
        menu.items, [&](const newmenu_item& item) { return item.h + 1 == pitch; });
    menu.scrolls = too_many || (menu.style.fits_screen && even && full_height > room);
    if (!menu.scrolls) {
        menu.visible_count = menu.count();
        return full_height;
    }
    // A low header may push the lines of a menu with many into the bottom border. One that scrolls
    // only because the screen is low keeps them clear of it.
    const int header = header_height > border || !too_many ? header_height : 0;
    const int most_shown = too_many ? most : menu.count() - 1;
    menu.visible_count = std::clamp((room - header - gap) / pitch, 1, std::max(most_shown, 1));
    return menu.visible_count * pitch + gap + header;
}

int largest(std::span<const newmenu_item> items, int newmenu_item::*field) {
    return (*std::ranges::max_element(items, {}, field)).*field;
}

}  // namespace

plat_rect menu_lay_out(open_menu& menu, const char* title, const char* subtitle, int width,
                       int height) {
    const plat_size title_size = heading_size(title, TITLE_FONT);
    const plat_size subtitle_size = heading_size(subtitle, SUBTITLE_FONT);
    const int header_height = title_size.h + subtitle_size.h;
    const int full_height = stack_items(menu, header_height + scaled_y(GAP_BELOW_HEADER));
    const int content_height = decide_scrolling(menu, header_height, full_height);

    const int column = width >= 0 ? width : largest(menu.items, &newmenu_item::w);
    const int widest_glyph = largest(menu.items, &newmenu_item::right_width);
    const int glyph_column = widest_glyph > 0 ? widest_glyph + scaled_x(GLYPH_COLUMN_GAP) : 0;
    const int total = std::max({column + glyph_column, title_size.w, subtitle_size.w});
    const int left_pad = (total - column - glyph_column) / 2;

    const int border = scaled_x(BORDER);
    for (newmenu_item& item : menu.items) {
        item.w = column;
        item.x = border + (menu.style.flush_left ? 0 : left_pad + glyph_column);
        item.y += border;
    }

    const gr_canvas& screen = gr_current_screen.canvas;
    const int w = std::min(screen.width(), total + 2 * border);
    const int h = std::min(screen.height(), (height >= 0 ? height : content_height) + 2 * border);
    return {(screen.width() - w) / 2, (screen.height() - h) / 2, w, h};
}

void menu_draw_header(const char* title, const char* subtitle) {
    int y = scaled_x(BORDER);
    if (title) {
        menu_set_pen(TITLE_FONT, TITLE_COLOR);
        gr_draw_string(GR_CENTERED, y, title);
        y += gr_get_string_size(title).h;
    }
    if (subtitle) {
        menu_set_pen(SUBTITLE_FONT, SUBTITLE_COLOR);
        gr_draw_string(GR_CENTERED, y, subtitle);
    }
}
