// For tests of what a game draws. All of these are for scripts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game_test.h"
#include "render/game_screen.h"

namespace test {

// Changes the mode and lets the game draw in it.
void use_cockpit(cockpit_mode mode);
plat_rect view_rect();

using Pixels = std::vector<uint8_t>;

Pixels pixels_of(const gr_bitmap& bitmap);
Pixels screen_pixels();
int count_differences(const Pixels& a, const Pixels& b);
int brightness(const Pixels& pixels);

// Each game's own: the ship's view into the current canvas, counted as a frame.
void draw_view();

// The ship's view by itself. It is drawn twice, because the lighting takes two frames.
Pixels render_view(int w = 320, int h = 200);

// A whole frame, in which no time passes.
Pixels draw_still_frame();

// Time passes for the HUD only.
void draw_for(fix seconds);

// Of a still frame. One that differs is saved, to be looked at.
void expect_picture(const std::string& name, uint64_t hash);

// At rest, and without a mind of its own.
object& put_robot(int type, int segnum, const vm_vector& offset = {});

// It is listed and sorted, but has no picture.
int put_unseen(object_type type, int id, int segnum, const vm_vector& offset = {});

// The objects that the last view drew with a segment, in their order.
std::vector<int> drawn_with(int segnum);

}  // namespace test
