/*
 * Loads small mines and checks the geometry computed from them: side planes, the search for the
 * segment holding a point, depths and packed positions. A search walks from a starting segment
 * through the sides that the point lies outside of, and falls back on trying all segments unless
 * Find_segment_skip_search is set. Tests of the walk alone therefore set that flag first.
 */
#include "world/geometry.h"

#include <gmock/gmock.h>

#include "game/loaded_data.h"
#include "misc/rand.h"
#include "world/packed_position.h"

namespace {

using sample::Mine;

using Geometry = LoadedData;

TEST_F(Geometry, ASideIsFlatWithinTheTolerance) {
    for (const int lift : {250, 300}) {
        Mine mine = sample::corridor(1);
        int last = 0;
        // The corner with the highest vertex number is the one lifted, by a few hundred 65536ths
        // of a unit.
        for (int corner = 0; corner < CORNERS_PER_SIDE; ++corner)
            last = std::max(last, mine.corner_vertex({0, Mine::TOP}, corner));
        mine.vertices[last].y += lift / double{F1_0};
        ASSERT_EQ(load(mine), 0);
        EXPECT_EQ(side_faces_count(side_of(0, Mine::TOP)), lift == 250 ? 1 : 2);
    }
    EXPECT_EQ(side_of(0, Mine::BOTTOM).normals[1], (vm_vector{0, F1_0, 0}));
    EXPECT_GT(segment_orientation(0).fvec.z, 0.99_fix);
    EXPECT_GT(segment_orientation(0).uvec.y, 0.99_fix);

    // The floor is at -10. A point 250 below it still counts as inside; one more puts it outside.
    EXPECT_EQ(get_seg_masks({0, -10.0_fix - 250, 0}, 0, 0).center_mask, 0);
    EXPECT_EQ(get_seg_masks({0, -10.0_fix - 251, 0}, 0, 0).center_mask, 1 << Mine::BOTTOM);
    // The sphere reaches down to -11 while its centre is inside, so only the centre mask stays
    // empty. Each side has two face bits, and a flat side uses the first.
    const seg_masks touching = get_seg_masks({0, -8.0_fix, 0}, 0, 3.0_fix);
    EXPECT_EQ(touching.face_mask, 1 << 2 * Mine::BOTTOM);
    EXPECT_EQ(touching.side_mask, 1 << Mine::BOTTOM);
    EXPECT_EQ(touching.center_mask, 0);
}

TEST_F(Geometry, WarpedNeighboursLeaveNoGap) {
    Mine mine = sample::room(5, 5, 5);
    mine.warp();
    ASSERT_EQ(load(mine), 0);
    for (int segnum = 0; segnum < Num_segments; ++segnum) {
        EXPECT_EQ(find_point_segment(segment_random_point(segnum), 0), segnum);
        for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
            const int child = Segments[segnum].children[sidenum];
            if (child < 0)
                continue;
            const auto& normals = side_of(segnum, sidenum).normals;
            // Both sides must split the shared quad along the same diagonal, or a point between
            // the two planes would belong to neither segment. The order of the two triangles does
            // not matter.
            EXPECT_THAT(side_of(child, segment_connecting_side(segnum, child)).normals,
                        testing::UnorderedElementsAre(-normals[0], -normals[1]));
        }
    }

    Find_segment_skip_search = true;
    for (int i = 0; i < 20'000; ++i) {
        const vm_vector point{rand_next() * 160, rand_next() * 160, rand_next() * 160};
        const int segnum = find_point_segment(point, i % Num_segments);
        ASSERT_NE(segnum, -1);
        ASSERT_EQ(get_seg_masks(point, segnum, 0).center_mask, 0);
    }
}

TEST_F(Geometry, AWalkThatLeadsNowhereEnds) {
    ASSERT_EQ(load(sample::room(10, 10, 9)), 0);
    EXPECT_EQ(find_point_segment({999.0_fix, 999.0_fix, 999.0_fix}, 0), -1);

    Mine ring = sample::corridor(3);
    // The front of 1 now leads back to 0, so the walk towards 2 circles until its limit; the
    // search through all segments then finds the point.
    ring.side({1, Mine::FRONT}).neighbour = 0;
    ASSERT_EQ(load(ring), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(find_point_segment(segment_center(2), 0), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "trace_segs: iteration limit hit\n");
    Find_segment_skip_search = true;
    EXPECT_EQ(find_point_segment(segment_center(2), -1), -1);
}

TEST_F(Geometry, DepthsCoverTheChosenSegmentsAndNeverWrap) {
    ASSERT_EQ(load(sample::corridor(300)), 0);
    std::vector<uint8_t> depths(300, 9);
    depths[3] = 0;
    // Nonzero entries mark the chosen segments and 0 bars one. The result is one more than the
    // greatest depth reached, so a barred start gives 1.
    EXPECT_EQ(segment_depths_fill(3, depths), 1);
    EXPECT_EQ(segment_depths_fill(1, depths), 3);
    EXPECT_THAT(std::span(depths).first(5), testing::ElementsAre(2, 1, 2, 0, 9));
    // The 296 segments from 4 to 299 would need depths up to 296, which a byte can't hold, so they
    // stop at 255.
    EXPECT_EQ(segment_depths_fill(4, depths), 256);
    EXPECT_EQ(depths[299], 255);
}

TEST_F(Geometry, APositionSurvivesPacking) {
    ASSERT_EQ(load(sample::corridor(3)), 0);
    object& ship = *ConsoleObject;
    test::place_ship(2);
    const vm_vector pos = ship.pos =
        Mine_vertices[Segments[2].verts[0]] + vm_vector{-F1_0, -F1_0, F1_0};
    ship.orient = {{F1_0, 0x200, 0}, {0, -F1_0, 0}, {0, 0, -0xFFFF}};
    ship.mtype.phys_info.velocity = {F1_0, 0, -1};

    packed_position packed = position_pack(ship);
    ByteWriter out;
    packed_position_fields(out, packed, true);
    // The matrix comes first, in steps of 512. F1_0 would give 128 and is held at 127, -F1_0
    // becomes -127 (0x81), but -0xFFFF rounds down to -128 (0x80). The position is relative to the
    // segment's first vertex in steps of 1024, hence -64 and 64, and the velocity in steps of
    // 4096, hence 16.
    EXPECT_THAT(out.written(), testing::ElementsAre(127, 0, 0, 1, 0x81, 0, 0, 0, 0x80, 0,  //
                                                    0xC0, 0xFF, 0xC0, 0xFF, 64, 0, 2, 0,   //
                                                    16, 0, 0, 0, 0xFF, 0xFF));

    test::place_ship(0);
    ASSERT_TRUE(position_unpack(ship, packed));
    EXPECT_EQ(ship.pos, pos);
    // The position was a multiple of its step and returns exactly, while the clamped 127 comes
    // back as 65024 instead of 65536.
    EXPECT_EQ(ship.orient.rvec, (vm_vector{127 << 9, 0x200, 0}));
    // The ship, object 0, has also been moved into the object list of segment 2.
    EXPECT_EQ(Segments[2].objects, 0);
    // The mine has segments 0 to 2, so 3 is refused and the ship stays where it was.
    packed.segment = 3;
    EXPECT_FALSE(position_unpack(ship, packed));
    EXPECT_EQ(ship.segnum, 2);
}

}  // namespace
