// The keyboard: the state of every key, and a queue of typed codes. Main thread only.
#pragma once

#include "platform/key_codes.h"
#include "vecmat/fix.h"

constexpr int KEY_NO_CHAR = 255;

// Whether a key that stays down is queued again and again.
inline bool key_repeat_enabled = true;
inline fix key_last_press_time = 0;

void key_setup();
// Empties the queue and takes every key for up.
void key_clear_all();

struct key_event {
    int code = KEY_NONE;  // with its modifier bits
    fix time = 0;
};

// The next queued code, or KEY_NONE.
int key_next();
key_event key_next_with_time();
// Pumps events until there is a code.
int key_wait();

// These answer 0 for a code outside 0..255. Counts and times cover the span since the last call.
bool key_is_down(int code);
int key_press_count(int code);
fix key_held_time(int code);

// The character that a queued code types on a US keyboard, or KEY_NO_CHAR.
int key_code_to_char(int code);

// Fed by the event pump.
void key_on_press(int code);
void key_on_release(int code);
