// A cache of base textures with their overlays laid on.
#pragma once

#include "2d/bitmap.h"

void texmerge_init(int entries);
void texmerge_flush();
gr_bitmap& texmerge_get(int tmap_num, int tmap_num2);
