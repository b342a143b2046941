/*
 * Runs the screen on which the player rebinds the controls of one table. It draws a frame and the
 * items, then loops on keys that move the selection, clear or reset values, or start a wait for
 * new input. Changes go straight into the caller's table, so there is no cancel: Esc during a wait
 * leaves the old binding, but Esc on the screen itself keeps what was changed. Each wait polls its
 * device through a small function until that reports a number or Esc is pressed.
 */
#include "menus/binding_screen.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "2d/draw.h"
#include "data/game_text.h"
#include "flow/game_loop.h"
#include "menus/background.h"
#include "menus/binding_names.h"
#include "menus/layout.h"
#include "menus/modal.h"
#include "platform/joy.h"
#include "platform/key.h"
#include "platform/mouse.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "render/screenshot.h"

namespace {

// These and the items' positions are in units of a 320 x 200 screen; scaled_x and scaled_y turn
// them into pixels.
constexpr int TITLE_Y = 8;
constexpr int HELP_Y = 20;
constexpr int PROMPT_Y = 28;
constexpr int PROMPT_WIDTH = 310;
constexpr int BUTTONS_HEADING_Y = 35;
constexpr int MOUSE_AXES_HEADING_Y = 122;

constexpr menu_color DECORATION_COLOR = {62, 54, 12};
constexpr menu_color LABEL_COLOR = {30, 30, 48};
constexpr menu_color SELECTED_LABEL_COLOR = {40, 40, 58};
constexpr menu_color BOX_COLOR = {32, 0, 38};
constexpr menu_color SELECTED_BOX_COLOR = {42, 0, 48};

constexpr int WAIT_PASS_MS = 10;
// Compared with the movement in a single pass of the wait, so slow drift does not count.
constexpr int AXIS_THRESHOLD = 20;
constexpr int PLAIN_JOYSTICK_BUTTONS = 4;  // the other joystick types have the rest

// The game has its own use for these.
constexpr std::array kconfig_reserved_keys = {
    KEY_ESC, KEY_F1,  KEY_F2,  KEY_F3,  KEY_F4, KEY_F5,    KEY_F6,    KEY_F7,          KEY_F8,
    KEY_F9,  KEY_F10, KEY_F11, KEY_F12, KEY_0,  KEY_1,     KEY_2,     KEY_3,           KEY_4,
    KEY_5,   KEY_6,   KEY_7,   KEY_8,   KEY_9,  KEY_MINUS, KEY_EQUAL, KEY_PRINT_SCREEN};

Pulse Wait_pulse;

void draw_text(int x, int y, std::string_view text) {
    // GR_CENTERED is a marker and not a column, so it must reach the drawing call unscaled.
    gr_draw_string(x == GR_CENTERED ? x : scaled_x(x), scaled_y(y), text);
}

void draw_rule(int x0, int x1, int y) {
    gr_fill_span(scaled_x(x0), scaled_x(x1), scaled_y(y));
}

// Over a column's two value boxes, with a gap for the word.
void draw_or_bracket(int left, int gap_left, int gap_right, int right) {
    constexpr int Y = 42;
    draw_rule(left, gap_left, Y);
    draw_rule(gap_right, right, Y);
    // The ticks are single pixels at their scaled places; only the bars stretch with the screen.
    for (const int x : {left, right}) {
        for (const int y : {Y + 1, Y + 2})
            gr_set_pixel(scaled_x(x), scaled_y(y));
    }
    draw_text(gap_left + 3, Y - 2, "OR");
}

void draw_device_headings(int axes_y, int column_heads_y, std::initializer_list<int> axis_columns) {
    constexpr int INVERT_OFFSET = 30;
    draw_rule(18, 135, BUTTONS_HEADING_Y + 2);
    draw_rule(181, 294, BUTTONS_HEADING_Y + 2);
    draw_rule(18, 144, axes_y + 2);
    draw_rule(174, 294, axes_y + 2);
    draw_text(GR_CENTERED, BUTTONS_HEADING_Y, game_text(TXT_BUTTONS));
    draw_text(GR_CENTERED, axes_y, game_text(TXT_AXES));

    menu_set_pen(GAME_FONT, MENU_GREY);
    for (const int x : axis_columns) {
        draw_text(x, column_heads_y, game_text(TXT_AXIS));
        draw_text(x + INVERT_OFFSET, column_heads_y, game_text(TXT_INVERT));
    }
}

// The title is taken as a copy because its first line break is replaced by a space, to keep it on
// one line.
void draw_frame(std::span<const kc_item> items, std::string title) {
    newmenu_draw_box_background(0, 0, gr_current_canvas->width(), gr_current_canvas->height());
    gr_palette_load(gr_game_palette);

    if (const size_t line_break = title.find('\n'); line_break != title.npos)
        title[line_break] = ' ';
    menu_set_pen(SUBTITLE_FONT, MENU_GREY);
    draw_text(GR_CENTERED, TITLE_Y, title);
    menu_set_pen(GAME_FONT, MENU_GREY);
    draw_text(GR_CENTERED, HELP_Y, game_text(TXT_BINDING_HELP));

    menu_set_pen(GAME_FONT, DECORATION_COLOR);
    gr_set_color(DECORATION_COLOR.nearest());
    // A table is recognised by its address, so the caller must pass the table itself; a copy would
    // be drawn without its decorations.
    if (items.data() == kc_keyboard.data()) {
        draw_or_bracket(98, 106, 120, 128);
        draw_or_bracket(253, 261, 274, 283);
    } else if (items.data() == kc_joystick.data()) {
        draw_device_headings(JOYSTICK_AXES_HEADING_Y, JOYSTICK_AXES_HEADING_Y + 10, {81, 222});
    } else if (items.data() == kc_mouse.data()) {
        draw_device_headings(MOUSE_AXES_HEADING_Y, MOUSE_AXES_HEADING_Y + 7, {169});
    }
}

void draw_value_box(const kc_item& item, int color, std::string_view text) {
    menu_set_pen(GAME_FONT, MENU_GREY);
    // Measured after the pen is set, because the size depends on the font.
    const StringSize size = gr_get_string_size(text);
    const int left = scaled_x(item.x + item.label_width);
    const int width = scaled_x(item.value_width);
    const int y = scaled_y(item.y);
    gr_set_color(color);
    // Covers the whole box from one unit above the text, which also wipes the previous name or the
    // wait cue.
    gr_fill_rect(left, scaled_y(item.y - 1), left + width, y + size.h);
    // A text 24 pixels wide in a box of 40 starts 8 pixels in.
    gr_draw_string(left + (width - size.w) / 2, y, text);
}

void kconfig_draw_item(const kc_item& item, bool selected) {
    // Such an item is not drawn, but it keeps its index, on which the links and the default values
    // depend.
    if (item.label_width == 0)
        return;
    menu_set_pen(GAME_FONT, selected ? SELECTED_LABEL_COLOR : LABEL_COLOR);
    draw_text(item.x, item.y, binding_label_text(item.label));
    draw_value_box(item, (selected ? SELECTED_BOX_COLOR : BOX_COLOR).nearest(),
                   binding_value_name(item));
}

void kconfig_draw_wait_cue(const kc_item& item) {
    draw_value_box(item, binding_wait_color(Wait_pulse.next()), "?");
}

// Of first..end - 1.
std::optional<int> highest_where(int first, int end, const auto& wanted) {
    // Searched from the top, so of several inputs at once the highest number wins. An empty range
    // gives nothing.
    for (int number = end - 1; number >= first; --number) {
        if (wanted(number))
            return number;
    }
    return std::nullopt;
}

class BindingScreen {
public:
    explicit BindingScreen(std::span<kc_item> items) : items_(items) {}

    void run(const char* title) {
        game_flush_inputs();
        draw_frame(items_, title);
        draw_all_items();
        // The screen also closes when keep_alive returns false, which is asked before each key is
        // handled.
        for (int key = menu_pass_begin(); game_.keep_alive() && key != KEY_ESC;
             key = menu_pass_begin()) {
            handle_key(key);
            menu_pass_end();
        }
        // Input left over from this screen must not act on what comes after it.
        game_flush_inputs();
    }

private:
    kc_item& current() { return items_[current_]; }

    // Items that share a label draw over each other, so the selected one comes last.
    void draw_all_items() {
        for (const kc_item& item : items_)
            kconfig_draw_item(item, false);
        kconfig_draw_item(current(), true);
    }

    void handle_key(int key) {
        // The four links of an item are indexes into the same table, so a move is one assignment.
        // Cases that break have all items redrawn; those that return have changed neither the
        // selection nor a value.
        switch (key) {
        case KEY_ENTER:
        case KEY_PAD_ENTER:
            rebind();
            break;
        case KEY_UP:
        case KEY_PAD_8:
            current_ = current().up;
            break;
        case KEY_DOWN:
        case KEY_PAD_2:
            current_ = current().down;
            break;
        case KEY_LEFT:
        case KEY_PAD_4:
            current_ = current().left;
            break;
        case KEY_RIGHT:
        case KEY_PAD_6:
            current_ = current().right;
            break;
        case KEY_DELETE:
            // Settled at compile time; where it is off, the key causes no more than a redraw.
            if constexpr (DELETE_KEY_UNBINDS)
                current().value = UNBOUND;
            break;
        case KEY_CTRLED | KEY_D:
            current().value = UNBOUND;
            break;
        case KEY_CTRLED | KEY_R:
            restore_defaults();
            break;
        case KEY_PRINT_SCREEN:
            take_screenshot();
            return;
        default:
            return;
        }
        draw_all_items();
    }

    static void take_screenshot() {
        const CanvasScope canvas;
        screenshot_save(false);
    }

    void restore_defaults() {
        const bool keyboard = items_.data() == kc_keyboard.data();
        // The keyboard has one row of defaults whatever the control type is, while the other
        // tables take the row of the selected type.
        const auto& row =
            default_kconfig_settings[keyboard ? CONTROL_KEYBOARD : Config_control_type];
        // The row follows the order of the items, so the two must be changed together.
        for (size_t i = 0; i < items_.size(); ++i)
            items_[i].value = row[i];
    }

    bool another_item_has(int value) {
        // The current item is left out, so that its own axis is accepted again. Types are compared
        // too, since axis 1 and button 1 are different inputs.
        return std::ranges::any_of(items_, [&](const kc_item& item) {
            return &item != &current() && item.type == current().type && item.value == value;
        });
    }

    // An input serves one item of a table.
    void rebind() {
        const std::optional<int> value = ask_for_value();
        game_flush_inputs();
        // Esc gives no value, and the old binding stays.
        if (!value)
            return;
        for (kc_item& item : items_) {
            // Clears the previous holder, and the current item too if it already had this value,
            // so the assignment has to come after the loop. Invert settings are exempt, because
            // several items may hold the same 0 or 1.
            if (item.type == current().type && item.type != BT_INVERT && item.value == *value)
                item.value = UNBOUND;
        }
        current().value = static_cast<uint8_t>(*value);
    }

    std::optional<int> ask_for_value() {
        switch (current().type) {
        case BT_KEY:
            return kconfig_wait_key();
        case BT_MOUSE_BUTTON:
            return kconfig_wait_mouse_button();
        case BT_MOUSE_AXIS:
            return kconfig_wait_mouse_axis();
        case BT_JOY_BUTTON:
            return kconfig_wait_joy_button();
        case BT_JOY_AXIS:
            return kconfig_wait_joy_axis();
        case BT_INVERT:
            // Needs no input from a device; the value is flipped at once below.
            break;
        }
        // Any value other than 1 becomes 1, so an invert setting that was cleared is usable again
        // after one press.
        return current().value == 1 ? 0 : 1;
    }

    // Until `look` finds an input, or Esc.
    std::optional<int> wait_for(int prompt, const auto& look) {
        menu_set_pen(GAME_FONT, MENU_GREY);
        draw_text(GR_CENTERED, PROMPT_Y, game_text(prompt));
        // Drops pending input, such as the Enter that started the wait, before the first poll.
        game_flush_inputs();

        std::optional<int> found;
        // The poll may refuse an input by returning nothing, which keeps the loop going.
        for (int key = KEY_NONE; !found && key != KEY_ESC;) {
            plat_show_frame();
            plat_pump_events();
            game_.keep_alive();
            key = key_next();
            // The axis waits look at the change from one pass to the next, so this delay also
            // affects how fast an axis must move to be noticed.
            timer_delay_ms(WAIT_PASS_MS);
            // For a key item, Print Screen takes a screenshot only where the game's setting allows
            // it. It is a reserved key, so it does not become a binding either way.
            if (key == KEY_PRINT_SCREEN && (KEY_WAIT_TAKES_SCREENSHOTS || current().type != BT_KEY))
                take_screenshot();
            kconfig_draw_wait_cue(current());
            // Esc ends the wait for a key without a result, even when another key is held down.
            // For the other types, an input found in the same pass still counts.
            if (key != KEY_ESC || current().type != BT_KEY)
                found = look();
        }
        // Wipes the prompt. This works because draw_frame has drawn a box from the screen's
        // corner, so the picture lines up.
        newmenu_restore_background_rect(0, scaled_y(PROMPT_Y), scaled_x(PROMPT_WIDTH),
                                        game_font(GAME_FONT).ft_h);
        return found;
    }

    std::optional<int> kconfig_wait_key() {
        return wait_for(TXT_PRESS_NEW_KEY, [] {
            return highest_where(0, NUM_KEY_CODES, [](int code) {
                // Keys are looked up by their own codes, so a Shift or Ctrl key can be bound by
                // itself. A key without a name is refused, as the box would look unbound.
                return key_is_down(code) && !key_name(code).empty() &&
                       std::ranges::count(kconfig_reserved_keys, code) == 0;
            });
        });
    }

    std::optional<int> kconfig_wait_mouse_button() {
        return wait_for(TXT_PRESS_NEW_MOUSE_BUTTON, [] {
            // Button n is bit n of the mask: a mask of 3 means buttons 0 and 1, and 1 is chosen.
            return highest_where(0, NUM_BINDABLE_MOUSE_BUTTONS,
                                 [](int button) { return mouse_button_mask() & 1 << button; });
        });
    }

    std::optional<int> kconfig_wait_mouse_axis() {
        // The result is dropped, so that motion gathered before the prompt is not taken for an
        // answer.
        mouse_read_motion();
        return wait_for(TXT_MOVE_NEW_MOUSE_AXIS, [] {
            const mouse_motion motion = mouse_read_motion();
            return highest_where(0, NUM_MOUSE_AXES, [motion](int axis) {
                // The vertical axis reads dy and any other dx. A motion of 21 in either direction
                // is enough, 20 is not.
                return std::abs(axis == MOUSE_VERTICAL ? motion.dy : motion.dx) > AXIS_THRESHOLD;
            });
        });
    }

    std::optional<int> kconfig_wait_joy_button() {
        return wait_for(TXT_PRESS_NEW_JOYSTICK_BUTTON, [] {
            // For these two types the numbers below 4 are left out, and for the others only those
            // below 4 are looked at.
            if (Config_control_type == CONTROL_GAMEPAD ||
                Config_control_type == CONTROL_THROTTLE_JOYSTICK)
                return highest_where(PLAIN_JOYSTICK_BUTTONS, NUM_JOY_BUTTONS, joy_button_is_down);
            return highest_where(0, PLAIN_JOYSTICK_BUTTONS, joy_button_is_down);
        });
    }

    std::optional<int> kconfig_wait_joy_axis() {
        joy_axes readings;
        // Gives the first pass something to compare with. Axes are measured against the pass
        // before and not against their centre, so a lever resting at one end is ignored.
        joy_read_axes(readings);
        return wait_for(TXT_MOVE_NEW_JOYSTICK_AXIS, [&] {
            // Saved before the next call overwrites it: 60 followed by 85 is a change of 25 and
            // counts, while 60 followed by 75 does not.
            const joy_axes before = readings;
            joy_read_axes(readings);
            const std::optional<int> moved = highest_where(0, NUM_JOY_AXES, [&](int axis) {
                return std::abs(readings[axis] - before[axis]) > AXIS_THRESHOLD;
            });
            // A refused axis counts as no input, so the wait goes on until a free one moves or Esc
            // is pressed.
            const bool refused = JOYSTICK_AXES_STAY_TAKEN && moved && another_item_has(*moved);
            return refused ? std::nullopt : moved;
        });
    }

    // Refers to the caller's table, which must outlive this object.
    std::span<kc_item> items_;
    // Index of the selected item. The table must not be empty, since the item at 0 is drawn and
    // used from the start.
    int current_ = 0;
    // Members are destroyed in reverse order, so screen_ ends before game_.
    GameBehindMenu game_;
    ScreenScope screen_;
};

}  // namespace

void kconfig_screen(std::span<kc_item> items, const char* title) {
    // The temporary lasts until run returns, so the game and screen members are released before
    // the caller goes on.
    BindingScreen(items).run(title);
}
