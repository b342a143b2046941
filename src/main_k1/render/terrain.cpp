/*
 * Turns a height map into a lit grid and draws it around the mine's exit. terrain_load must
 * succeed first: it stores the heights and has light_terrain derive one light per grid point.
 * terrain_draw then finds the viewer's cell, visits the cells from far to near through GridView,
 * and puts the mine in among them. The view must be set before drawing, since GridView rotates its
 * axes into it once.
 */
#include "render/terrain.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "3d/draw.h"
#include "3d/view.h"
#include "render/render.h"
#include "texmap/texmap.h"

namespace {

constexpr fix GRID_SCALE = 40.0_fix;
constexpr int CELLS_PER_TEXTURE = 4;
constexpr int CELLS_AROUND_EXIT = 4;

// Points further off than this many cells would overflow a fix on their way to the screen.
constexpr int DRAWN_CELLS = 100;

// Counts points along one side, so there is one cell fewer each way and the last cell index is
// Grid_size - 2.
int Grid_size;
std::vector<uint8_t> Terrain_heights;
std::vector<uint8_t> Terrain_light;

struct grid_place {
    int i, j;
};

size_t index_of(grid_place at) {
    // Clamping repeats the edge heights outward, so neighbours beyond the map can be asked for.
    return std::clamp(at.i, 0, Grid_size - 1) * Grid_size + std::clamp(at.j, 0, Grid_size - 1);
}

// How level the ground is there: the mean up component of the normals of the six triangles.
fix terrain_cell_light(int i, int j) {
    // The neighbours go round in one direction, so all six normals point to the same side and add
    // up. The ring's diagonals match the split of a cell in terrain_draw_cell.
    constexpr std::array<grid_place, 6> RING{{{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}}};
    const auto corner = [&](grid_place step) {
        return vm_vector{step.i * GRID_SCALE,
                         fix_from_int(Terrain_heights[index_of({i + step.i, j + step.j})]),
                         step.j * GRID_SCALE};
    };
    fix sum = 0;
    for (size_t n = 0; n < RING.size(); ++n)
        sum +=
            vm_vec_normal(corner({0, 0}), corner(RING[n]), corner(RING[(n + 1) % RING.size()])).y;
    return sum / static_cast<int>(RING.size());
}

// The steepest place gets no light and the most level one all of it.
void light_terrain() {
    std::vector<fix> lights;
    for (int i = 0; i < Grid_size; ++i) {
        for (int j = 0; j < Grid_size; ++j)
            lights.push_back(terrain_cell_light(i, j));
    }
    const auto [least, most] = std::ranges::minmax(lights);
    Terrain_light.clear();
    for (const fix light : lights) {
        // Level or evenly sloped ground has no range to stretch and would divide by zero, so it
        // keeps its own light.
        const fix share = least == most ? light : fix_div(light - least, most - least);
        // A share of 0.5 is 32768 and is stored as 128. A full 1.0 would give 256, which the clamp
        // brings to 255; drawing shifts the byte back up by 8.
        Terrain_light.push_back(static_cast<uint8_t>(std::clamp(share >> 8, 0, UINT8_MAX)));
    }
}

// The grid as the viewer sees it.
class GridView {
public:
    GridView(const vm_vector& exit_point, grid_place exit)
        : exit_(exit), at_exit_(r3d_rotate_point(exit_point)) {}

    void terrain_draw_cell(int i, int j) const {
        // Goes round the cell, so corners 1 and 3 are the ends of the diagonal that both triangles
        // share.
        const std::array<grid_place, 4> places{{{i, j}, {i, j + 1}, {i + 1, j + 1}, {i + 1, j}}};
        std::array<render_point, 4> points;
        std::array<uvl, 4> uvls;
        for (size_t n = 0; n < places.size(); ++n) {
            const grid_place at = places[n];
            points[n] = r3d_offset_point(at_exit_, offset_of(at));
            // The texture repeats every four cells, so point 6 has the coordinate 1.5.
            uvls[n] = {at.i * F1_0 / CELLS_PER_TEXTURE, at.j * F1_0 / CELLS_PER_TEXTURE,
                       Terrain_light[index_of(at)] << 8};
        }
        for (const auto& [a, b, c] : {std::array{0, 1, 3}, std::array{1, 2, 3}})
            r3d_draw_tmap_facing(std::array{&points[a], &points[b], &points[c]},
                                 std::array{uvls[a], uvls[b], uvls[c]}, Terrain_bitmap);
    }

private:
    // Works in view space, which saves rotating each grid point. Heights count from the map's
    // lowest point, so that level passes through the exit point.
    vm_vector offset_of(grid_place at) const {
        return vm_vec_copy_scale(right_, (at.i - exit_.i) * GRID_SCALE) +
               vm_vec_copy_scale(forward_, (at.j - exit_.j) * GRID_SCALE) +
               vm_vec_copy_scale(up_, fix_from_int(Terrain_heights[index_of(at)]));
    }

    grid_place exit_;
    render_point at_exit_;
    vm_vector right_ = r3d_rotate_delta(Surface_orient.rvec);
    vm_vector up_ = r3d_rotate_delta(Surface_orient.uvec);
    vm_vector forward_ = r3d_rotate_delta(Surface_orient.fvec);
};

// From both edges toward the viewer's, so that nearer cells cover farther ones.
void far_to_near(int viewers, auto visit) {
    // With 64 points and the viewer in cell 30, this visits 0 to 29 and then 62 down to 30, so the
    // viewer's own cell comes last.
    for (int n = std::max(0, viewers - DRAWN_CELLS); n < viewers; ++n)
        visit(n);
    for (int n = std::min(Grid_size - 2, viewers + DRAWN_CELLS); n >= viewers; --n)
        visit(n);
}

}  // namespace

bool terrain_load(const gr_bitmap& height_map) {
    // At least two points a side are needed for one cell. A refused map leaves the stored terrain
    // as it was.
    if (height_map.bm_w != height_map.bm_h || height_map.bm_w < 2 ||
        height_map.bm_w > GRID_MAX_SIZE)
        return false;
    Grid_size = height_map.bm_w;
    Terrain_heights.assign(height_map.bm_data, height_map.bm_data + Grid_size * Grid_size);
    // Taking off the lowest height brings it to 0 and cannot wrap any other below that.
    const uint8_t lowest = std::ranges::min(Terrain_heights);
    for (uint8_t& height : Terrain_heights)
        height -= lowest;
    light_terrain();
    return true;
}

void terrain_draw(const vm_vector& exit_point, int bmx, int bmy, int exit_segnum) {
    // The map's row, bmy, becomes i and its column, bmx, becomes j.
    const grid_place exit{std::clamp(bmy, 0, Grid_size - 1), std::clamp(bmx, 0, Grid_size - 1)};
    const auto viewers_cell = [&](const vm_vector& axis, int of_exit) {
        const fix cells = fix_div(vm_vec_dot(R3d_view_position - exit_point, axis), GRID_SCALE);
        // A viewer off the grid is held to its nearest edge cell, which keeps the far-to-near
        // order usable.
        return std::clamp(of_exit + fix_to_int(cells), 0, Grid_size - 2);
    };
    const grid_place viewer{viewers_cell(Surface_orient.rvec, exit.i),
                            viewers_cell(Surface_orient.fvec, exit.j)};

    Tmap_interpolation = TMAP_LINEAR;
    const GridView grid(exit_point, exit);
    int cells_before_mine = CELLS_AROUND_EXIT;
    far_to_near(viewer.i, [&](int i) {
        far_to_near(viewer.j, [&](int j) {
            grid.terrain_draw_cell(i, j);
            const bool touches_exit =
                (i == exit.i || i == exit.i - 1) && (j == exit.j || j == exit.j - 1);
            // The mine is drawn right after the last of the four cells that meet at the exit, so
            // cells visited later can still cover it.
            if (touches_exit && --cells_before_mine == 0)
                render_mine_segments(exit_segnum, 0);
        });
    });
}
