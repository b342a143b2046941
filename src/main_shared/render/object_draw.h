// Drawing one object into the current 3D frame.
#pragma once

#include "world/object.h"

void object_draw(object& obj);
void object_draw_bitmap(const object& obj, int bitmap_index);
void object_draw_rod(const object& obj, int bitmap_index, bool lit);
void vclip_draw_object(const object& obj, fix time_left, bool lit, int vclip_num);
