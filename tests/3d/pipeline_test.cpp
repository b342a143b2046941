/*
 * Sends points, polygons, lines, spheres, sprites and nested instances through the 3D pipeline.
 * Vectors are rotated into view space and given clip codes, then clipped where needed and
 * projected; the resulting figures are recorded in `drawn` or read back from the canvas. In most
 * tests the eye is at the origin looking along z, so x / z and y / z from -1 to 1 span the 200
 * pixels. Clipping borrows temporary points, and free_point_num must be back at 0 afterwards.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "3d/clipper.h"
#include "3d/instance.h"
#include "scene.h"
#include "support/error_box.h"
#include "texmap/polygon.h"

namespace {

using testing::ElementsAre;

constexpr screen_point pixel(int x, int y) {
    return {fix_from_int(x), fix_from_int(y)};
}

class Pipeline : public Scene {
protected:
    // The pointers are taken only once all points are in place, because push_back may move the
    // earlier ones. They stay good until the next call, which reuses the same storage.
    PointList polygon(const std::vector<vm_vector>& corners) {
        points_.clear();
        list_.clear();
        for (const vm_vector corner : corners)
            points_.push_back(r3d_rotate_point(corner));
        for (render_point& point : points_)
            list_.push_back(&point);
        return list_;
    }

    void line(vm_vector from, vm_vector to) {
        const PointList ends = polygon({from, to});
        r3d_draw_line(*ends[0], *ends[1]);
    }

    int pixel_at(int x, int y) const { return *canvas.bitmap.pixel_at(x, y); }

private:
    std::vector<render_point> points_;
    std::vector<render_point*> list_;
};

TEST_F(Pipeline, ScaleFollowsTheCanvasAndTheZoom) {
    gr_current_screen.aspect = 0.75_fix;
    r3d_start_frame();
    r3d_set_view({}, vm_identity_matrix, 0.5_fix);
    EXPECT_EQ(R3d_window_scale, at(0.75, 1, 0.5));

    gr_current_screen.aspect = 2.0_fix;
    r3d_start_frame();
    r3d_set_view(at(1, 1, 1), vm_identity_matrix, 2.0_fix);
    // No axis is scaled up: aspect 2 halves y instead of doubling x, and zoom 2 halves x and y
    // instead of doubling z. The offset (8, 8, 8) thus becomes (4, 2, 8), while the depth below
    // stays 8.
    EXPECT_EQ(r3d_rotate_point(at(9, 9, 9)).p3_vec, at(4, 2, 8));
    EXPECT_EQ(r3d_point_depth(at(9, 9, 9)), 8.0_fix);
}

TEST_F(Pipeline, PointsAreCodedAndProjected) {
    EXPECT_EQ(r3d_rotate_point(at(10, -10, 10)).p3_codes, 0);
    EXPECT_EQ(r3d_rotate_point(at(20, -20, 10)).p3_codes, CLIP_RIGHT | CLIP_BOTTOM);
    EXPECT_EQ(r3d_rotate_point(at(0, 0, 0)).p3_codes, CLIP_BEHIND);
    // With z = -1, x = 0 is both above z and below -z, and so is y, so all four side bits are set
    // besides the one for behind.
    EXPECT_EQ(r3d_rotate_point(at(0, 0, -1)).p3_codes, 0x8F);

    render_point point = r3d_rotate_point(at(10, 5, 10));
    ASSERT_TRUE(r3d_project_point(point));
    EXPECT_EQ((screen_point{point.p3_sx, point.p3_sy}), pixel(200, 50));

    // Here z is the smallest positive fix, so the quotient is too large to project.
    point = r3d_rotate_point({F1_0, 0, 1});
    EXPECT_FALSE(r3d_project_point(point));
    EXPECT_EQ(point.p3_flags, PF_OVERFLOW);
}

TEST_F(Pipeline, ClippingInterpolatesTextureAndLight) {
    const std::array<uvl, 3> uvls{{{0, 0, 0}, {100, 0, 40}, {100, 200, 80}}};
    r3d_draw_tmap(polygon({at(-20, 0, 10), at(0, 10, 10), at(0, -10, 10)}), uvls, texture);
    ASSERT_EQ(drawn.size(), 1u);
    // The left edge cuts both sides that meet at the first corner halfway, so the new corners
    // carry the mean of their ends: (100, 200, 80) and zero give (50, 100, 40).
    EXPECT_THAT(drawn[0].corners,
                ElementsAre(pixel(100, 0), pixel(100, 200), pixel(0, 150), pixel(0, 50)));
    EXPECT_THAT(drawn[0].uvls, ElementsAre(uvls[1], uvls[2], uvl{50, 100, 40}, uvl{50, 0, 20}));
    EXPECT_EQ(free_point_num, 0);
}

TEST_F(Pipeline, InvisiblePolygonsReachNoHook) {
    const std::array<uvl, 3> uvls{};
    EXPECT_EQ(r3d_draw_poly({}), DrawResult::off_screen);
    // The corners share no clip code, but the triangle passes outside the top right corner of the
    // view, so only clipping finds it invisible.
    EXPECT_EQ(r3d_draw_poly(polygon({at(0, 30, 10), at(30, 30, 10), at(30, 0, 10)})),
              DrawResult::off_screen);
    EXPECT_EQ(r3d_draw_tmap(polygon({{-1, 0, 1}, at(0, 1, 5), at(1, 0, 5)}), uvls, texture),
              DrawResult::rejected);
    EXPECT_EQ(r3d_draw_poly_facing(polygon({at(1, 0, 5), at(0, 1, 5), at(-1, 0, 5)})),
              DrawResult::rejected);
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(r3d_draw_poly_facing(polygon({at(-1, 0, 5), at(0, 1, 5), at(1, 0, 5)})),
              DrawResult::drawn);
}

// A darkening fill would darken the seams between pieces twice.
TEST_F(Pipeline, AClippedPolygonArrivesWholeAndOnlyAnOversizedOneInPieces) {
    const auto ring = [](int count, double radius) {
        std::vector<vm_vector> corners;
        for (int i = 0; i < count; ++i) {
            const double angle = i * 2 * std::numbers::pi / count;
            corners.push_back(at(radius * std::cos(angle), radius * std::sin(angle), 10));
        }
        return corners;
    };
    // Four corners, at 0, 90, 180 and 270 degrees, stick out past 10. Each is cut off and replaced
    // by two, which makes 24 + 4 = 28.
    r3d_draw_poly(polygon(ring(24, 10.1)));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].corners.size(), 28u);

    drawn.clear();
    r3d_draw_poly(polygon(ring(150, 9)));
    ASSERT_EQ(drawn.size(), 2u);
    // The two ends of the cut belong to both pieces, hence the 2 extra corners.
    EXPECT_EQ(drawn[0].corners.size() + drawn[1].corners.size(), 150u + 2);
    EXPECT_EQ(drawn[1].corners[0], drawn[0].corners.front());
    EXPECT_EQ(drawn[1].corners[1], drawn[0].corners.back());
}

TEST_F(Pipeline, CrossedAndExtremePolygonsStayWithinEveryBuffer) {
    std::mt19937 random;
    for (int i = 0; i < 5000; ++i) {
        // The shift makes the sizes range from the whole span of a fix down to a few of its
        // smallest units. Corners in random order also make polygons that cross themselves.
        const auto coordinate = [&] { return static_cast<fix>(random()) >> i % 29; };
        std::vector<vm_vector> corners(3 + i % 22);
        for (vm_vector& corner : corners)
            corner = {coordinate(), coordinate(), coordinate()};
        r3d_draw_poly(polygon(corners));
        ASSERT_EQ(free_point_num, 0);
    }
    // Without this the test could pass with nearly every polygon rejected.
    EXPECT_GT(drawn.size(), 1000u);

    // Rounding can leave a corner outside the canvas, so the real filler must cope with these.
    for (const Figure& figure : drawn) {
        ASSERT_LE(std::ssize(figure.corners), MAX_TMAP_VERTS);
        tmap_flat_poly_callback(figure.corners);
    }
}

TEST_F(Pipeline, LinesAreClippedOnlyWhenAnEndCannotBeProjected) {
    line(at(0, 0, 10), at(20, 0, 10));
    line(at(0, 0, 10), at(10, 0, 0));
    line(at(20, 0, 10), at(10, 0, -10));
    line(at(0, 0, 10), at(0, 0, -10));
    // The first line ends off the canvas at x = 300 but can be projected, so it is not clipped.
    // The second ends at depth 0 and is cut at (5, 0, 5), which is x = 200. The third lies wholly
    // to the right and the fourth runs through the eye, so neither is drawn.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_THAT(drawn[0].corners, ElementsAre(pixel(100, 100), pixel(300, 100)));
    EXPECT_THAT(drawn[1].corners, ElementsAre(pixel(100, 100), pixel(200, 100)));
    EXPECT_EQ(free_point_num, 0);
}

TEST_F(Pipeline, ASphereBeyondTheEdgeStillReachesIn) {
    render_point center = r3d_rotate_point(at(11, 0, 10));
    gr_set_color(7);
    r3d_draw_sphere(center, 3.0_fix);
    // The centre is at x = 210, off the canvas, and the radius is 30 pixels, so the sphere reaches
    // in to about 180.
    EXPECT_EQ(pixel_at(183, 100), 7);
    EXPECT_EQ(pixel_at(177, 100), 0);
}

TEST_F(Pipeline, ASpriteReachesItsSizeToEitherSide) {
    const OwnedBitmap sprite(8, 8);
    std::fill_n(sprite.bm_data, 64, 9);
    EXPECT_EQ(r3d_draw_sprite(at(0, 0, -10), F1_0, F1_0, sprite), DrawResult::off_screen);
    EXPECT_EQ(r3d_draw_sprite(at(0, 0, 10), 2.0_fix, F1_0, sprite), DrawResult::drawn);
    // The sizes are half extents: 2.0 at depth 10 is 20 pixels and 1.0 is 10, so the sprite covers
    // about 80 to 120 across and 90 to 110 down.
    EXPECT_EQ(pixel_at(82, 92), 9);
    EXPECT_EQ(pixel_at(118, 108), 9);
    EXPECT_EQ(pixel_at(122, 100), 0);
    EXPECT_EQ(pixel_at(100, 88), 0);
}

TEST_F(Pipeline, InstancesNestAndRestoreTheViewExactly) {
    r3d_set_view(at(1, 2, 3), vm_angles_to_matrix({.bank = QUARTER_TURN}), 0.5_fix);
    const vm_matrix view = R3d_view_matrix;
    const vm_vector expected = r3d_rotate_point(at(7, 1, 10)).p3_vec;

    r3d_begin_instance_angles(at(5, 0, 10), {.heading = QUARTER_TURN});
    r3d_begin_instance(at(0, 1, 0));
    // The heading turns (0, 0, 2) into (2, 0, 0), and with both offsets added that is (7, 1, 10),
    // the point rotated directly above.
    EXPECT_EQ(r3d_rotate_point(at(0, 0, 2)).p3_vec, expected);
    r3d_end_instance();
    r3d_end_instance();
    // The comparison is exact, so ending an instance may leave no rounding error in the view.
    EXPECT_EQ(R3d_view_matrix, view);
    EXPECT_EQ(R3d_view_position, at(1, 2, 3));

    for (int i = 0; i < MAX_INSTANCE_DEPTH; ++i)
        r3d_begin_instance({});
    EXPECT_NE(test::fatal_message([] { r3d_begin_instance({}); }), "");
    // The instances begun in the loop are never ended, so the state is set up afresh here.
    r3d_init();
}

}  // namespace
