// A short note in a box over whatever the screen shows.
#pragma once

void show_boxed_note(const char* text);
void erase_boxed_note();
