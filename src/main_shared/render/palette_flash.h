// The tint that damage and pickups put on the whole picture.
#pragma once

#include "vecmat/fix.h"

struct palette_flash {
    int red, green, blue;  // in palette steps
};

constexpr int FLASH_LIMIT = 30;

inline palette_flash Palette_flash;

void palette_flash_accumulate(int red, int green, int blue);
void palette_flash_decay();
void palette_flash_clear();
void palette_flash_save();
void palette_flash_restore();

// Saves and clears it, and loads the plain game palette.
void palette_flash_suspend();

// Suspends the flash for as long as it lives, as a menu over the game needs.
class PaletteFlashPause {
public:
    PaletteFlashPause() { palette_flash_suspend(); }
    ~PaletteFlashPause() { palette_flash_restore(); }
    PaletteFlashPause(const PaletteFlashPause&) = delete;
    PaletteFlashPause& operator=(const PaletteFlashPause&) = delete;
};

// With FLASHES_CAN_BLIND: the strongest tint, whether the tint is held at its strength in this
// frame, and what else a restore resets.
int palette_flash_limit();
bool palette_flash_hold_frame();
void palette_flash_restored();
