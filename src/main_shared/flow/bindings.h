// Which key, button or axis does what.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "flow/controls_rules.h"

// The keyboard works with all of them. The numbers left out are valid, but no menu offers them.
constexpr int CONTROL_KEYBOARD = 0;
constexpr int CONTROL_JOYSTICK = 1;
constexpr int CONTROL_GAMEPAD = 2;
constexpr int CONTROL_THROTTLE_JOYSTICK = 3;
constexpr int CONTROL_MOUSE = 5;
constexpr int CONTROL_MOUSE_BUTTONS = 6;

constexpr std::array<int, 5> OFFERED_CONTROL_TYPES = {
    CONTROL_KEYBOARD, CONTROL_JOYSTICK, CONTROL_GAMEPAD, CONTROL_THROTTLE_JOYSTICK, CONTROL_MOUSE};

constexpr std::array<const char*, 8> Control_type_names = {
    "Keyboard only", "Joystick (1-2)", "Gamepad", "Joystick w/ throttle", "-", "Mouse", "-", "-"};

constexpr bool control_type_uses_joystick(int type) {
    return type >= CONTROL_JOYSTICK && type < CONTROL_MOUSE;
}

constexpr bool control_type_uses_mouse(int type) {
    return type == CONTROL_MOUSE || type == CONTROL_MOUSE_BUTTONS;
}

constexpr int MAX_SENSITIVITY = 8;

inline int Config_control_type;
inline int Control_sensitivity = MAX_SENSITIVITY;

enum binding_type : uint8_t {
    BT_KEY,
    BT_MOUSE_BUTTON,
    BT_MOUSE_AXIS,
    BT_JOY_BUTTON,
    BT_JOY_AXIS,
    BT_INVERT,  // of the axis item before it
};

constexpr uint8_t UNBOUND = 255;
constexpr int NO_LINK = -1;
constexpr int NUM_NAMED_JOY_BUTTONS = 28;
constexpr int NUM_BINDABLE_MOUSE_BUTTONS = 3;

enum mouse_axis { MOUSE_HORIZONTAL, MOUSE_VERTICAL, NUM_MOUSE_AXES };

// One line of a binding screen, placed for 320 x 200.
struct kc_item {
    binding_label label{};
    binding_type type = BT_KEY;
    int x = 0, y = 0;
    int label_width = 0;  // up to the value box; 0 in an unused item
    int value_width = 0;

    // The items that the arrow keys lead to.
    int up = NO_LINK, down = NO_LINK, left = NO_LINK, right = NO_LINK;

    uint8_t value = UNBOUND;
};

// Items of the keyboard table. Each action has this item and the next.
enum key_action {
    KC_PITCH_FORWARD = 0,
    KC_PITCH_BACKWARD = 2,
    KC_TURN_LEFT = 4,
    KC_TURN_RIGHT = 6,
    KC_SLIDE_ON = 8,
    KC_SLIDE_LEFT = 10,
    KC_SLIDE_RIGHT = 12,
    KC_SLIDE_UP = 14,
    KC_SLIDE_DOWN = 16,
    KC_BANK_ON = 18,
    KC_BANK_LEFT = 20,
    KC_BANK_RIGHT = 22,
    KC_FIRE_PRIMARY = 24,
    KC_FIRE_SECONDARY = 26,
    KC_FIRE_FLARE = 28,
    KC_ACCELERATE = 30,
    KC_REVERSE = 32,
    KC_DROP_BOMB = 34,
    KC_REAR_VIEW = 36,
    KC_CRUISE_FASTER = 38,
    KC_CRUISE_SLOWER = 40,
    KC_CRUISE_OFF = 42,
    KC_AUTOMAP = 44,

    // The second game's. The last has one item only.
    KC_AFTERBURNER = 46,
    KC_CYCLE_PRIMARY = 48,
    KC_CYCLE_SECONDARY = 50,
    KC_HEADLIGHT = 52,
    KC_ENERGY_TO_SHIELD = 54,
    KC_TOGGLE_BOMB = 56,
};

// Items of the joystick and mouse tables.
enum button_action {
    BUTTON_FIRE_PRIMARY,
    BUTTON_FIRE_SECONDARY,
    BUTTON_ACCELERATE,
    BUTTON_REVERSE,
    BUTTON_FIRE_FLARE,
    BUTTON_SLIDE_ON,
    BUTTON_SLIDE_LEFT,
    BUTTON_SLIDE_RIGHT,
    BUTTON_SLIDE_UP,
    BUTTON_SLIDE_DOWN,
    BUTTON_BANK_ON,
    BUTTON_BANK_LEFT,
    BUTTON_BANK_RIGHT,
    BUTTON_REAR_VIEW = 25,
    BUTTON_DROP_BOMB,

    // The second game's. A mouse has only the first.
    BUTTON_AFTERBURNER,
    BUTTON_CYCLE_PRIMARY,
    BUTTON_CYCLE_SECONDARY,
    BUTTON_HEADLIGHT,
};

enum axis_action {
    AXIS_PITCH = 13,
    AXIS_TURN = 15,
    AXIS_SLIDE_SIDEWAYS = 17,
    AXIS_SLIDE_VERTICALLY = 19,
    AXIS_BANK = 21,
    AXIS_THROTTLE = 23,
};

// The tables in use, which each game defines.
using keyboard_table = std::array<kc_item, NUM_KEY_CONTROLS>;
using device_table = std::array<kc_item, NUM_OTHER_CONTROLS>;

extern keyboard_table kc_keyboard;
extern device_table kc_joystick;
extern device_table kc_mouse;

// The table that a control type's row of values belongs to.
std::span<kc_item> kconfig_table_of(int control_type);

// The pilot's values: a row for each control type, a byte for each item of its table.
using binding_settings = std::array<std::array<uint8_t, MAX_CONTROLS>, CONTROL_MAX_TYPES>;

extern const binding_settings default_kconfig_settings;
inline binding_settings kconfig_settings;

// Between kconfig_settings and the tables of the keyboard and of the pilot's control type.
void kconfig_load_type_bindings();
void kconfig_store_type_bindings();

// The keyboard, at full sensitivity, with every binding as it comes.
void kconfig_set_defaults();

// From a pilot file. A value that is out of range, or names no input, takes its default.
void kconfig_adopt_settings(const binding_settings& settings, int control_type, int sensitivity);

// The key code bound to an item of the keyboard table, or UNBOUND.
int kconfig_key_for_item(int item);
