/*
 * Turns the window system's key and mouse button numbers into the game's codes and reports each
 * press or release to the key or mouse module. Keys are looked up in a dense table for low
 * scancodes, then in a short one for the modifiers. A number that neither covers becomes KEY_NONE,
 * and the event is dropped. No state is kept here.
 */
#include "platform/translate.h"

#include <array>
#include <cstdint>

#include "platform/device.h"
#include "platform/key.h"
#include "platform/mouse.h"

namespace {

// Scancodes are USB usage numbers. Keys that are not listed have no code.
// clang-format off
constexpr std::array<uint8_t, 128> sdl_scancode_table = {
    /*   0 */ KEY_NONE, KEY_NONE, KEY_NONE, KEY_NONE,
    /*   4 */ KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L,
    /*  16 */ KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X,
    /*  28 */ KEY_Y, KEY_Z,
    /*  30 */ KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9, KEY_0,
    /*  40 */ KEY_ENTER, KEY_ESC, KEY_BACKSPACE, KEY_TAB, KEY_SPACE, KEY_MINUS, KEY_EQUAL,
    /*  47 */ KEY_LBRACKET, KEY_RBRACKET, KEY_BACKSLASH, KEY_NONE, KEY_SEMICOLON, KEY_APOSTROPHE,
    /*  53 */ KEY_BACKQUOTE, KEY_COMMA, KEY_PERIOD, KEY_SLASH, KEY_CAPS_LOCK,
    /*  58 */ KEY_F1, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F6,
    /*  64 */ KEY_F7, KEY_F8, KEY_F9, KEY_F10, KEY_F11, KEY_F12,
    /*  70 */ KEY_PRINT_SCREEN, KEY_SCROLL_LOCK, KEY_PAUSE,
    /*  73 */ KEY_INSERT, KEY_HOME, KEY_PAGE_UP, KEY_DELETE, KEY_END, KEY_PAGE_DOWN,
    /*  79 */ KEY_RIGHT, KEY_LEFT, KEY_DOWN, KEY_UP, KEY_NUM_LOCK,
    /*  84 */ KEY_PAD_DIVIDE, KEY_PAD_MULTIPLY, KEY_PAD_MINUS, KEY_PAD_PLUS, KEY_PAD_ENTER,
    /*  89 */ KEY_PAD_1, KEY_PAD_2, KEY_PAD_3, KEY_PAD_4, KEY_PAD_5,
    /*  94 */ KEY_PAD_6, KEY_PAD_7, KEY_PAD_8, KEY_PAD_9, KEY_PAD_0, KEY_PAD_PERIOD,
    /* 100 */ KEY_NONE, KEY_NONE, KEY_NONE, KEY_EQUAL,
};
// clang-format on

constexpr int FIRST_MODIFIER_SCANCODE = 224;
// Indexed by the distance from scancode 224. The gap at 227 is the left GUI key; 231, the right
// one, lies past the end and gets KEY_NONE from the fallback.
constexpr std::array<uint8_t, 7> MODIFIER_KEYS = {KEY_LCTRL, KEY_LSHIFT, KEY_LALT, KEY_NONE,
                                                  KEY_RCTRL, KEY_RSHIFT, KEY_RALT};

// From DEVICE_LEFT on.
constexpr std::array<int, NUM_MOUSE_BUTTONS> MOUSE_BUTTONS = {MOUSE_LEFT, MOUSE_MIDDLE, MOUSE_RIGHT,
                                                              MOUSE_EXTRA_1, MOUSE_EXTRA_2};

}  // namespace

int key_code_of_scancode(int scancode) {
    if (scancode >= 0 && scancode < std::ssize(sdl_scancode_table))
        return sdl_scancode_table[scancode];
    // Scancode 225 gives 1 and so KEY_LSHIFT. Those from 128 to 223 give a negative number, which
    // the next check must refuse before it is used as an index.
    const int modifier = scancode - FIRST_MODIFIER_SCANCODE;
    if (modifier >= 0 && modifier < std::ssize(MODIFIER_KEYS))
        return MODIFIER_KEYS[modifier];
    return KEY_NONE;
}

void plat_translate_key(int scancode, bool pressed) {
    const int code = key_code_of_scancode(scancode);
    // Stops here so that neither key handler is called with KEY_NONE.
    if (code == KEY_NONE)
        return;
    if (pressed)
        key_on_press(code);
    else
        key_on_release(code);
}

void plat_translate_mouse_button(int device_button, bool pressed) {
    // The lookup below has no bounds check of its own, so other buttons must be turned away first.
    // DEVICE_LEFT itself becomes index 0, MOUSE_LEFT.
    if (device_button < DEVICE_LEFT || device_button > DEVICE_X2)
        return;
    const int button = MOUSE_BUTTONS[device_button - DEVICE_LEFT];
    if (pressed)
        mouse_on_press(button);
    else
        mouse_on_release(button);
}
