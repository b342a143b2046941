// Drawing one object into the current 3D frame.
#pragma once

#include <optional>

#include "world/object.h"

void object_draw(object& obj);
void object_draw_bitmap(const object& obj, int bitmap_index);
void object_draw_rod(const object& obj, int bitmap_index, bool lit);

// The bitmap of a clip's frame; nothing when there is no such clip or frame.
std::optional<int> vclip_frame(int vclip_num, int frame);
void vclip_draw_object(const object& obj, fix time_left, bool lit, int vclip_num);
void vclip_draw_weapon(const object& weapon);
// The time left in the current round of a clip that repeats.
fix vclip_wrap_time(fix time_left, fix play_time);

void object_draw_polymodel(const object& obj);

// Each game's own.
fix weapon_vclip_time(const object& weapon, fix play_time);
