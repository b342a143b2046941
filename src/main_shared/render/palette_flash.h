// The tint that damage and pickups put on the whole picture.
#pragma once

#include "vecmat/fix.h"

struct palette_flash {
    int red, green, blue;  // in palette steps
};

inline palette_flash Palette_flash;

void palette_flash_accumulate(int red, int green, int blue);
void palette_flash_decay();
void palette_flash_clear();
void palette_flash_save();
void palette_flash_restore();

// Saves and clears it, and loads the plain game palette.
void palette_flash_suspend();
