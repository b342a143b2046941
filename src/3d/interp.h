// The polygon-model interpreter. It trusts its bytecode: see "3d/model_check.h".
#pragma once

#include <cstdint>
#include <span>

#include "3d/point.h"

struct gr_bitmap;

// Glow values that do something special to a flat polygon in the second game.
constexpr fix GLOW_WHITE = -2;
constexpr fix GLOW_HIDDEN = -3;

using ModelBitmaps = std::span<const gr_bitmap* const>;

// Where a model's points are rotated to. It must have room for the highest point number.
void r3d_set_model_points(std::span<render_point> buffer);

// `code` runs from the block to draw (the model's, or a submodel's) to the end of the model; the
// light of each textured polygon is written into it. `angles` and `glow_values` may be empty.
void r3d_draw_polygon_model(std::span<uint8_t> code, ModelBitmaps bitmaps,
                            std::span<const vm_angles> angles, fix light,
                            std::span<const fix> glow_values = {});

// Draws one submodel with its points taken from `positions`.
void r3d_draw_morphing_model(std::span<uint8_t> code, ModelBitmaps bitmaps,
                             std::span<const vm_angles> angles, fix light,
                             std::span<const vm_vector> positions);

// The second game's flat polygons have 15-bit colours, which go through a table that all models
// share. The first game's hold palette indices, and it needs none of the following.

// Once per model, after it was checked: replaces each colour by its place in the table.
void r3d_prepare_polygon_model(std::span<uint8_t> code);

// After the palette has changed.
void r3d_remap_model_colors();

int n_interp_colors();
