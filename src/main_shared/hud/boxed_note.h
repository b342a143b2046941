// A short note in a box over whatever the screen shows.
#pragma once

#include "2d/palette.h"

void show_boxed_note(const char* text);
void erase_boxed_note();

// The game palette has changed: converts the pixels saved under the note, if one shows.
void boxed_note_remap(const Palette& old_palette);
