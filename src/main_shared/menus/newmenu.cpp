/*
 * Runs a menu from opening to answer. Callers build items with the small makers and pass them to
 * one of the run functions, which all end in newmenu_run_full. That one lays out the box, saves
 * the pixels beneath it and repeats run_pass until menu.result holds a value, which it returns.
 * The items are changed in place, so the caller reads typed text, checks and numbers from its own
 * array afterwards. A message box is the same menu, with the message as its subtitle and a choice
 * for each answer.
 */
#include "menus/newmenu.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <variant>
#include <vector>

#include "2d/palette.h"
#include "2d/screen.h"
#include "data/game_text.h"
#include "flow/bindings.h"
#include "flow/game_loop.h"
#include "menus/menus_rules.h"
#include "menus/modal.h"
#include "menus/open_menu.h"
#include "misc/error.h"
#include "misc/text.h"
#include "platform/mouse.h"

namespace {

constexpr size_t MAX_ANSWERS = 5;

bool is_choice(const newmenu_item& item) {
    return item.type != NM_TYPE_TEXT;
}

// Each group keeps its first selected button, or gets its first button selected.
void settle_radio_groups(std::span<newmenu_item> items) {
    // Treats a group once for each of its buttons, which does no harm: values 0, 1, 1 become 0, 1,
    // 0 in the first round and stay so. With none selected, the first button met is the group's
    // first.
    for (newmenu_item& item : items) {
        if (item.type != NM_TYPE_RADIO)
            continue;
        newmenu_item* selected = nullptr;
        for (newmenu_item& member : items) {
            if (member.type != NM_TYPE_RADIO || member.group != item.group)
                continue;
            // The value has to be read before it is cleared below.
            if (member.value && !selected)
                selected = &member;
            member.value = 0;
        }
        (selected ? *selected : item).value = 1;
    }
}

// Needs a menu that is already laid out, since menu_make_current works with the number of visible
// lines.
void place_cursor(open_menu& menu, int initial_item) {
    menu.has_choices = std::ranges::any_of(menu.items, is_choice);
    if (initial_item == MENU_NO_ITEM)
        return;
    int index = menu.has_choices ? std::clamp(initial_item, 0, menu.count() - 1) : 0;
    // Moves on past labels, wrapping at the end: with labels at 0 and 1, a start at 0 lands on 2.
    // Without any choice the loop would never end, hence the test of has_choices.
    while (menu.has_choices && !is_choice(menu.items[index]))
        index = (index + 1) % menu.count();
    menu_make_current(menu, index);
    // Recorded after the labels are skipped, because step_cursor compares it with the item where
    // the cursor really stands.
    menu.opened_at = index;
}

// One round of the loop: callback first, then at most one cause that may close the menu, then
// drawing. The order of the tests decides which cause wins when several come together.
void run_pass(open_menu& menu, const newmenu_callback& callback, const GameBehindMenu& game) {
    int key = menu_pass_begin();
    if (callback)
        callback(menu.items, key, menu.current);
    // The callback may have drawn elsewhere, and the changes below belong in the menu's box.
    gr_set_current_canvas(menu.canvas);

    // A game that can no longer go on closes the menu whatever the key was. Values up to
    // MENU_CLOSED are results and not keys, so they must be caught before menu_handle_key.
    if (!game.keep_alive())
        menu.result = MENU_CLOSED;
    else if (key <= MENU_CLOSED)
        menu.result = key;
    else if (newmenu_button_pressed())
        menu.result = menu.current;
    else
        menu_handle_key(menu, key);

    // When something else has been drawn over the menu, drawing its items would spoil that
    // picture.
    if (menu.result != MENU_CLOSED_DRAWN_OVER) {
        menu_draw_changes(menu);
        menu_fade_in();
    }
    menu_pass_end();
}

int run_message_box(const char* title, const newmenu_callback& callback,
                    std::initializer_list<const char*> answers, std::string message) {
    std::vector<newmenu_item> items;
    for (const char* answer : answers) {
        // Answers beyond the fifth are dropped.
        if (items.size() < MAX_ANSWERS)
            items.push_back(menu_choice(answer));
    }
    // Keeps at most 299 characters; a shorter message keeps its length.
    message.resize(std::min(message.size(), MESSAGEBOX_TEXT_SIZE - 1));
    return newmenu_run(title, message.c_str(), items, callback);
}

}  // namespace

newmenu_item menu_choice(std::string_view text) {
    return {.type = NM_TYPE_MENU, .text = std::string(text)};
}

newmenu_item menu_label(std::string_view text) {
    return {.type = NM_TYPE_TEXT, .text = std::string(text)};
}

newmenu_item menu_check(std::string_view text, bool checked) {
    return {.type = NM_TYPE_CHECK, .text = std::string(text), .value = checked};
}

newmenu_item menu_radio(std::string_view text, bool selected, int group) {
    return {.type = NM_TYPE_RADIO, .text = std::string(text), .value = selected, .group = group};
}

newmenu_item menu_number(std::string_view text, int value, int minimum, int maximum) {
    // Filled by position, so the values must follow the order of the fields in newmenu_item.
    return {NM_TYPE_NUMBER, std::string(text), value, minimum, maximum};
}

newmenu_item menu_slider(std::string_view text, int value, int minimum, int maximum) {
    return {NM_TYPE_SLIDER, std::string(text), value, minimum, maximum};
}

newmenu_item menu_input(std::string_view text, int limit) {
    return {.type = NM_TYPE_INPUT, .text = std::string(text), .text_limit = limit};
}

newmenu_item menu_input_choice(std::string_view text, int limit) {
    return {.type = NM_TYPE_INPUT_MENU, .text = std::string(text), .text_limit = limit};
}

bool newmenu_button_pressed() {
    // Checked before the type is used to choose a device. With a type that uses neither joystick
    // nor mouse, no button counts as pressed.
    if (Config_control_type >= CONTROL_MAX_TYPES)
        fatal_error("Bad control type (Config_control_type):%i", Config_control_type);
    if (control_type_uses_joystick(Config_control_type))
        return menu_joystick_clicked();
    return control_type_uses_mouse(Config_control_type) && menu_mouse_clicked();
}

int newmenu_run_full(const char* title, const char* subtitle, std::span<newmenu_item> items,
                     const newmenu_callback& callback, int initial_item, const char* picture,
                     int width, int height, bool tiny) {
    // Layout takes the last item and the largest widths, which an empty list does not have.
    if (items.empty())
        return MENU_ESCAPED;
    menu_prepare_screen();
    plat_set_mouse_capture(false);
    // Where the rule is on, the silence lasts until this function returns; otherwise this is an
    // empty object.
    [[maybe_unused]] const std::conditional_t<MENUS_SILENCE_GAME, MenuSilence, std::monostate>
        silence;
    // Destroyed after the screen scope below, so the font and key repeat are back before the
    // game's pause ends.
    const GameBehindMenu game;
    open_menu menu = {.items = items, .style = menu_style_for(tiny)};
    const ScreenScope screen;

    const plat_rect box = menu_lay_out(menu, title, subtitle, width, height);
    if (picture) {
        newmenu_show_background_picture(picture);
        if (!gr_palette_is_faded_out())
            gr_palette_load(gr_game_palette);
    }
    // Must come after the picture is shown and before the box is drawn. With a picture, the copy
    // holds the picture's own pixels and serves as the backdrop for redrawing; without one, it
    // holds what the box will cover.
    const SavedArea under_box(box);
    if (picture)
        menu.own_backdrop = &under_box.pixels();
    else
        newmenu_draw_box_background(box.x, box.y, box.x + box.w - 1, box.y + box.h - 1);
    // From here on positions count from the box's corner, as layout gave them to the items.
    menu.canvas = gr_create_sub_canvas(gr_current_screen.canvas, box.x, box.y, box.w, box.h);
    gr_set_current_canvas(menu.canvas);
    menu_draw_header(title, subtitle);

    settle_radio_groups(items);
    place_cursor(menu, initial_item);
    // Keeps input from before the menu opened from answering it; the flush after the loop does the
    // same for the screen that follows.
    game_flush_inputs();
    while (!menu.result)
        run_pass(menu, callback, game);

    // Only a picture menu that was drawn over leaves the screen as it is.
    if (!picture || menu.result != MENU_CLOSED_DRAWN_OVER)
        under_box.draw_back();
    game_flush_inputs();
    return *menu.result;
}

int newmenu_run(const char* title, const char* subtitle, std::span<newmenu_item> items,
                const newmenu_callback& callback) {
    return newmenu_run_at(title, subtitle, items, callback, 0);
}

int newmenu_run_at(const char* title, const char* subtitle, std::span<newmenu_item> items,
                   const newmenu_callback& callback, int initial_item) {
    return newmenu_run_with_background(title, subtitle, items, callback, initial_item, nullptr);
}

int newmenu_run_with_background(const char* title, const char* subtitle,
                                std::span<newmenu_item> items, const newmenu_callback& callback,
                                int initial_item, const char* picture) {
    return newmenu_run_sized(title, subtitle, items, callback, initial_item, picture, MENU_FIT,
                             MENU_FIT);
}

int newmenu_run_sized(const char* title, const char* subtitle, std::span<newmenu_item> items,
                      const newmenu_callback& callback, int initial_item, const char* picture,
                      int width, int height) {
    return newmenu_run_full(title, subtitle, items, callback, initial_item, picture, width, height,
                            false);
}

int newmenu_message_box(const char* title, std::initializer_list<const char*> answers,
                        const char* format, ...) {
    va_list values;
    va_start(values, format);
    // The text is complete in its own string before va_end, so nothing depends on the arguments
    // afterwards.
    std::string message = text_vformat(format, values);
    va_end(values);
    return run_message_box(title, {}, answers, std::move(message));
}

int newmenu_message_box_cb(const char* title, const newmenu_callback& callback,
                           std::initializer_list<const char*> answers, const char* format, ...) {
    va_list values;
    va_start(values, format);
    std::string message = text_vformat(format, values);
    va_end(values);
    return run_message_box(title, callback, answers, std::move(message));
}

int newmenu_run_submenu(const char* heading, std::span<newmenu_item> items,
                        const newmenu_callback& callback, int initial_item) {
    // The same heading is the title in one game and the subtitle in the other, which changes its
    // font and colour.
    return SUBMENUS_HAVE_TITLES ? newmenu_run_at(heading, nullptr, items, callback, initial_item)
                                : newmenu_run_at(nullptr, heading, items, callback, initial_item);
}

void menu_notice(const char* title, const char* text) {
    // The text goes in as an argument and not as the format, so a percent sign in it is shown as
    // it stands.
    newmenu_message_box(title, {game_text(TXT_OK)}, "%s", text);
}

void menu_notice_with_reason(const char* title, const char* text, int error) {
    newmenu_message_box(title, {game_text(TXT_OK)}, "%s\n\n%s", text, std::strerror(error));
}
