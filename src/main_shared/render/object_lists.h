// Which objects are drawn with which visible segment, and in what order.
#pragma once

#include <cstdint>
#include <span>

void render_collect_objects();

// For an entry of Visible_segment_list, in drawing order.
std::span<const int16_t> objects_drawn_with(int entry);

// The entry of the segment behind a side, if objects can reach into it and it is drawn later than
// `entry`. Otherwise `entry`.
int later_entry_through(int segnum, int sidenum, int entry);
