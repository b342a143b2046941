// What the keys do in a menu.
#include <algorithm>

#include "data/game_text.h"
#include "menus/menus_rules.h"
#include "menus/open_menu.h"
#include "misc/text.h"
#include "platform/key.h"
#include "render/screenshot.h"

namespace {

constexpr int LARGE_STEP = 10;

// Restores the text that layout saved in edit_copy. menu_make_current also calls this for every
// input-menu item it leaves, edited or not, so only text confirmed with Enter outlives the edit.
void cancel_edit(newmenu_item& item) {
    item.text = item.edit_copy;
    item.editing = false;
    item.value = NO_CURSOR;
    item.redraw = true;
}

// An item still showing the empty slot's label starts with no text, so the player need not delete
// the label first. Any other text stays, without its trailing blanks.
void start_edit(newmenu_item& item) {
    item.editing = true;
    item.redraw = true;
    if (text_starts_with_nocase(item.edit_copy, game_text(TXT_EMPTY_SLOT))) {
        item.text.clear();
        item.value = NO_CURSOR;
    } else {
        // For a text of blanks only, find_last_not_of gives npos, npos + 1 wraps to 0, and the
        // whole text goes.
        item.text.erase(item.text.find_last_not_of(" \t\n\v\f\r") + 1);
    }
}

// A scrolling menu may end at its last item and at the one it opened on; the others wrap round.
void step_cursor(open_menu& menu, int step) {
    if (!menu.has_choices)
        return;
    int index = menu.current;
    // At most one full round, so the search ends even when no other item can be chosen.
    for (int tried = 0; tried < menu.count(); ++tried) {
        // Tested again at each label passed over, so a step cannot slip past an end by way of
        // labels. In a menu opened on item 2, Up stops at item 2 as well as at item 0.
        const bool at_end =
            step > 0 ? index == menu.count() - 1 : index <= 0 || index == menu.opened_at;
        if (SCROLLING_MENU_STOPS_AT_ITS_ENDS && menu.scrolls && at_end)
            return;
        // With five items, 4 + 1 gives 5 % 5 = 0, and 0 - 1 is negative and gives 4.
        index = index + step < 0 ? menu.count() - 1 : (index + step) % menu.count();
        if (menu.items[index].type != NM_TYPE_TEXT) {
            menu_make_current(menu, index);
            return;
        }
    }
}

void toggle(open_menu& menu, newmenu_item& item) {
    if (item.type == NM_TYPE_CHECK) {
        item.value = !item.value;
        item.redraw = true;
    } else if (item.type == NM_TYPE_RADIO) {
        for (newmenu_item& other : menu.items) {
            if (other.type == NM_TYPE_RADIO && other.group == item.group) {
                // Compares addresses, so the item must be the element in menu.items and not a
                // copy. Pressing the button that is already selected leaves it selected.
                other.value = &other == &item;
                other.redraw = true;
            }
        }
    }
}

// Sees each key before the current item does. It does not report whether it used the key:
// menu_handle_key looks only at whether the cursor moved.
void handle_command_key(open_menu& menu, int key) {
    newmenu_item* item = menu.current >= 0 ? &menu.items[menu.current] : nullptr;
    const bool editable = item && item->type == NM_TYPE_INPUT_MENU;
    switch (key) {
    case KEY_ESC:
        // While a text is being edited, Esc gives up the edit and the menu stays open; the next
        // Esc closes it.
        if (editable && item->editing)
            cancel_edit(*item);
        else
            menu.result = MENU_ESCAPED;
        break;
    case KEY_ENTER:
    case KEY_PAD_ENTER:
        // An input-menu item needs Enter twice: the first opens its text for editing, the second
        // makes it the menu's answer.
        if (editable && !item->editing)
            start_edit(*item);
        else
            menu.result = menu.current;
        break;
    case KEY_TAB:
    case KEY_DOWN:
    case KEY_PAD_2:
        step_cursor(menu, 1);
        break;
    case KEY_SHIFTED | KEY_TAB:
    case KEY_UP:
    case KEY_PAD_8:
        step_cursor(menu, -1);
        break;
    case KEY_SPACE:
        if (item)
            toggle(menu, *item);
        break;
    case KEY_PRINT_SCREEN: {
        const CanvasScope canvas;
        screenshot_save(false);
        menu_redraw_all(menu);
        break;
    }
    default:
        // The function has to be declared in every game, but a game without special keys need not
        // define it, as the discarded call does not use it.
        if constexpr (MENUS_HAVE_SPECIAL_KEYS)
            menu_handle_special_key(menu, key);
    }
}

// The value is the cursor, which stands at the end of the text.
void cut_at_cursor(newmenu_item& item) {
    // A negative cursor would become a huge count and keep the whole text, so both callers raise
    // it to 0 or more first.
    item.text = item.text.substr(0, item.value);
    item.redraw = true;
}

// The cursor never moves without cutting: Left deletes just as Backspace does. A character typed
// while the cursor is still negative replaces the old text, since the cursor is raised to 0 and
// everything after it is cut.
void edit_text(newmenu_item& item, int key) {
    if (key == KEY_BACKSPACE || key == KEY_LEFT || key == KEY_PAD_4) {
        // Deleting starts from the end of the existing text: "abc" gives 3, then 2, and leaves
        // "ab". On an empty text the cursor stays at 0.
        if (item.value == NO_CURSOR)
            item.value = static_cast<int>(item.text.size());
        item.value = std::max(item.value - 1, 0);
        cut_at_cursor(item);
        return;
    }
    const int typed = key_code_to_char(key);
    if (typed == KEY_NO_CHAR || item.value >= item.text_limit)
        return;
    item.value = std::max(item.value, 0);
    // Where spaces are not allowed, a typed space turns into an underscore, which must still pass
    // the check below.
    const char c = typed == ' ' && !newmenu_char_allowed(' ') ? '_' : static_cast<char>(typed);
    if (newmenu_char_allowed(c)) {
        // Cutting before appending keeps the cursor equal to the text's length.
        cut_at_cursor(item);
        item.text += c;
        ++item.value;
    }
}

// Labels and text inputs never answer. Leading spaces are skipped, so the space key matches
// nothing and stays free for adjust_number.
bool answers_to_letter(const newmenu_item& item, char letter) {
    if (item.type == NM_TYPE_TEXT || item.type == NM_TYPE_INPUT || item.type == NM_TYPE_INPUT_MENU)
        return false;
    const size_t first = item.text.find_first_not_of(' ');
    return first != item.text.npos && char_lower(item.text[first]) == char_lower(letter);
}

bool jump_to_letter(open_menu& menu, int key) {
    const int typed = key_code_to_char(key);
    if (typed == KEY_NO_CHAR)
        return false;
    // With four items and the cursor on 1, the search visits 2, 3 and 0, and comes back to 1 only
    // if the rule allows it. Finding the current item moves nothing but still uses up the key, so
    // no number changes.
    const int farthest = menu.count() - (LETTER_JUMP_FINDS_CURRENT_ITEM ? 0 : 1);
    for (int distance = 1; distance <= farthest; ++distance) {
        const int index = (menu.current + distance) % menu.count();
        if (answers_to_letter(menu.items[index], static_cast<char>(typed))) {
            menu_make_current(menu, index);
            return true;
        }
    }
    return false;
}

// Gives 0 for a key that changes no number. jump_to_letter runs earlier, so a choice whose text
// begins with the key's character gets the key first.
int number_step(int key) {
    switch (key) {
    case KEY_MINUS:
    case KEY_SHIFTED | KEY_MINUS:
    case KEY_PAD_MINUS:
    case KEY_LEFT:
    case KEY_PAD_4:
        return -1;
    case KEY_EQUAL:
    case KEY_SHIFTED | KEY_EQUAL:
    case KEY_PAD_PLUS:
    case KEY_RIGHT:
    case KEY_PAD_6:
        return 1;
    case KEY_BACKSPACE:
    case KEY_PAGE_DOWN:
    case KEY_PAD_3:
        return -LARGE_STEP;
    case KEY_SPACE:
    case KEY_PAGE_UP:
    case KEY_PAD_9:
        return LARGE_STEP;
    default:
        return 0;
    }
}

// Drawing brings the value back into its range.
void adjust_number(newmenu_item& item, int key) {
    const int step = number_step(key);
    if (step != 0 && (item.type == NM_TYPE_NUMBER || item.type == NM_TYPE_SLIDER)) {
        item.value += step;
        item.redraw = true;
    }
}

}  // namespace

bool newmenu_char_allowed(char c) {
    if (!Newmenu_allowed_chars)
        return true;
    // The string holds pairs of first and last characters: "az09" lets 'k' and '7' through but not
    // '_'. An odd character at the end is ignored.
    for (std::string_view pairs = Newmenu_allowed_chars; pairs.size() >= 2;
         pairs.remove_prefix(2)) {
        if (c >= pairs[0] && c <= pairs[1])
            return true;
    }
    return false;
}

// Every cursor move goes through here, as it also drops an unfinished edit and scrolls the window.
// It needs the visible_count set by layout, which must be at least 1 or the clamp below has its
// bounds reversed.
void menu_make_current(open_menu& menu, int index) {
    if (index == menu.current)
        return;
    if (menu.current >= 0) {
        newmenu_item& left = menu.items[menu.current];
        if (left.type == NM_TYPE_INPUT_MENU)
            cancel_edit(left);
        left.redraw = true;
    }
    menu.current = index;
    newmenu_item& reached = menu.items[index];
    // Without a cursor, the first character typed will replace the whole text.
    if (reached.type == NM_TYPE_INPUT)
        reached.value = NO_CURSOR;
    reached.redraw = true;

    // Moves the window no farther than needed. With five lines visible from 0, going to item 7
    // clamps 0 into 3..7 and shows items 3 to 7.
    int first = std::clamp(menu.first_visible, index - menu.visible_count + 1, index);
    if constexpr (SCROLLING_MENU_SHOWS_ITS_END_LABELS) {
        // Else the labels above the first choice, or below the last, would stay hidden for good
        // once the window had moved past them.
        const auto choice_among = [&](int from, int to) {
            return std::any_of(menu.items.begin() + from, menu.items.begin() + to,
                               [](const newmenu_item& item) { return item.type != NM_TYPE_TEXT; });
        };
        // On the first choice the window goes as far up as it can with that choice still in view.
        // On the last choice it goes down: with ten items, five visible and index 7, first becomes
        // min(7, 5) = 5.
        if (!choice_among(0, index))
            first = std::max(index - menu.visible_count + 1, 0);
        else if (!choice_among(index + 1, menu.count()))
            first = std::min(index, menu.count() - menu.visible_count);
    }
    // Unless the window moved, redrawing the item left and the item reached is enough.
    if (first != menu.first_visible) {
        menu.first_visible = first;
        menu_redraw_all(menu);
    }
}

void menu_handle_key(open_menu& menu, int key) {
    const int before = menu.current;
    handle_command_key(menu, key);
    // A key that moved the cursor must not also act on the item it reached, and without a current
    // item there is nothing to type into.
    if (menu.current < 0 || menu.current != before)
        return;

    newmenu_item& item = menu.items[menu.current];
    if (item_takes_typing(item))
        edit_text(item, key);
    else if (item.type != NM_TYPE_INPUT_MENU && !jump_to_letter(menu, key))
        adjust_number(item, key);
}
