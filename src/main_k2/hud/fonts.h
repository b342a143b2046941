// The second game has each font in two sizes.
#pragma once

#include "main_shared/hud/fonts.h"

inline bool Fonts_hires;
