// A short note in a box over whatever the screen shows.
#pragma once

#include <string>

#include "2d/canvas.h"
#include "2d/palette.h"

// While it is pending, every frame drawn has this note on it.
struct pending_note {
    std::string text;
    bool pending = false;
};

inline pending_note Paused_note;

// On the game screen, which becomes the current canvas.
void show_boxed_note(const char* text);
// On a canvas that will be copied to the game screen.
void draw_boxed_note(gr_canvas& canvas, const char* text);
void erase_boxed_note();

// The game palette has changed: converts the pixels saved under the note, if one shows.
void boxed_note_remap(const Palette& old_palette);
