// The pictures behind menus.
#pragma once

#include "2d/bitmap.h"

// The picture that every box is cut from, in the game palette. Valid until the resolution changes.
const gr_bitmap& newmenu_box_picture();

// A box with its shadow, on the screen. The corners are inclusive.
void newmenu_draw_box_background(int x1, int y1, int x2, int y2);

// Repaints part of a box that covers the whole screen.
void newmenu_restore_background_rect(int x, int y, int w, int h);

// Remaps the box picture after a palette change.
void newmenu_restore_background();
void newmenu_free_background();

// Fills the current canvas; black when the file cannot be read. Each game's own.
void newmenu_show_background_picture(const char* picture);
