// A view along the z axis whose drawing is recorded, and a writer of model bytecode.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "2d/screen.h"
#include "3d/bytecode.h"
#include "3d/draw.h"
#include "3d/interp.h"
#include "3d/view.h"

// The factor F1_0 turns units into fixed point, and the cast drops what is left below one step. It
// is constexpr so that Model can build its constants from it.
constexpr vm_vector at(double x, double y, double z) {
    return {static_cast<fix>(x * F1_0), static_cast<fix>(y * F1_0), static_cast<fix>(z * F1_0)};
}

// What one hook call drew. A flat polygon has no uvls or bitmap, a textured one leaves color at 0,
// and a line is two corners with color 0.
struct Figure {
    std::vector<screen_point> corners;
    std::vector<uvl> uvls;
    int color = 0;
    const gr_bitmap* bitmap = nullptr;
};

// 200 x 200 square pixels and no zoom: view space is world space.
class Scene : public testing::Test {
protected:
    // The canvas is already current here, since scope_ is built before this body runs. The static
    // list outlives a test, so it is emptied first.
    Scene() {
        drawn.clear();
        gr_current_screen.aspect = F1_0;
        r3d_start_frame();
        r3d_set_view({}, vm_identity_matrix, F1_0);
        r3d_set_draw_hooks(record_tmap, record_flat, record_line);
        r3d_set_model_points(model_points_);
    }

    static std::vector<int> colors() {
        std::vector<int> result;
        for (const Figure& figure : drawn)
            result.push_back(figure.color);
        return result;
    }

    // Static because the drawing hooks are static functions, which have no fixture to write to.
    static inline std::vector<Figure> drawn;
    OwnedCanvas canvas{200, 200};
    gr_bitmap texture;
    // Model::textured() names bitmap 1, so entry 0 can stay null.
    std::array<const gr_bitmap*, 2> textures{nullptr, &texture};

private:
    static void record_tmap(const gr_bitmap& bitmap, PointList points) {
        Figure& figure = drawn.emplace_back(Figure{.bitmap = &bitmap});
        for (const render_point* point : points) {
            figure.corners.push_back({point->p3_sx, point->p3_sy});
            figure.uvls.push_back({point->p3_u, point->p3_v, point->p3_l});
        }
    }

    static void record_flat(std::span<const screen_point> corners) {
        // The hook is handed corners alone, so the color is read from the current canvas at the
        // moment of the call.
        drawn.push_back({{corners.begin(), corners.end()}, {}, gr_current_canvas->color});
    }

    static void record_line(fix x0, fix y0, fix x1, fix y1) {
        drawn.push_back({{{x0, y0}, {x1, y1}}});
    }

    // Declared after canvas, so it is destroyed first and the canvas outlives its scope.
    CanvasScope scope_{canvas};
    std::array<render_point, 8> model_points_{};
};

// Polygons lie in the plane z = 10 and use the first points.
struct Model {
    static constexpr vm_vector ON_PLANE = at(0, 0, 10);
    static constexpr vm_vector TOWARD_EYE = at(0, 0, -1);
    static constexpr std::array SQUARE{at(-1, 1, 10), at(1, 1, 10), at(1, -1, 10), at(-1, -1, 10)};

    std::vector<uint8_t> code;

    // Writes the low 16 bits of each value, low byte first, and drops the rest: 0x12345 becomes 45
    // 23. That lets vector() pass a whole coordinate and then the same one shifted by 16.
    Model& words(std::initializer_list<int> values) {
        for (const int value : values) {
            code.push_back(static_cast<uint8_t>(value));
            code.push_back(static_cast<uint8_t>(value >> 8));
        }
        return *this;
    }

    Model& vector(vm_vector v) { return words({v.x, v.x >> 16, v.y, v.y >> 16, v.z, v.z >> 16}); }

    // Point 0 goes in with one opcode and points 1 to 3 with the other, which names its first
    // point, so both ways of loading points are used.
    Model& square() {
        words({MODEL_OP_POINTS, 1}).vector(SQUARE[0]).words({MODEL_OP_POINTS_AT, 3, 1, 0});
        return vector(SQUARE[1]).vector(SQUARE[2]).vector(SQUARE[3]);
    }

    // Four points for the morphing interpreter to place.
    Model& unplaced() {
        return words({MODEL_OP_POINTS, 4}).vector({}).vector({}).vector({}).vector({});
    }

    // A triangle, 36 bytes.
    Model& flat(int color, vm_vector normal = TOWARD_EYE) {
        return words({MODEL_OP_FLAT_POLY, 3})
            .vector(ON_PLANE)
            .vector(normal)
            .words({color, 0, 1, 2});
    }

    // A square whose u is the corner's number.
    Model& textured(vm_vector normal = TOWARD_EYE, vm_vector point = ON_PLANE) {
        // The last 0 pads the bitmap number and four corners to six words. The u values 0 to 3 are
        // raw fixed-point steps, not whole units.
        words({MODEL_OP_TEXTURED_POLY, 4}).vector(point).vector(normal).words({1, 0, 1, 2, 3, 0});
        return vector({0, 0, 0}).vector({1, 0, 0}).vector({2, 0, 0}).vector({3, 0, 0});
    }

    Model& sort(int front, int back, vm_vector normal = TOWARD_EYE) {
        words({MODEL_OP_SORT_BY_NORMAL, 0});
        return vector(normal).vector(ON_PLANE).words({front, back});
    }

    Model& submodel(int joint, int offset, vm_vector position = {}) {
        return words({MODEL_OP_SUBMODEL, joint}).vector(position).words({offset, 0});
    }

    // Upright, 0.25 wide at the bottom and 0.125 at the top, with rubbish in the unused halves.
    Model& rod(int texture) {
        words({MODEL_OP_ROD, texture}).vector(at(0, 1, 2)).words({0.25_fix, 7});
        return vector(at(0, -1, 2)).words({0.125_fix, 7});
    }

    Model& glow(int index) { return words({MODEL_OP_GLOW, index}); }
    Model& end() { return words({MODEL_OP_END, 0}); }
};
