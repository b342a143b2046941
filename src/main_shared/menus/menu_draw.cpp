// Drawing a menu's items.
#include <algorithm>
#include <string>

#include "2d/blit.h"
#include "2d/draw.h"
#include "2d/font.h"
#include "menus/background.h"
#include "menus/layout.h"
#include "menus/menus_rules.h"
#include "menus/modal.h"
#include "menus/open_menu.h"
#include "platform/timer.h"

namespace {

// A line is repainted between these, which keeps clear of the box's shadow.
constexpr int LINE_LEFT_MARGIN = 5;
constexpr int LINE_RIGHT_MARGIN = 10;

// Width kept free at the right of an input's text, so that the cursor fits behind it.
constexpr int ROOM_FOR_CURSOR = 10;
// In fixed-point seconds this is a single bit, which changes every half second.
constexpr fix CURSOR_SHOWN_BIT = 0.5_fix;

constexpr int SCROLL_MARK_DISTANCE = 12;
constexpr int SCROLL_MARK_WIDTH = 10;
constexpr std::string_view NO_MARK = "  ";

constexpr menu_color ITEM_COLOR = {42, 42, 42};
constexpr menu_color TINY_COLOR = {29, 29, 47};
constexpr menu_color TINY_CURRENT_COLOR = {57, 49, 20};
constexpr menu_color TINY_HEADING_COLOR = {63, 63, 63};

// Erases by copying the same rectangle from the backdrop, which must therefore line up with the
// canvas pixel for pixel.
void repaint(const open_menu& menu, int x, int y, int w, int h) {
    const gr_bitmap& backdrop = menu.own_backdrop ? *menu.own_backdrop : newmenu_box_picture();
    gr_blit(w, h, x, y, x, y, backdrop, menu.canvas.bitmap);
}

void draw_flush_right(int right, int y, std::string_view text) {
    gr_draw_string(right - gr_get_string_size(text).w, y, text);
}

// Each tab uses up the next column, measured from `left` in 320 x 200 units. With columns 30 and
// 60, the text after the first tab starts 60 pixels in on a hires screen. A tab left over when the
// columns run out is drawn like any other character.
void draw_in_columns(std::span<const int> columns, int left, int y, std::string_view text) {
    int x = left;
    for (const char& c : text) {
        if (c == '\t' && !columns.empty()) {
            x = left + scaled_x(columns.front());
            columns = columns.subspan(1);
        } else {
            gr_draw_string(x, y, {&c, 1});
            x += gr_get_string_size({&c, 1}).w;
        }
    }
}

void newmenu_draw_string(const open_menu& menu, int w, int x, int y, std::string_view text) {
    // Clears nearly the whole width of the box, including the glyph column, with one pixel to
    // spare above and below. Marks beside the line must therefore be drawn after it.
    repaint(menu, LINE_LEFT_MARGIN, y - 1,
            menu.canvas.width() - LINE_LEFT_MARGIN - LINE_RIGHT_MARGIN,
            gr_get_string_size(text).h + 2);
    const size_t tab = text.find('\t');
    // Tab columns come first. Without them, a tab splits the line into a left part and a part
    // flush right in `w`; with no width, the text is drawn as it stands.
    if (!menu.style.tab_columns.empty()) {
        draw_in_columns(menu.style.tab_columns, x, y, text);
    } else if (tab != text.npos && w > 0) {
        gr_draw_string(x, y, text.substr(0, tab));
        draw_flush_right(x + w, y, text.substr(tab + 1));
    } else {
        gr_draw_string(x, y, text);
    }
}

// Into the glyph column, which lies left of x.
void newmenu_draw_right_text(const open_menu& menu, int width, int x, int y,
                             std::string_view text) {
    const StringSize size = gr_get_string_size(text);
    const int right = x - scaled_x(GLYPH_COLUMN_GAP);
    // A given width clears a strip of fixed size, so that "99" wipes out all of an earlier "100".
    // Zero clears just the width of the new text.
    const int strip = width != 0 ? width : size.w;
    repaint(menu, right - strip, y, strip, size.h);
    draw_flush_right(right, y, text);
}

// In a tiny menu a leading tab marks a heading, which keeps its colour even when it is the current
// line.
void choose_pen(const open_menu& menu, const newmenu_item& item, bool current) {
    if (!menu.style.tiny) {
        const font_role plain = item.type == NM_TYPE_TEXT ? MENU_LABEL_FONT : MENU_FONT;
        menu_set_pen(current ? MENU_CURRENT_FONT : plain, ITEM_COLOR);
    } else if (item.text.starts_with('\t')) {
        menu_set_pen(GAME_FONT, TINY_HEADING_COLOR);
    } else {
        menu_set_pen(GAME_FONT, current ? TINY_CURRENT_COLOR : TINY_COLOR);
    }
}

std::string item_line(const newmenu_item& item) {
    if (item.type != NM_TYPE_SLIDER)
        return item.text;
    std::string track = slider_track(item);
    // The 1 skips the left end of the track: with a minimum of 0, value 3 is at position 4. The
    // value must already be within its range, which newmenu_draw_item sees to before this is
    // called.
    track[1 + item.value - item.minimum] = GLYPH_SLIDER_THUMB;
    return item.text + '\t' + track;
}

// What stands in the glyph column.
std::string item_mark(const newmenu_item& item) {
    switch (item.type) {
    case NM_TYPE_CHECK:
        return std::string(item.value ? GLYPH_CHECK_ON : GLYPH_CHECK_OFF);
    case NM_TYPE_RADIO:
        return std::string(item.value ? GLYPH_RADIO_ON : GLYPH_RADIO_OFF);
    case NM_TYPE_NUMBER:
        return std::to_string(item.value);
    default:
        return {};
    }
}

// Moves the item up by the lines scrolled away, each as high as the last item plus one pixel. With
// a height of 9 and three lines hidden that is 30 pixels. It counts on rows of equal height and at
// least one item.
int shown_y(const open_menu& menu, const newmenu_item& item) {
    return item.y - menu.first_visible * (menu.items.back().h + 1);
}

void newmenu_draw_item(const open_menu& menu, newmenu_item& item, bool current) {
    const int y = shown_y(menu, item);
    choose_pen(menu, item, current);
    if (item_takes_typing(item)) {
        // Scrolling may have left another line's text around the box.
        newmenu_draw_string(menu, item.w, item.x, y, "");
        newmenu_draw_input_box(item.w, item.x, y, item.text, current);
        return;
    }
    // Written back to the item, not just used for drawing. If the maximum is below the minimum the
    // minimum wins, a case std::clamp does not allow.
    if (item.type == NM_TYPE_NUMBER || item.type == NM_TYPE_SLIDER)
        item.value = std::max(item.minimum, std::min(item.value, item.maximum));
    // The line goes first, because its repaint would wipe the mark in the glyph column.
    newmenu_draw_string(menu, item.w, item.x, y, item_line(item));
    if (const std::string mark = item_mark(item); !mark.empty())
        newmenu_draw_right_text(menu, item.right_width, item.x, y, mark);
}

void blink_cursor(const open_menu& menu, const newmenu_item& item) {
    choose_pen(menu, item, true);
    // Measures the same tail that fits in the box, so the cursor stands right behind the last
    // visible character.
    const int x = item.x + gr_get_string_size(input_visible_tail(item.text, item.w)).w;
    const int y = shown_y(menu, item);
    if (timer_fix_seconds() & CURSOR_SHOWN_BIT) {
        gr_draw_string(x, y, "_");
    } else {
        const gr_font& font = *gr_current_canvas->font;
        gr_set_color(MENU_BLACK.nearest());
        // In the dark half the cursor's cell is filled with black, but no further than the right
        // edge of the input.
        gr_fill_rect(x, y, std::min(x + font.ft_w, item.x + item.w) - 1, y + font.ft_h - 1);
    }
}

void draw_scroll_mark(const open_menu& menu, const newmenu_item& item, std::string_view mark) {
    menu_set_pen(MENU_CURRENT_FONT, ITEM_COLOR);
    newmenu_draw_right_text(menu, scaled_x(SCROLL_MARK_WIDTH),
                            item.x - scaled_x(SCROLL_MARK_DISTANCE), shown_y(menu, item), mark);
}

}  // namespace

// One step for each possible value, between the two ends: 0 to 10 gives 11 steps and 13
// characters. A reversed range still gives one step.
std::string slider_track(const newmenu_item& item) {
    const int steps = std::max(item.maximum - item.minimum, 0) + 1;
    return GLYPH_SLIDER_LEFT + std::string(steps, GLYPH_SLIDER_STEP) + GLYPH_SLIDER_RIGHT;
}

// Drops characters from the front, so the end being typed stays in view. With a width of 60 the
// text that remains is at most 50 wide.
std::string_view input_visible_tail(std::string_view text, int width) {
    while (!text.empty() && gr_get_string_size(text).w > width - ROOM_FOR_CURSOR)
        text.remove_prefix(1);
    return text;
}

// Draws nothing itself. The flags are acted on by menu_draw_changes, and an item scrolled out of
// view keeps its flag until it is visible.
void menu_redraw_all(open_menu& menu) {
    for (newmenu_item& item : menu.items)
        item.redraw = true;
}

void menu_draw_changes(open_menu& menu) {
    for (int i = menu.first_visible; i <= menu.last_visible(); ++i) {
        newmenu_item& item = menu.items[i];
        // A menu without choices has no highlighted line, whatever `current` holds.
        const bool current = i == menu.current && menu.has_choices;
        if (item.redraw) {
            newmenu_draw_item(menu, item, current);
            item.redraw = false;
            // Repainting a line also wipes the mark beside it.
            if (menu.scrolls && i == menu.first_visible)
                draw_scroll_mark(menu, item, i > 0 ? GLYPH_MORE_ABOVE : NO_MARK);
            if (menu.scrolls && i == menu.last_visible())
                draw_scroll_mark(menu, item, i < menu.count() - 1 ? GLYPH_MORE_BELOW : NO_MARK);
        }
        // Outside the redraw test, because the cursor has to blink in passes where nothing else
        // changes.
        if (current && item_takes_typing(item))
            blink_cursor(menu, item);
    }
}
