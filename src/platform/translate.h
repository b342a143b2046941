// From the window system's key and button numbers to the game's.
#pragma once

constexpr int SCANCODE_RETURN = 40;

// KEY_NONE for a key that the game does not know.
int key_code_of_scancode(int scancode);

void plat_translate_key(int scancode, bool pressed);
void plat_translate_mouse_button(int device_button, bool pressed);
