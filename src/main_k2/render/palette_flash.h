// The white-out of flash weapons.
#pragma once

#include "main_shared/render/palette_flash.h"

inline fix Screen_flash_time;
inline fix Palette_flash_sound_time;
