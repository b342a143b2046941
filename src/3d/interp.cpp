/*
 * Walks the bytecode of a polygon model and draws as it goes. Point operations rotate coordinates
 * into the shared Model_points buffer, and polygon operations pick their corners from it by
 * number, so the buffer must be set beforehand and points must come before the polygons that use
 * them. Sort and submodel operations run further blocks recursively, a submodel within its own
 * instance. An Interpreter holds the state of one drawing. The bytecode must be writable, because
 * textured polygons store their light in it.
 */
#include "3d/interp.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "2d/canvas.h"
#include "3d/bytecode.h"
#include "3d/draw.h"
#include "3d/instance.h"
#include "3d/model_colors.h"
#include "3d/view.h"
#include "misc/error.h"

namespace {

// A view only: whoever supplies the buffer keeps it alive and makes it large enough for the
// highest point number in a model.
std::span<render_point> Model_points;

render_point* corner_point(PolygonOp polygon, int corner) {
    return &Model_points[polygon.point_number(corner)];
}

PointList gather_corners(PolygonOp polygon, std::span<render_point*> room) {
    // The callers' arrays hold MAX_POINTS_PER_POLY pointers, so the count in the bytecode must not
    // exceed that.
    const int count = polygon.count();
    for (int corner = 0; corner < count; ++corner)
        room[corner] = corner_point(polygon, corner);
    return room.first(count);
}

// A morphing polygon is not flat, so it is drawn as triangles that fan out from its first corner.
std::array<render_point*, 3> fan_triangle(PolygonOp polygon, int corner) {
    return {corner_point(polygon, 0), corner_point(polygon, corner),
            corner_point(polygon, corner + 1)};
}

bool faces_viewer(PolygonOp polygon) {
    return r3d_normal_faces_viewer(polygon.point(), polygon.normal());
}

void store_fix(uint8_t* place, fix value) {
    // Low byte first, the order in which fix_at reads it: 0x00012345 is stored as 45 23 01 00.
    for (int i = 0; i < 4; ++i)
        place[i] = static_cast<uint8_t>(value >> 8 * i);
}

// One drawing of one model.
struct Interpreter {
    ModelBitmaps bitmaps;
    std::span<const vm_angles> angles;
    fix light;
    std::span<const fix> glow_values;
    // Having a value is what selects the morphing path, even if the span inside is empty.
    std::optional<std::span<const vm_vector>> morph_positions;

    std::optional<fix> pending_glow;  // for the next polygon that faces the viewer

    void run(uint8_t* block) {
        // A glow set in one block does not reach a block run from it. As the member is shared, the
        // outer block's glow is lost as well.
        pending_glow.reset();
        // An unknown opcode has size 0 but cannot stall the loop, because execute ends the program
        // on it first.
        for (uint8_t* at = block; ModelOp{at}.opcode() != MODEL_OP_END; at += ModelOp{at}.size())
            execute(at);
    }

    void execute(uint8_t* at) {
        const ModelOp op{at};
        switch (op.opcode()) {
        case MODEL_OP_POINTS:
        case MODEL_OP_POINTS_AT:
            return morph_positions ? rotate_morphed_points({op}) : rotate_points({op});
        case MODEL_OP_FLAT_POLY:
            return morph_positions ? draw_flat_fan({op}) : draw_flat({op});
        case MODEL_OP_TEXTURED_POLY:
            return morph_positions ? draw_textured_fan({op}) : draw_textured(at);
        case MODEL_OP_SORT_BY_NORMAL:
            return draw_far_side_first(at);
        case MODEL_OP_ROD:
            return draw_rod({op});
        case MODEL_OP_SUBMODEL:
            return draw_submodel(at);
        case MODEL_OP_GLOW:
            return set_glow({op});
        default:
            model_bad_opcode(op);
        }
    }

    static void rotate_points(PointsOp op) {
        const auto points = Model_points.subspan(op.first(), op.count());
        for (int i = 0; i < std::ssize(points); ++i)
            r3d_rotate_point(points[i], op.point(i));
    }

    void rotate_morphed_points(PointsOp op) const {
        const auto points = Model_points.subspan(op.first(), op.count());
        // The given positions are counted from 0 whatever first() is. If there are too few, the
        // remaining points keep what the buffer held.
        for (size_t i = 0; i < std::min(points.size(), morph_positions->size()); ++i)
            r3d_rotate_point(points[i], (*morph_positions)[i]);
    }

    // False when the polygon is hidden.
    bool choose_color(PolygonOp polygon) {
        const std::optional<int> color = model_flat_color(polygon.color(), pending_glow);
        if (color)
            gr_set_color(*color);
        return color.has_value();
    }

    void draw_flat(PolygonOp polygon) {
        // Facing is tested first, so a polygon that is turned away never reaches the colour choice
        // and leaves the pending glow for the next one.
        if (!faces_viewer(polygon) || !choose_color(polygon))
            return;
        std::array<render_point*, MAX_POINTS_PER_POLY> corners;
        r3d_draw_poly(gather_corners(polygon, corners));
    }

    void draw_flat_fan(PolygonOp polygon) {
        if (!choose_color(polygon))
            return;
        // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4. No normal is passed, so each
        // triangle's moved corners decide whether it faces the viewer.
        for (int corner = 1; corner + 1 < polygon.count(); ++corner)
            r3d_draw_poly_facing(fan_triangle(polygon, corner));
    }

    // All of the model's light when seen face-on, a quarter of it edge-on.
    fix surface_light(PolygonOp polygon) const {
        // The product is negative for a normal that points towards the viewer: -0.5 gives 0.25 +
        // 0.375 = 0.625 of the light. The range holds only for normals of unit length.
        const fix facing = vm_vec_dot(R3d_view_matrix.fvec, polygon.normal());
        return fix_mul(0.25_fix - facing * 3 / 4, light);
    }

    void draw_textured(uint8_t* at) {
        const PolygonOp polygon{{at}};
        if (!faces_viewer(polygon))
            return;
        // A glow replaces the surface light altogether and serves one polygon, so it is read
        // before the reset.
        const fix lit = pending_glow ? *pending_glow : surface_light(polygon);
        pending_glow.reset();

        std::array<render_point*, MAX_POINTS_PER_POLY> corners;
        std::array<uvl, MAX_POINTS_PER_POLY> uvls;
        const PointList points = gather_corners(polygon, corners);
        for (int corner = 0; corner < std::ssize(points); ++corner) {
            uvls[corner] = {polygon.u(corner), polygon.v(corner), lit};
            // Overwrites only the last four bytes of the triple. With three corners the first
            // triple starts at 32 + 2 * 2 = 36, so its light goes to byte 44.
            store_fix(at + polygon.light_offset(corner), lit);
        }
        r3d_draw_tmap(points, uvls, *bitmaps[polygon.texture()]);
    }

    void draw_textured_fan(PolygonOp polygon) const {
        // The stored normal lights the whole fan evenly, although the triangles may no longer lie
        // in one plane. Neither the pending glow nor the bytecode is touched here.
        const fix lit = surface_light(polygon);
        const auto uvl_of = [&](int at) { return uvl{polygon.u(at), polygon.v(at), lit}; };
        for (int corner = 1; corner + 1 < polygon.count(); ++corner) {
            r3d_draw_tmap_facing(fan_triangle(polygon, corner),
                                 std::array{uvl_of(0), uvl_of(corner), uvl_of(corner + 1)},
                                 *bitmaps[polygon.texture()]);
        }
    }

    void draw_far_side_first(uint8_t* at) {
        const SortOp plane{{at}};
        uint8_t* near_side = at + plane.front_offset();
        uint8_t* far_side = at + plane.back_offset();
        // The front block is the nearer one only while the plane's normal faces the viewer.
        if (!r3d_normal_faces_viewer(plane.point(), plane.normal()))
            std::swap(near_side, far_side);
        // What is drawn later covers what was drawn before, so swapping these two calls would let
        // hidden parts show through.
        run(far_side);
        run(near_side);
    }

    void draw_rod(RodOp rod) const {
        // Rods take full light, whatever the model's light or a pending glow says, and their ends
        // bypass the point buffer.
        r3d_draw_rod(*bitmaps[rod.texture()], r3d_rotate_point(rod.bottom()), rod.bottom_width(),
                     r3d_rotate_point(rod.top()), rod.top_width(), F1_0);
    }

    void draw_submodel(uint8_t* at) {
        const SubmodelOp submodel{{at}};
        // A joint beyond the end of the list gets default angles, so a model can be drawn with an
        // empty list.
        const int joint = submodel.angles_index();
        r3d_begin_instance_angles(submodel.position(),
                                  joint < std::ssize(angles) ? angles[joint] : vm_angles{});

        // The given positions are those of one submodel only.
        const auto positions = std::exchange(morph_positions, std::nullopt);
        run(at + submodel.block_offset());
        morph_positions = positions;
        r3d_end_instance();
    }

    void set_glow(GlowOp op) {
        // An index out of range leaves the pending glow as it was. Morphing models pass no glow
        // values, so these operations do nothing there.
        if (op.glow_index() < std::ssize(glow_values))
            pending_glow = glow_values[op.glow_index()];
    }
};

}  // namespace

void model_bad_opcode(ModelOp op) {
    fatal_error("Bad opcode %d in a polygon model", op.opcode());
}

void r3d_set_model_points(std::span<render_point> buffer) {
    Model_points = buffer;
}

void r3d_draw_polygon_model(std::span<uint8_t> code, ModelBitmaps bitmaps,
                            std::span<const vm_angles> angles, fix light,
                            std::span<const fix> glow_values) {
    Interpreter{bitmaps, angles, light, glow_values}.run(code.data());
}

void r3d_draw_morphing_model(std::span<uint8_t> code, ModelBitmaps bitmaps,
                             std::span<const vm_angles> angles, fix light,
                             std::span<const vm_vector> positions) {
    Interpreter{bitmaps, angles, light, {}, positions}.run(code.data());
}
