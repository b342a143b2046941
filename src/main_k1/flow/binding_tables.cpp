// The first game's binding screens, item by item, and the bindings of a new pilot.
#include <initializer_list>
#include <utility>

#include "data/text_numbers.h"
#include "flow/bindings.h"
#include "flow/bound_inputs.h"
#include "flow/cheats.h"
#include "platform/key_codes.h"

namespace {

constexpr int VALUE_WIDTH = 26;
constexpr int INVERT_WIDTH = 8;
// Counted from the axis's value box, not from its label. In LEFT_AXES the invert box starts at 51
// + 48 = 99 from the label, which is 22 + 99 = 121 on the screen.
constexpr int AXIS_TO_INVERT = 48;
constexpr uint8_t NONE = UNBOUND;

// Where a column's labels start, and how far from there its value boxes do.
struct column {
    int x;
    // The second offset stays 0 for buttons and axes, which have one value box a line. Only the
    // key columns fill it in.
    int first_box, second_box = 0;
};

constexpr column LEFT_KEYS = {15, 71, 100};
constexpr column RIGHT_KEYS = {158, 83, 112};
constexpr column LEFT_BUTTONS = {25, 85};
constexpr column RIGHT_BUTTONS = {180, 59};
constexpr column LEFT_AXES = {22, 51};
constexpr column RIGHT_AXES = {164, 58};
constexpr column MOUSE_AXES = {103, 58};

// One line of the keyboard screen, which becomes two items with the same label and row. Line i
// gives items 2i and 2i + 1, so moving a line in the table renumbers its items, and
// KEYBOARD_ROUNDS has to follow.
struct key_line {
    int label;
    column place;
    int y;
    // In the order of the boxes: the first key belongs to first_box, the second to second_box.
    std::array<uint8_t, 2> default_keys;
};

// The action is also the item's index in the joystick and mouse tables, so the order of these
// lines does not matter.
struct button_line {
    button_action action;
    int label;
    column place;
    int y;
};

// An axis takes two items in a row: its value at the action's index and its invert switch at the
// one after. The action values must leave that gap.
struct axis_line {
    axis_action action;
    int label;
    // For the joystick screen alone; on the mouse screen the axes share MOUSE_AXES and differ only
    // in mouse_y.
    column joystick_place;
    int joystick_y, mouse_y;
};

// clang-format off
constexpr std::array<key_line, NUM_KEY_CONTROLS / 2> KEY_LINES = {{
    {TXT_PITCH_FORWARD,  LEFT_KEYS,   49, {KEY_UP,    KEY_PAD_8}},
    {TXT_PITCH_BACKWARD, LEFT_KEYS,   57, {KEY_DOWN,  KEY_PAD_2}},
    {TXT_TURN_LEFT,      LEFT_KEYS,   65, {KEY_LEFT,  KEY_PAD_4}},
    {TXT_TURN_RIGHT,     LEFT_KEYS,   73, {KEY_RIGHT, KEY_PAD_6}},
    {TXT_SLIDE_ON,       LEFT_KEYS,   85, {KEY_LALT,  NONE}},
    {TXT_SLIDE_LEFT,     LEFT_KEYS,   93, {NONE,      KEY_PAD_1}},
    {TXT_SLIDE_RIGHT,    LEFT_KEYS,  101, {NONE,      KEY_PAD_3}},
    {TXT_SLIDE_UP,       LEFT_KEYS,  109, {NONE,      KEY_PAD_MINUS}},
    {TXT_SLIDE_DOWN,     LEFT_KEYS,  117, {NONE,      KEY_PAD_PLUS}},
    {TXT_BANK_ON,        LEFT_KEYS,  129, {NONE,      NONE}},
    {TXT_BANK_LEFT,      LEFT_KEYS,  137, {KEY_Q,     KEY_PAD_7}},
    {TXT_BANK_RIGHT,     LEFT_KEYS,  145, {KEY_E,     KEY_PAD_9}},
    {TXT_FIRE_PRIMARY,   RIGHT_KEYS,  49, {KEY_LCTRL, KEY_RCTRL}},
    {TXT_FIRE_SECONDARY, RIGHT_KEYS,  57, {KEY_SPACE, NONE}},
    {TXT_FIRE_FLARE,     RIGHT_KEYS,  65, {KEY_F,     NONE}},
    {TXT_ACCELERATE,     RIGHT_KEYS, 105, {KEY_A,     NONE}},
    {TXT_REVERSE,        RIGHT_KEYS, 113, {KEY_Z,     NONE}},
    {TXT_DROP_BOMB,      RIGHT_KEYS,  73, {KEY_B,     NONE}},
    {TXT_REAR_VIEW,      RIGHT_KEYS,  85, {KEY_R,     NONE}},
    {TXT_CRUISE_FASTER,  RIGHT_KEYS, 125, {NONE,      NONE}},
    {TXT_CRUISE_SLOWER,  RIGHT_KEYS, 133, {NONE,      NONE}},
    {TXT_CRUISE_OFF,     RIGHT_KEYS, 141, {NONE,      NONE}},
    {TXT_AUTOMAP,        RIGHT_KEYS,  93, {KEY_TAB,   NONE}},
}};

// Fifteen buttons and six axes of two items each make 15 + 12 = 27, which is NUM_OTHER_CONTROLS. A
// new line here needs a new size there and a place in both device rounds.
constexpr std::array<button_line, 15> BUTTON_LINES = {{
    {BUTTON_FIRE_PRIMARY,   TXT_FIRE_PRIMARY,   LEFT_BUTTONS,   46},
    {BUTTON_FIRE_SECONDARY, TXT_FIRE_SECONDARY, LEFT_BUTTONS,   54},
    {BUTTON_FIRE_FLARE,     TXT_FIRE_FLARE,     LEFT_BUTTONS,   62},
    {BUTTON_DROP_BOMB,      TXT_DROP_BOMB,      LEFT_BUTTONS,   70},
    {BUTTON_ACCELERATE,     TXT_ACCELERATE,     LEFT_BUTTONS,   85},
    {BUTTON_REVERSE,        TXT_REVERSE,        LEFT_BUTTONS,   93},
    {BUTTON_REAR_VIEW,      TXT_REAR_VIEW,      LEFT_BUTTONS,  109},
    {BUTTON_SLIDE_ON,       TXT_SLIDE_ON,       RIGHT_BUTTONS,  46},
    {BUTTON_SLIDE_LEFT,     TXT_SLIDE_LEFT,     RIGHT_BUTTONS,  54},
    {BUTTON_SLIDE_RIGHT,    TXT_SLIDE_RIGHT,    RIGHT_BUTTONS,  62},
    {BUTTON_SLIDE_UP,       TXT_SLIDE_UP,       RIGHT_BUTTONS,  70},
    {BUTTON_SLIDE_DOWN,     TXT_SLIDE_DOWN,     RIGHT_BUTTONS,  78},
    {BUTTON_BANK_ON,        TXT_BANK_ON,        RIGHT_BUTTONS,  90},
    {BUTTON_BANK_LEFT,      TXT_BANK_LEFT,      RIGHT_BUTTONS,  98},
    {BUTTON_BANK_RIGHT,     TXT_BANK_RIGHT,     RIGHT_BUTTONS, 106},
}};

constexpr std::array<axis_line, 6> AXIS_LINES = {{
    {AXIS_PITCH,            TXT_PITCH_AXIS,          LEFT_AXES,  146, 138},
    {AXIS_TURN,             TXT_TURN_AXIS,           LEFT_AXES,  154, 146},
    {AXIS_SLIDE_SIDEWAYS,   TXT_SLIDE_SIDEWAYS_AXIS, RIGHT_AXES, 146, 154},
    {AXIS_SLIDE_VERTICALLY, TXT_SLIDE_VERTICAL_AXIS, RIGHT_AXES, 154, 162},
    {AXIS_BANK,             TXT_BANK_AXIS,           RIGHT_AXES, 162, 170},
    {AXIS_THROTTLE,         TXT_THROTTLE_AXIS,       RIGHT_AXES, 174, 182},
}};

// The round of all a table's items that Down makes, and the one that Right makes.
template <size_t Count>
struct arrow_rounds {
    // Each array must name every index from 0 to Count - 1 exactly once. A missing index would
    // leave an item without links, and a repeated one would have its links overwritten.
    std::array<int, Count> down, right;
};

// The numbers follow the heights on the screen, not the table. Down goes from 28 to 34, 36 and 44
// before 30, since the lines at 73, 85 and 93 stand further down in KEY_LINES than the one at 105.
// Right crosses both columns: 0 and 1 on the left, then 24 and 25 at the same height.
constexpr arrow_rounds<NUM_KEY_CONTROLS> KEYBOARD_ROUNDS = {
    {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22,   1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23,
     24, 26, 28, 34, 36, 44, 30, 32, 38, 40, 42,  25, 27, 29, 35, 37, 45, 31, 33, 39, 41, 43},
    {0, 1, 24, 25,    2, 3, 26, 27,    4, 5, 28, 29,    6, 7, 34, 35,
     8, 9, 36, 37,    10, 11, 44, 45,  12, 13, 30, 31,  14, 15, 32, 33,
     16, 17, 38, 39,  18, 19, 40, 41,  20, 21, 42, 43,  22, 23}};

// The numbers here are the actions themselves, as device_items stores each item at its action.
constexpr arrow_rounds<NUM_OTHER_CONTROLS> JOYSTICK_ROUNDS = {
    {0, 1, 4, 26, 2, 3, 25, 14, 16, 17, 19, 21, 23, 5, 6, 7, 8, 9, 10, 11, 12, 18, 20, 22, 24, 13, 15},
    {0, 5, 1, 6, 4, 7, 26, 8, 9, 2, 10, 3, 11, 12, 25, 13, 14, 17, 18, 15, 16, 19, 20, 21, 22, 23, 24}};

// The mouse has its own rounds because its six axes stand in a single column, while the joystick's
// are split over two.
constexpr arrow_rounds<NUM_OTHER_CONTROLS> MOUSE_ROUNDS = {
    {0, 1, 4, 26, 2, 3, 25, 13, 15, 17, 19, 21, 23, 14, 16, 18, 20, 22, 24, 5, 6, 7, 8, 9, 10, 11, 12},
    {0, 5, 1, 6, 4, 7, 26, 8, 9, 2, 10, 3, 11, 12, 25, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}};
// clang-format on

template <size_t Count>
constexpr auto linked(std::array<kc_item, Count> items, const arrow_rounds<Count>& rounds) {
    // Each step joins two neighbours in both directions, so Up undoes Down and Left undoes Right
    // without tables of their own.
    for (size_t i = 0; i < Count; ++i) {
        // The last item leads back to the first: with 46 keys, i = 45 gives next = 0, so Down on
        // item 43 goes to item 0 and Up on item 0 goes to 43.
        const size_t next = (i + 1) % Count;
        items[rounds.down[i]].down = rounds.down[next];
        items[rounds.down[next]].up = rounds.down[i];
        items[rounds.right[i]].right = rounds.right[next];
        items[rounds.right[next]].left = rounds.right[i];
    }
    return items;
}

constexpr keyboard_table keyboard_items() {
    keyboard_table items;
    auto item = items.begin();
    for (const key_line& line : KEY_LINES) {
        for (const int box : {line.place.first_box, line.place.second_box})
            *item++ = {line.label, BT_KEY, line.place.x, line.y, box, VALUE_WIDTH};
    }
    return items;
}

// Builds the table of either device. The buttons have the same places on both screens and differ
// in their binding type; the axes also move, and the axis type tells which layout to take.
constexpr device_table device_items(binding_type button, binding_type axis) {
    device_table items;
    for (const button_line& line : BUTTON_LINES)
        items[line.action] = {line.label,           button,     line.place.x, line.y,
                              line.place.first_box, VALUE_WIDTH};
    for (const axis_line& line : AXIS_LINES) {
        const column place = axis == BT_MOUSE_AXIS ? MOUSE_AXES : line.joystick_place;
        const int y = axis == BT_MOUSE_AXIS ? line.mouse_y : line.joystick_y;
        items[line.action] = {line.label, axis, place.x, y, place.first_box, VALUE_WIDTH};
        // The invert switch shares the label and row of its axis and lies right after it in the
        // table.
        items[line.action + 1] = {
            line.label, BT_INVERT, place.x, y, place.first_box + AXIS_TO_INVERT, INVERT_WIDTH};
    }
    return items;
}

using binding_row = binding_settings::value_type;

constexpr binding_row keyboard_defaults() {
    binding_row row;
    // Filled before the keys go in, so that an entry past the 46 key items, if the row has one, is
    // unbound as well.
    row.fill(UNBOUND);
    for (int i = 0; i < NUM_KEY_CONTROLS; ++i)
        row[i] = KEY_LINES[i / 2].default_keys[i % 2];
    return row;
}

// No axis is inverted, and what is not named is unbound.
constexpr binding_row device_defaults(std::initializer_list<std::pair<int, uint8_t>> bound) {
    binding_row row;
    // The order counts: first everything is unbound, then the invert entries become 0, and last
    // come the named inputs. An invert entry holds a switch and not an input, so UNBOUND would be
    // no proper value for it.
    row.fill(UNBOUND);
    for (const axis_line& line : AXIS_LINES)
        row[line.action + 1] = 0;
    for (const auto& [action, input] : bound)
        row[action] = input;
    return row;
}

}  // namespace

// The three tables are worked out while compiling, so they are complete before any code runs, yet
// they stay writable.
constinit keyboard_table kc_keyboard = linked(keyboard_items(), KEYBOARD_ROUNDS);
constinit device_table kc_joystick =
    linked(device_items(BT_JOY_BUTTON, BT_JOY_AXIS), JOYSTICK_ROUNDS);
constinit device_table kc_mouse =
    linked(device_items(BT_MOUSE_BUTTON, BT_MOUSE_AXIS), MOUSE_ROUNDS);

// clang-format off
constinit const binding_settings default_kconfig_settings = {
    keyboard_defaults(),
    // joystick
    device_defaults({{AXIS_PITCH, 1}, {AXIS_TURN, 0},
                     {BUTTON_FIRE_PRIMARY, 0}, {BUTTON_FIRE_SECONDARY, 1}}),
    // gamepad
    device_defaults({{AXIS_PITCH, 1}, {AXIS_TURN, 0},
                     {BUTTON_FIRE_PRIMARY, 5}, {BUTTON_FIRE_SECONDARY, 12},
                     {BUTTON_SLIDE_LEFT, 7}, {BUTTON_SLIDE_RIGHT, 15},
                     {BUTTON_SLIDE_UP, 19}, {BUTTON_SLIDE_DOWN, 11},
                     {BUTTON_BANK_LEFT, 6}, {BUTTON_BANK_RIGHT, 8}}),
    // joystick with throttle
    device_defaults({{AXIS_PITCH, 1}, {AXIS_TURN, 0},
                     {BUTTON_FIRE_PRIMARY, 0}, {BUTTON_FIRE_SECONDARY, 1},
                     {BUTTON_FIRE_FLARE, 2}, {BUTTON_DROP_BOMB, 3},
                     {BUTTON_SLIDE_LEFT, 7}, {BUTTON_SLIDE_RIGHT, 15},
                     {BUTTON_SLIDE_UP, 19}, {BUTTON_SLIDE_DOWN, 11}}),
    // a joystick that no menu offers
    device_defaults({{AXIS_PITCH, 1}, {AXIS_TURN, 0},
                     {BUTTON_FIRE_PRIMARY, 3}, {BUTTON_FIRE_SECONDARY, 0},
                     {BUTTON_ACCELERATE, 1}, {BUTTON_REVERSE, 2}}),
    // mouse
    device_defaults({{AXIS_PITCH, MOUSE_VERTICAL}, {AXIS_TURN, MOUSE_HORIZONTAL},
                     {BUTTON_FIRE_PRIMARY, 0}, {BUTTON_FIRE_SECONDARY, 1}}),
    // mouse buttons
    device_defaults({{BUTTON_FIRE_PRIMARY, 0}, {BUTTON_FIRE_SECONDARY, 1}, {BUTTON_FIRE_FLARE, 2}}),
};
// clang-format on

std::span<kc_item> kconfig_table_of(int control_type) {
    // The span refers to the shared table itself, so a change made through it stays. A type that
    // is neither the keyboard nor a mouse, the gamepad included, gets the joystick table.
    if (control_type == CONTROL_KEYBOARD)
        return kc_keyboard;
    return control_type_uses_mouse(control_type) ? kc_mouse : kc_joystick;
}

int controls_key_time_factor() {
    // The flag is read at each call, so switching the cheat takes effect from the next one.
    return Turbo_cheat ? 2 : 1;
}
