/*
 * Runs a scrolling list of names in a box, with a highlighted entry that the keys move. In each
 * pass the caller reads a key and hands it to the ListBox, which moves the cursor, scrolls the
 * window of visible lines to follow it, and repaints the lines that changed. A pass gives no value
 * while the list stays open, and an index or a closing code when it is done. The picture under the
 * box is saved on opening and put back by erase.
 */
#include "menus/list_box.h"

#include <algorithm>
#include <vector>

#include "2d/draw.h"
#include "2d/screen.h"
#include "menus/newmenu.h"
#include "misc/text.h"
#include "platform/key.h"
#include "render/screenshot.h"

namespace {

constexpr int TEXT_INDENT = 5;

// `from` when no other entry begins with the letter.
int next_with_letter(std::span<const std::string> entries, int from, char letter) {
    const int count = static_cast<int>(entries.size());
    // Starts behind the current entry and wraps round: from 3 in a list of 5 it tries 4, 0, 1 and
    // 2. An empty list skips the loop, and with it the division by zero.
    for (int distance = 1; distance < count; ++distance) {
        const int index = (from + distance) % count;
        if (text_starts_with_nocase(entries[index], {&letter, 1}))
            return index;
    }
    return from;
}

}  // namespace

int list_widest_text(const char* title, std::span<const std::string> entries) {
    int widest = gr_get_string_size(title).w;
    for (const std::string& entry : entries)
        widest = std::max(widest, gr_get_string_size(entry).w);
    return widest;
}

// under_box_ must take its copy before the body draws the box, or erase would put back the box
// itself.
ListBox::ListBox(const char* title, const list_layout& layout)
    : layout_(layout), under_box_(layout.box) {
    const plat_rect& box = layout.box;
    // The last two arguments are the right and bottom pixels themselves, hence the -1.
    newmenu_draw_box_background(box.x, box.y, box.x + box.w - 1, box.y + box.h - 1);
    menu_set_pen(SUBTITLE_FONT, MENU_GREY);
    gr_draw_string(GR_CENTERED, layout.title_y, title);
}

std::optional<int> ListBox::finish_pass(std::span<const std::string> entries, int key,
                                        bool allow_escape) {
    if (key == KEY_PRINT_SCREEN) {
        const CanvasScope canvas;
        screenshot_save(false);
    }
    move_cursor(entries, key);
    // Comes before the key is judged, so the pass that ends the list still shows the final cursor
    // position.
    draw_changes(entries);
    menu_fade_in();
    menu_pass_end();

    // An empty list has no entry to give, so Enter then counts as leaving it.
    if (key == KEY_ENTER || key == KEY_PAD_ENTER)
        return entries.empty() ? MENU_ESCAPED : current;
    if (key == KEY_ESC && allow_escape)
        return MENU_ESCAPED;
    return std::nullopt;
}

void ListBox::move_cursor(std::span<const std::string> entries, int key) {
    const int last = std::max(static_cast<int>(entries.size()) - 1, 0);
    // `current` is public and the entries are passed in anew each time, so it may lie outside the
    // list by now. For an empty list both limits are 0.
    current = std::clamp(current, 0, last);
    if (key == KEY_HOME || key == KEY_PAD_7)
        current = 0;
    else if (key == KEY_END || key == KEY_PAD_1)
        current = last;
    else if (key == KEY_UP || key == KEY_PAD_8)
        --current;
    else if (key == KEY_DOWN || key == KEY_PAD_2)
        ++current;
    else if (key == KEY_PAGE_UP || key == KEY_PAD_9)
        current -= LIST_LINES;
    else if (key == KEY_PAGE_DOWN || key == KEY_PAD_3)
        current += LIST_LINES;
    else if (const int typed = key_code_to_char(key); typed != KEY_NO_CHAR)
        current = next_with_letter(entries, current, static_cast<char>(typed));

    // The moves above may overshoot: Page Down on entry 17 of 20 gives 25, which becomes 19.
    current = std::clamp(current, 0, last);
    // Scrolls just far enough to show the cursor: moving from 7 to 8 with first_ at 0 makes it 1.
    first_ = std::clamp(first_, current - LIST_LINES + 1, current);
    // Leaves no blank lines under the end of a long list: with 13 entries first_ is at most 5. A
    // list shorter than the window starts at 0.
    first_ = std::max(std::min(first_, last - LIST_LINES + 1), 0);
}

void ListBox::draw_changes(std::span<const std::string> entries) {
    for (int index = first_; index < first_ + LIST_LINES; ++index) {
        // True for the line that gained the highlight and the one that lost it. Once the window
        // has scrolled, every visible line is drawn; redraw_all forces this with a drawn_first_
        // that first_ cannot equal.
        const bool highlight_moved = (index == current) != (index == drawn_current_);
        if (first_ != drawn_first_ || highlight_moved)
            draw_line(entries, index);
    }
    drawn_first_ = first_;
    drawn_current_ = current;
}

void ListBox::draw_line(std::span<const std::string> entries, int index) const {
    // A canvas of the box's size keeps a long name from leaving marks outside it.
    const plat_rect& box = layout_.box;
    const gr_canvas& screen = gr_current_screen.canvas;
    const int box_right = std::min(box.x + box.w, screen.width());
    // Starts at the screen's corner, so screen coordinates still hold inside it; only the right
    // side is cut.
    gr_canvas canvas = gr_create_sub_canvas(screen, 0, 0, box_right, screen.height());
    const CanvasScope clipped(canvas);

    const int left = layout_.line_x;
    const int right = left + layout_.line_w - 1;
    // The bar begins one pixel above its text and ends where the next begins, so neighbouring
    // lines leave no gap.
    const int top = layout_.line_y + (index - first_) * layout_.line_pitch - 1;
    const int bottom = top + layout_.line_pitch - 1;
    gr_set_color(MENU_BLACK.nearest());
    gr_fill_rect(left, top, right, bottom);
    if (layout_.framed) {
        gr_set_color(MENU_SHADED_EDGE.nearest());
        gr_fill_rect(left - 1, top, left - 1, bottom);
        gr_set_color(MENU_LIT_EDGE.nearest());
        gr_fill_rect(right + 1, top, right + 1, bottom);
    }
    // Lines past the end of the list are still blacked out, which removes text from before a
    // scroll.
    if (index < std::ssize(entries)) {
        menu_set_pen(index == current ? MENU_CURRENT_FONT : MENU_FONT, MENU_GREY);
        gr_draw_string(left + TEXT_INDENT, top + 1, entries[index]);
    }
}

int newmenu_pick_from_list(const char* title, std::span<const std::string> entries,
                           bool allow_escape, int initial_item, const list_callback& callback) {
    menu_prepare_screen();
    const ScreenScope screen;
    menu_set_pen(SUBTITLE_FONT, MENU_GREY);
    title = title ? title : "";
    ListBox list(title, list_box_layout(title, entries));
    // An initial item outside the list, on either side, opens it on entry 0.
    list.current = initial_item < std::ssize(entries) ? std::max(initial_item, 0) : 0;

    std::optional<int> result;
    while (!result) {
        int key = menu_pass_begin();
        // A true result means the picture may be out of date, so all visible lines are drawn
        // again.
        if (callback && callback(list.current, entries, key))
            list.redraw_all();
        // Values up to MENU_CLOSED are results and not keys: they end the list and are passed to
        // the caller unchanged.
        result = key <= MENU_CLOSED ? key : list.finish_pass(entries, key, allow_escape);
    }
    list.erase();
    return *result;
}
