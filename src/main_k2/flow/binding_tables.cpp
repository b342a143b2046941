// The second game's binding screens, item by item, and the bindings of a new pilot.
#include <algorithm>

#include "flow/bindings.h"
#include "platform/key_codes.h"

namespace {

// Builds the tables behind the binding screens at compile time: where each label and value box
// stands, what kind of control it binds, and which item each arrow key leads to. The keyboard
// table grows from a list of lines, the mouse table from the joystick's, and linked() then fills
// in the arrow links that were not set by hand. The default bindings follow, one row for each
// control type, with bytes in the item order of the matching table. kconfig_table_of picks the
// table for a control type.
constexpr int VALUE_WIDTH = 26;
// Also a marker: keyboard_items compares a line's x with this value to choose the box offsets, so
// a line placed at any other x gets the right column's.
constexpr int LEFT_COLUMN = 15;
constexpr int RIGHT_COLUMN = 158;
constexpr uint8_t NONE = UNBOUND;

// One line of the keyboard screen, shared by two consecutive items, its first and second key. Its
// index in KEY_LINES is the item number divided by two, so the list must keep the order of the
// controls; x and y alone decide where the line appears.
struct key_line {
    const char* label;
    int x, y;
};

// clang-format off
constexpr std::array<key_line, (NUM_KEY_CONTROLS + 1) / 2> KEY_LINES = {{
    {"Pitch forward",  LEFT_COLUMN,   49},
    {"Pitch backward", LEFT_COLUMN,   57},
    {"Turn left",      LEFT_COLUMN,   65},
    {"Turn right",     LEFT_COLUMN,   73},
    {"Slide on",       LEFT_COLUMN,   85},
    {"Slide left",     LEFT_COLUMN,   93},
    {"Slide right",    LEFT_COLUMN,  101},
    {"Slide up",       LEFT_COLUMN,  109},
    {"Slide down",     LEFT_COLUMN,  117},
    {"Bank on",        LEFT_COLUMN,  129},
    {"Bank left",      LEFT_COLUMN,  137},
    {"Bank right",     LEFT_COLUMN,  145},
    {"Fire primary",   RIGHT_COLUMN,  49},
    {"Fire secondary", RIGHT_COLUMN,  57},
    {"Fire flare",     RIGHT_COLUMN,  65},
    {"Accelerate",     RIGHT_COLUMN, 105},
    {"reverse",        RIGHT_COLUMN, 113},
    {"Drop Bomb",      RIGHT_COLUMN,  73},
    {"REAR VIEW",      RIGHT_COLUMN,  85},
    {"Cruise Faster",  RIGHT_COLUMN, 133},
    {"Cruise Slower",  RIGHT_COLUMN, 141},
    {"Cruise Off",     RIGHT_COLUMN, 149},
    {"Automap",        RIGHT_COLUMN,  93},
    {"Afterburner",    RIGHT_COLUMN, 121},
    {"Cycle Primary",  LEFT_COLUMN,  161},
    {"Cycle Second",   LEFT_COLUMN,  169},
    {"Headlight",      RIGHT_COLUMN, 163},
    {"Energy->Shield", RIGHT_COLUMN, 171},
    {"Toggle Bomb",    RIGHT_COLUMN, 179},
}};

// Each row gives label, type, x, y, label width and value width. The index is the control's
// number, which the default bindings and the BUTTON_ and AXIS_ constants rely on, so reorder
// nothing. An axis and its invert switch are neighbours that share a label and position and differ
// in label width: the pitch boxes start at 22 + 51 = 73 and 22 + 99 = 121.
constexpr device_table JOYSTICK_ITEMS = {{
    {"Fire primary",    BT_JOY_BUTTON,  25,  46,  85,  26},
    {"Fire secondary",  BT_JOY_BUTTON,  25,  54,  85,  26},
    {"Accelerate",      BT_JOY_BUTTON,  25,  85,  85,  26},
    {"reverse",         BT_JOY_BUTTON,  25,  93,  85,  26},
    {"Fire flare",      BT_JOY_BUTTON,  25,  62,  85,  26},
    {"Slide on",        BT_JOY_BUTTON, 180,  46,  79,  26},
    {"Slide left",      BT_JOY_BUTTON, 180,  54,  79,  26},
    {"Slide right",     BT_JOY_BUTTON, 180,  62,  79,  26},
    {"Slide up",        BT_JOY_BUTTON, 180,  70,  79,  26},
    {"Slide down",      BT_JOY_BUTTON, 180,  78,  79,  26},
    {"Bank on",         BT_JOY_BUTTON, 180,  90,  79,  26},
    {"Bank left",       BT_JOY_BUTTON, 180,  98,  79,  26},
    {"Bank right",      BT_JOY_BUTTON, 180, 106,  79,  26},
    {"Pitch U/D",       BT_JOY_AXIS,    22, 154,  51,  26},
    {"Pitch U/D",       BT_INVERT,      22, 154,  99,   8},
    {"Turn L/R",        BT_JOY_AXIS,    22, 162,  51,  26},
    {"Turn L/R",        BT_INVERT,      22, 162,  99,   8},
    {"Slide L/R",       BT_JOY_AXIS,   164, 154,  58,  26},
    {"Slide L/R",       BT_INVERT,     164, 154, 106,   8},
    {"Slide U/D",       BT_JOY_AXIS,   164, 162,  58,  26},
    {"Slide U/D",       BT_INVERT,     164, 162, 106,   8},
    {"Bank L/R",        BT_JOY_AXIS,   164, 172,  58,  26},
    {"Bank L/R",        BT_INVERT,     164, 172, 106,   8},
    {"throttle",        BT_JOY_AXIS,   164, 180,  58,  26},
    {"throttle",        BT_INVERT,     164, 180, 106,   8},
    {"REAR VIEW",       BT_JOY_BUTTON,  25, 109,  85,  26},
    {"Drop Bomb",       BT_JOY_BUTTON,  25,  70,  85,  26},
    {"Afterburner",     BT_JOY_BUTTON,  25, 117,  85,  26},
    {"Cycle Primary",   BT_JOY_BUTTON, 180, 114,  79,  26},
    {"Cycle Secondary", BT_JOY_BUTTON, 180, 122,  79,  26},
    {"Headlight",       BT_JOY_BUTTON,  25, 125,  85,  26},
}};
// clang-format on

enum class Axis { VERTICAL, HORIZONTAL };

// Downwards the value boxes follow each other column by column, rightwards row by row; the last
// leads to the first. `step` is -1 for the other way.
constexpr int scan_for_neighbour(std::span<const kc_item> items, int from, Axis axis, int step) {
    // Position along the scan is one number, major coordinate * 1024 + minor, so both coordinates
    // must stay below 1024 for columns or rows not to overlap.
    constexpr int LINE = 1024;  // longer than any row or column
    const auto place = [axis](const kc_item& item) {
        // Measures from the value box, which begins where the label ends, and not from the label.
        const int x = item.x + item.label_width;
        return axis == Axis::VERTICAL ? x * LINE + item.y : item.y * LINE + x;
    };
    const auto distance = [&](const kc_item& item) {
        // Unused items have no label width. They get a distance one above the largest possible, so
        // a used item wins over them.
        if (item.label_width == 0)
            return LINE * LINE;
        // The mask makes the distance wrap round, which works because 1024 * 1024 is a power of
        // two. On the joystick, going down from Fire primary at 110 * 1024 + 46 to Fire secondary
        // at 110 * 1024 + 54 gives 8 - 1 = 7. The item itself gives -1, which the mask turns into
        // 1048575, so it is chosen last among the used ones.
        return ((place(item) - place(items[from])) * step - 1) & (LINE * LINE - 1);
    };
    // The iterator difference is the item's index, which is what the links store. On a tie the
    // lower index wins.
    return static_cast<int>(std::ranges::min_element(items, {}, distance) - items.begin());
}

// Gives every item the links that it has not been given by hand.
template <typename Table>
constexpr Table linked(Table items) {
    // The scan looks at positions and label widths and not at links, so the order in which items
    // are completed does not matter.
    for (int i = 0; i < std::ssize(items); ++i) {
        const auto complete = [&](int& link, Axis axis, int step) {
            if (link == NO_LINK)
                link = scan_for_neighbour(items, i, axis, step);
        };
        complete(items[i].up, Axis::VERTICAL, -1);
        complete(items[i].down, Axis::VERTICAL, 1);
        complete(items[i].left, Axis::HORIZONTAL, -1);
        complete(items[i].right, Axis::HORIZONTAL, 1);
    }
    return items;
}

constexpr keyboard_table keyboard_items() {
    // Distances from the label to the first and second key box. In the left column the boxes stand
    // at 15 + 71 = 86 and 15 + 100 = 115, in the right one at 158 + 83 = 241 and 158 + 112 = 270.
    constexpr std::array LEFT_BOXES = {71, 100};
    constexpr std::array RIGHT_BOXES = {83, 112};
    keyboard_table items;
    for (size_t i = 0; i < items.size(); ++i) {
        const key_line& line = KEY_LINES[i / 2];
        const int box = (line.x == LEFT_COLUMN ? LEFT_BOXES : RIGHT_BOXES)[i % 2];
        items[i] = {line.label, BT_KEY, line.x, line.y, box, VALUE_WIDTH};
    }
    // These links must be set before linked() runs, which keeps them. By itself the scan would
    // lead left from Pitch forward to Toggle Bomb, the lowest row; this goes to the second
    // Energy->Shield box instead.
    items[KC_PITCH_FORWARD].left = KC_ENERGY_TO_SHIELD + 1;
    items[KC_FIRE_PRIMARY + 1].up = KC_ENERGY_TO_SHIELD;
    // The way back from that box. The scan would have gone on to Toggle Bomb, one row lower.
    items[KC_ENERGY_TO_SHIELD + 1].right = KC_PITCH_FORWARD;
    // Toggle Bomb is left out of the two loops above and is reached by going down from
    // Energy->Shield. Down and left from it both return to the top.
    items[KC_TOGGLE_BOMB].down = KC_PITCH_FORWARD;
    items[KC_TOGGLE_BOMB].left = KC_PITCH_FORWARD;
    return items;
}

// The joystick's, without the last three buttons and with the axes in one column.
constexpr device_table mouse_items() {
    constexpr int SECOND_BUTTON_COLUMN = 180;
    // One row for each axis, in the order of the axes in the joystick table. An axis and its
    // invert switch share a row.
    constexpr std::array AXIS_ROWS = {138, 146, 154, 162, 170, 182};
    device_table items;
    // Items after BUTTON_AFTERBURNER keep their default contents, so the mouse screen has no Cycle
    // Primary, Cycle Secondary or Headlight.
    for (int i = 0; i <= BUTTON_AFTERBURNER; ++i) {
        // Copies the joystick's item and then edits the copy through the reference; label, value
        // width and button positions carry over.
        kc_item& item = items[i] = JOYSTICK_ITEMS[i];
        if (item.type == BT_JOY_BUTTON) {
            item.type = BT_MOUSE_BUTTON;
            item.label_width = item.x == SECOND_BUTTON_COLUMN ? 59 : 85;
        } else {
            item.type = item.type == BT_INVERT ? BT_INVERT : BT_MOUSE_AXIS;
            item.x = 103;
            // Two items make one axis: item 17, Slide L/R, is four after the first axis item, 13,
            // so it takes row 4 / 2 = 2, y 154.
            item.y = AXIS_ROWS[(i - AXIS_PITCH) / 2];
            item.label_width = item.type == BT_INVERT ? 106 : 58;
        }
    }
    // Joins the buttons to the column of axes in both directions, in place of the neighbours that
    // the scan would find.
    items[AXIS_PITCH].left = BUTTON_REAR_VIEW;
    items[BUTTON_REAR_VIEW].right = AXIS_PITCH;
    return items;
}

// Of the last control type. Nothing reads it.
device_table kc_joystick_extra = linked(JOYSTICK_ITEMS);

}  // namespace

// constinit demands that the table is finished at compile time, so start-up code elsewhere can use
// it whatever the order of initialisation. It does not make the table constant.
constinit keyboard_table kc_keyboard = linked(keyboard_items());
constinit device_table kc_joystick = linked(JOYSTICK_ITEMS);
constinit device_table kc_mouse = linked(mouse_items());

// The bytes beyond a table's items mean nothing, but they are part of the pilot file.
// clang-format off
const binding_settings default_kconfig_settings = {{
    // keyboard
    {KEY_UP,         KEY_PAD_8,      KEY_DOWN,       KEY_PAD_2,      KEY_LEFT,       KEY_PAD_4,
     KEY_RIGHT,      KEY_PAD_6,      KEY_LALT,       NONE,           NONE,           KEY_PAD_1,
     NONE,           KEY_PAD_3,      NONE,           KEY_PAD_MINUS,  NONE,           KEY_PAD_PLUS,
     NONE,           NONE,           KEY_Q,          KEY_PAD_7,      KEY_E,          KEY_PAD_9,
     KEY_LCTRL,      KEY_RCTRL,      KEY_SPACE,      NONE,           KEY_F,          NONE,
     KEY_A,          NONE,           KEY_Z,          NONE,           KEY_B,          NONE,
     KEY_R,          NONE,           NONE,           NONE,           NONE,           NONE,
     NONE,           NONE,           KEY_TAB,        NONE,           KEY_S,          NONE,
     KEY_COMMA,      NONE,           KEY_PERIOD,     NONE,           KEY_H,          NONE,
     KEY_T,          NONE,           NONE,           NONE,           0,              0},
    // joystick
    {0,    1,    NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     1,    0,    0,    0,    NONE, 0,    NONE, 0,    NONE, 0,    NONE, 0,    NONE,
     NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     NONE, NONE, NONE, NONE, 0,    0,    0,    0},
    // gamepad
    {5,    12,   NONE, NONE, NONE, NONE, 7,    15,   19,   11,   NONE, 6,    8,
     1,    0,    0,    0,    NONE, 0,    NONE, 0,    NONE, 0,    NONE, 0,    NONE,
     NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     NONE, NONE, NONE, NONE, NONE, NONE, 0,    0},
    // joystick with throttle
    {0,    1,    NONE, NONE, 2,    NONE, 7,    15,   19,   11,   NONE, NONE, NONE,
     1,    0,    0,    0,    NONE, 0,    NONE, 0,    NONE, 0,    NONE, 0,    NONE,
     3,    NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     NONE, NONE, NONE, 0,    0,    0,    0,    0},
    // a joystick that no menu offers
    {3,    0,    1,    2,    NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     1,    0,    0,    0,    NONE, 0,    NONE, 0,    NONE, 0,    NONE, 0,    NONE,
     NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     NONE, NONE, NONE, 0,    0,    0,    0,    0},
    // mouse
    {0,    1,    NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     1,    0,    0,    0,    NONE, 0,    NONE, 0,    NONE, 0,    NONE, 0,    NONE,
     NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     NONE, NONE, NONE, 0,    0,    0,    0,    0},
    // mouse buttons
    {0,    1,    NONE, NONE, 2,    NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     NONE, 0,    NONE, 0,    NONE, 0,    NONE, 0,    NONE, 0,    NONE, 0,    NONE,
     NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
     NONE, NONE, NONE, NONE, 0,    0,    0,    0},
    {},
}};
// clang-format on

std::span<kc_item> kconfig_table_of(int control_type) {
    // The span refers to the shared table itself, so changes made through it last. The tests run
    // in order: keyboard, then mouse types, then joystick types, and whatever is left gets the
    // extra table.
    if (control_type == CONTROL_KEYBOARD)
        return kc_keyboard;
    if (control_type_uses_mouse(control_type))
        return kc_mouse;
    return control_type_uses_joystick(control_type) ? kc_joystick : kc_joystick_extra;
}
