/*
 * Finds the text for a bound key, button, axis or invert setting. Keys and joystick buttons have
 * their names in tables here, while the other names are runs of game text indexed by the value.
 * Values must lie within the table or run of their type, because the lookups do not check the
 * range.
 */
#include "menus/binding_names.h"

#include <array>
#include <initializer_list>

#include "data/game_text.h"
#include "platform/key_codes.h"

namespace {

constexpr size_t LONGEST_NAME = 10;

// The small font has arrows at 0x7F (right), 0x80 (down), 0x81 (left) and 0x82 (up), and the sign
// of the Enter key at 0x83.
constexpr auto Key_names = [] {
    std::array<std::string_view, NUM_KEY_CODES> names;
    // Codes that no run covers stay empty, and the wait for a new key refuses codes with an empty
    // name.
    names.fill("");
    // Names go to consecutive codes: KEY_ESC gets "ESC", the next code "1", and so on. A run must
    // therefore follow the order of the key codes and be split where they jump. The table is built
    // at compile time, so a run past its end does not compile.
    const auto name_from = [&names](int code, std::initializer_list<std::string_view> run) {
        for (const std::string_view name : run)
            names[code++] = name;
    };
    name_from(KEY_ESC, {"ESC", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "BSPC"});
    name_from(KEY_TAB, {"TAB", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", "\x83"});
    name_from(KEY_LCTRL, {"LCTRL", "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'", "`"});
    name_from(KEY_LSHIFT, {"LSHFT", "\\", "Z", "X", "C", "V", "B", "N", "M", ",", ".", "/"});
    name_from(KEY_RSHIFT, {"RSHFT", "PAD*", "LALT", "SPC", "CPSLK"});
    name_from(KEY_F1, {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"});
    name_from(KEY_NUM_LOCK, {"NMLCK", "SCLK", "PAD7", "PAD8", "PAD9", "PAD-", "PAD4", "PAD5"});
    name_from(KEY_PAD_6, {"PAD6", "PAD+", "PAD1", "PAD2", "PAD3", "PAD0", "PAD."});
    name_from(KEY_F11, {"F11", "F12"});
    name_from(KEY_PAD_ENTER, {"PAD\x83", "RCTRL"});
    name_from(KEY_PAD_DIVIDE, {"PAD/"});
    name_from(KEY_RALT, {"RALT"});
    // The empty names hold the places of the codes between the arrows, so that the names after
    // them land on the right keys.
    name_from(KEY_HOME, {"HOME", "\x82", "PGUP", "", "\x81", "", "\x7F"});
    name_from(KEY_END, {"END", "\x80", "PGDN", "INS", "DEL"});
    return names;
}();

// clang-format off
constexpr std::array<std::string_view, NUM_NAMED_JOY_BUTTONS> Joy_button_names = {
    "BTN 1",  "BTN 2",  "BTN 3",  "BTN 4",
    "BTN 1",  "BTN 2",  "BTN 3",  "HAT \x81",
    "BTN 4",  "BTN 5",  "BTN 6",  "HAT \x80",
    "BTN 7",  "BTN 8",  "BTN 9",  "HAT \x7F",
    "BTN 10", "BTN 11", "BTN 12", "HAT \x82",
    "-20-", "-21-", "-22-", "-23-", "-24-", "-25-", "-26-", "-27-"};

// Replaces the joystick names when the control type is a gamepad; the index is the same button
// number.
constexpr std::array<std::string_view, NUM_NAMED_JOY_BUTTONS> Gamepad_button_names = {
    "0",     "1",     "2",  "3",
    "LTRIG", "RTRIG", "LB", "PADL",
    "RB",    "9",     "A",  "PADD",
    "12",    "13",    "B",  "PADR",
    "X",     "17",    "Y",  "PADU",
    "20", "21", "22", "23", "24", "25", "26", "27"};
// clang-format on

std::string_view input_name(binding_type type, int value) {
    switch (type) {
    case BT_KEY:
        return key_name(value);
    case BT_MOUSE_BUTTON:
        // The texts of a family must follow one another, since the value is added to the number of
        // the first.
        return game_text(TXT_MOUSE_BUTTON_NAMES + value);
    case BT_MOUSE_AXIS:
        return game_text(TXT_MOUSE_AXIS_NAMES + value);
    case BT_JOY_BUTTON:
        return (Config_control_type == CONTROL_GAMEPAD ? Gamepad_button_names
                                                       : Joy_button_names)[value];
    case BT_JOY_AXIS:
        return game_text(TXT_JOYSTICK_AXIS_NAMES + value);
    case BT_INVERT:
        return game_text(TXT_INVERT_VALUES + value);
    }
    return {};
}

}  // namespace

std::string_view key_name(int code) {
    return Key_names[code];
}

std::string_view binding_value_name(const kc_item& item) {
    // UNBOUND is tested first because it is a marker and not an index. Names are cut after 10
    // bytes.
    return item.value == UNBOUND ? "" : input_name(item.type, item.value).substr(0, LONGEST_NAME);
}
