// The menu engine.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "menus/background.h"
#include "menus/message_box.h"

enum newmenu_item_type {
    NM_TYPE_MENU,
    NM_TYPE_INPUT,
    NM_TYPE_CHECK,
    NM_TYPE_RADIO,
    NM_TYPE_TEXT,
    NM_TYPE_NUMBER,
    NM_TYPE_INPUT_MENU,
    NM_TYPE_SLIDER,
};

constexpr size_t NM_MAX_TEXT_LEN = 50;  // what a cancelled edit can bring back
constexpr int NO_CURSOR = -1;           // the value of an input that has not been typed into

struct newmenu_item {
    newmenu_item_type type = NM_TYPE_TEXT;
    std::string text;  // an input's result, too
    int value = 0;
    int minimum = 0, maximum = 0;
    int group = 0;        // of a radio button
    int text_limit = 0;   // of an input
    bool redraw = false;  // a callback sets it after changing the item

    // On the screen in use: a label as tall as this keeps room for what a callback draws over it.
    int least_height = 0;

    // The engine's own.
    int x = 0, y = 0, w = 0, h = 0;
    int right_width = 0;
    bool editing = false;
    std::string edit_copy;
};

newmenu_item menu_choice(std::string_view text);
newmenu_item menu_label(std::string_view text);
newmenu_item menu_check(std::string_view text, bool checked);
newmenu_item menu_radio(std::string_view text, bool selected, int group = 0);
newmenu_item menu_number(std::string_view text, int value, int minimum, int maximum);
newmenu_item menu_slider(std::string_view text, int value, int minimum, int maximum);
newmenu_item menu_input(std::string_view text, int limit);
newmenu_item menu_input_choice(std::string_view text, int limit);

// For callbacks: the item is drawn again if it has changed.
inline void menu_set_text(newmenu_item& item, std::string_view text) {
    item.redraw |= item.text != text;
    item.text = text;
}

inline void menu_set_value(newmenu_item& item, int value) {
    item.redraw |= item.value != value;
    item.value = value;
}

// Results that are no item's index. A callback closes its menu by setting the key to one from -2
// down.
constexpr int MENU_ESCAPED = -1;
constexpr int MENU_CLOSED = -2;
constexpr int MENU_CLOSED_DRAWN_OVER = -3;  // the screen is no longer the menu's to restore

// Runs once a pass, with that pass's key (0 for none), which it may change.
using newmenu_callback = std::function<void(std::span<newmenu_item> items, int& key, int current)>;

// Pairs of first and last character; null allows all.
inline const char* Newmenu_allowed_chars;

bool newmenu_char_allowed(char c);

// A button of the pilot's mouse or joystick has been pressed since the last call.
bool newmenu_button_pressed();

constexpr int MENU_NO_ITEM = -1;  // as the initial item
constexpr int MENU_FIT = -1;      // as the width or the height

// Titles and pictures may be null.
int newmenu_run_full(const char* title, const char* subtitle, std::span<newmenu_item> items,
                     const newmenu_callback& callback, int initial_item, const char* picture,
                     int width, int height, bool tiny);
int newmenu_run(const char* title, const char* subtitle, std::span<newmenu_item> items,
                const newmenu_callback& callback = {});
int newmenu_run_at(const char* title, const char* subtitle, std::span<newmenu_item> items,
                   const newmenu_callback& callback, int initial_item);
int newmenu_run_with_background(const char* title, const char* subtitle,
                                std::span<newmenu_item> items, const newmenu_callback& callback,
                                int initial_item, const char* picture);
int newmenu_run_sized(const char* title, const char* subtitle, std::span<newmenu_item> items,
                      const newmenu_callback& callback, int initial_item, const char* picture,
                      int width, int height);

// The heading is a title or a subtitle, as the game likes it.
int newmenu_run_submenu(const char* heading, std::span<newmenu_item> items,
                        const newmenu_callback& callback, int initial_item);

[[gnu::format(printf, 4, 5)]] int newmenu_message_box_cb(const char* title,
                                                         const newmenu_callback& callback,
                                                         std::initializer_list<const char*> answers,
                                                         const char* format, ...);

// Runs once a pass, like a menu's. True asks for every line to be drawn again.
using list_callback =
    std::function<bool(int& current, std::span<const std::string>& entries, int& key)>;

// The index chosen, or -1.
int newmenu_pick_from_list(const char* title, std::span<const std::string> entries,
                           bool allow_escape, int initial_item, const list_callback& callback = {});

// The name chosen, without its folder.
std::optional<std::string> newmenu_choose_file(const char* title, const char* wildcard,
                                               bool allow_escape);
