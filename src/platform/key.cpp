/*
 * Keeps two records of the keyboard: a table of the keys that are down, with press counts and
 * times, and a ring queue of typed codes. key_on_press feeds both, while key_on_release changes
 * only the table. The modifiers of a queued code are taken from the table when the key is queued,
 * so a later release of shift does not alter it.
 */
#include "platform/key.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/buttons.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "platform/video.h"

namespace {

// The shift that a PC keyboard pretends to press around its extended keys.
constexpr int KEY_FAKE_SHIFT = 0xAA;

// One slot stays empty, to tell a full queue from an empty one.
class key_queue {
public:
    bool empty() const { return read_ == write_; }

    // When the queue is full the new event is dropped and the older ones stay. The 16 slots hold
    // 15 events: with read_ at 0 and write_ at 15, the next write position would be 0 and look
    // empty.
    void push(key_event event) {
        if (after(write_) != read_)
            slots_[std::exchange(write_, after(write_))] = event;
    }

    key_event pop() { return empty() ? key_event{} : slots_[std::exchange(read_, after(read_))]; }

private:
    static constexpr int SIZE = 16;
    static int after(int slot) { return (slot + 1) % SIZE; }

    std::array<key_event, SIZE> slots_{};
    int read_ = 0;
    int write_ = 0;
};

// Runs of neighbouring key codes.
struct key_row {
    int first_code;
    std::string_view unshifted;
    std::string_view shifted;
};

constexpr std::array<key_row, 6> key_to_char_table = {{
    {KEY_1, "1234567890-=", "!@#$%^&*()_+"},
    {KEY_Q, "qwertyuiop[]", "QWERTYUIOP{}"},
    {KEY_A, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {KEY_BACKSLASH, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {KEY_PAD_MULTIPLY, "*", ""},
    {KEY_SPACE, " ", " "},
}};

button_table<NUM_KEY_CODES> Keys;
key_queue Typed_keys;

int held_modifiers() {
    int modifiers = 0;
    if (key_is_down(KEY_LSHIFT) || key_is_down(KEY_RSHIFT))
        modifiers |= KEY_SHIFTED;
    if (key_is_down(KEY_LALT) || key_is_down(KEY_RALT))
        modifiers |= KEY_ALTED;
    if (key_is_down(KEY_LCTRL) || key_is_down(KEY_RCTRL))
        modifiers |= KEY_CTRLED;
    return modifiers;
}

}  // namespace

void key_setup() {
    key_last_press_time = timer_fix_seconds();
    key_repeat_enabled = true;
    key_clear_all();
}

void key_clear_all() {
    Typed_keys = {};
    Keys.clear();
}

int key_next() {
    return key_next_with_time().code;
}

key_event key_next_with_time() {
    return Typed_keys.pop();
}

int key_wait() {
    // A code already queued returns without pumping. Otherwise the loop must pump events itself,
    // as nothing else feeds the queue meanwhile, and the timed wait keeps it from spinning.
    while (Typed_keys.empty()) {
        timer_set_mark();
        plat_pump_events();
        timer_wait_from_mark(FRAME_PERIOD_60HZ_US);
    }
    return key_next();
}

bool key_is_down(int code) {
    return Keys[code].down;
}

int key_press_count(int code) {
    return Keys[code].take_press_count();
}

fix key_held_time(int code) {
    return Keys[code].take_held_time(timer_fix_seconds());
}

int key_code_to_char(int code) {
    for (const key_row& row : key_to_char_table) {
        const std::string_view characters = code & KEY_SHIFTED ? row.shifted : row.unshifted;
        // The distance from the start of the row picks the character: KEY_Q plus 2 gives 'e', or
        // 'E' with shift.
        const int place = (code & KEY_CODE_MASK) - row.first_code;
        if (place >= 0 && place < std::ssize(characters))
            return characters[place];
    }
    return KEY_NO_CHAR;
}

void key_on_press(int code) {
    const fix now = timer_fix_seconds();
    key_last_press_time = now;
    button_state& key = Keys[code];
    // A press of a key that is already down is a repeat. It is neither counted nor does it restart
    // the held time, and it is queued only while repeating is enabled.
    if (!key.down) {
        key.down = true;
        key.went_down = now;
        ++key.press_count;
    } else if (!key_repeat_enabled) {
        return;
    }
    // The key is marked down before this point, so a shift key is queued with its own modifier bit
    // set.
    if (code != KEY_FAKE_SHIFT)
        Typed_keys.push({code | held_modifiers(), now});
}

void key_on_release(int code) {
    Keys[code].release(timer_fix_seconds());
}
