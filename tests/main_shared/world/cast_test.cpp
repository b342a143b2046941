/*
 * Casts points and spheres through small mines and checks what stops them, where, and which
 * segments they passed. The results come back in one fvi_info, whose fields are compared with
 * distances worked out from the mine's shape. Flags choose what counts: objects, transparent walls
 * and single texels are considered only on request, and so is the list of segments. Segments are
 * 20 units long unless the room says otherwise, and the first is centred on the origin.
 */
#include <vector>

#include "game/world_test.h"
#include "world/fvi.h"

namespace {

using CastTest = WorldTest;

// Along the corridor, from the first segment's centre.
fvi_info cast_to(fix z, int flags = 0, fix rad = 0, int caster = -1) {
    return fvi_cast({.p0 = {},
                     .p1 = {0, 0, z},
                     .startseg = 0,
                     .rad = rad,
                     .thisobjnum = caster,
                     .flags = flags});
}

std::vector<int> path_of(const fvi_info& hit) {
    // Only the first n_segs entries belong to this cast; the array behind them is not part of the
    // path.
    return {hit.seglist.begin(), hit.seglist.begin() + hit.n_segs};
}

TEST_F(CastTest, StopsAtTheNearestThingAndKnowsItsSegment) {
    Mine mine = sample::corridor(4);
    mine.crate(2);
    enter(mine);
    // Segment 2 reaches from 30 to 50, so the cast ends inside it. The crate there is ignored
    // because objects were not asked for.
    const fvi_info free = cast_to(45.0_fix, FVI_SEGMENT_LIST);
    EXPECT_EQ(free.hit_type, HIT_NONE);
    EXPECT_EQ(free.hit_seg, 2);
    EXPECT_EQ(path_of(free), (std::vector{0, 1, 2}));

    const fvi_info wall = cast_to(100.0_fix, FVI_SEGMENT_LIST, 3.0_fix);
    EXPECT_EQ(wall.hit_type, HIT_WALL);
    // The last wall is at 70, and the sphere's centre stops one radius short of it, at 67.
    EXPECT_NEAR(wall.hit_pnt.z, 67.0_fix, 4);
    EXPECT_EQ(wall.hit_side_seg, 3);
    EXPECT_EQ(wall.hit_side, Mine::FRONT);
    EXPECT_NEAR(wall.hit_wallnorm.z, -F1_0, 2);
    EXPECT_EQ(path_of(wall), (std::vector{0, 1, 2, 3}));

    const object& crate = test::first_object(OBJ_CLUTTER);
    // The cast starts where the ship is, so the ship is named as the caster to keep it from being
    // hit itself.
    const fvi_info blocked =
        cast_to(100.0_fix, FVI_OBJECTS, 1.0_fix, object_number(*ConsoleObject));
    EXPECT_EQ(blocked.hit_type, HIT_OBJECT);
    EXPECT_EQ(blocked.hit_object, object_number(crate));
    EXPECT_NEAR(blocked.hit_pnt.z, crate.pos.z - crate.size - 1.0_fix, 0.01_fix);

    // The origin lies in segment 0, not in 2, so the start is refused.
    EXPECT_EQ(fvi_cast({.p0 = {}, .p1 = {}, .startseg = 2}).hit_type, HIT_BAD_P0);
    // The sphere reaches past the front of segment 0 at 10, but that side is open. Moved 6 to the
    // side it reaches 11, beyond the side wall at 10.
    EXPECT_FALSE(sphere_intersects_wall({0, 0, 9.0_fix}, 0, 5.0_fix));
    EXPECT_TRUE(sphere_intersects_wall({6.0_fix, 0, 9.0_fix}, 0, 5.0_fix));
}

TEST_F(CastTest, AGrateStopsOnlyWhatItsTexelsCover) {
    Mine mine = sample::corridor(2);
    mine.wall({0, Mine::FRONT}, Mine::WallKind::closed, sample::TEX_GRATE);
    enter(mine);
    piggy_flush_cache();
    EXPECT_EQ(wall_is_doorway(0, Mine::FRONT), WID_TRANSPARENT_WALL);
    EXPECT_EQ(cast_to(20.0_fix).hit_type, HIT_WALL);
    EXPECT_EQ(cast_to(20.0_fix, FVI_PASS_TRANSPARENT).hit_type, HIT_NONE);

    // A texture of our own: open at its left, solid at its right.
    const OwnedBitmap half = gr_create_bitmap(TEXTURE_SIZE, TEXTURE_SIZE);
    for (int y = 0; y < TEXTURE_SIZE; y++)
        std::ranges::fill(half.row(y).first(TEXTURE_SIZE / 2), TRANSPARENT_COLOR);
    gr_bitmap& grate = Game_bitmaps[Textures[sample::TEX_GRATE]];
    // The real bitmap is kept and put back at the end, since the table is global and would
    // otherwise still refer to the test's own texels after they are freed.
    const gr_bitmap real = std::exchange(grate, half);
    grate.bm_flags = BM_FLAG_TRANSPARENT;
    const auto shoot_at = [](fix x) {
        return fvi_cast({.p0 = {x, 0, 0},
                         .p1 = {x, 0, 20.0_fix},
                         .startseg = 0,
                         .flags = FVI_PIXEL_TEST})
            .hit_type;
    };
    // The wall is 20 wide and centred on x = 0, so one unit to either side falls into a different
    // half of the texture.
    EXPECT_EQ(shoot_at(-1.0_fix), HIT_NONE);
    EXPECT_EQ(shoot_at(1.0_fix), HIT_WALL);
    // A bitmap without width has no texel to look up, so the wall counts as solid even where the
    // open half was.
    grate.bm_w = 0;
    EXPECT_EQ(shoot_at(-1.0_fix), HIT_WALL);
    grate = real;
}

TEST_F(CastTest, AWalkThroughMoreSegmentsThanItCanRememberStillEnds) {
    // The room has 216 segments with edges of 12, so a radius of 17 reaches well into the
    // neighbours.
    enter(sample::room(6, 6, 6, 12));
    // A fat sphere touches nearly every segment.
    const fvi_info hit = fvi_cast({.p0 = segment_center(43),
                                   .p1 = segment_center(172),
                                   .startseg = 43,
                                   .rad = 17.0_fix,
                                   .flags = FVI_SEGMENT_LIST});
    EXPECT_EQ(hit.hit_seg, 172);
    // The list has to stay within its array, yet the end segment is still found.
    EXPECT_LT(hit.n_segs, MAX_FVI_SEGS);
    // From this centre the nearest outer wall is two and a half segments away, 30 units, just out
    // of reach of 29.
    EXPECT_FALSE(sphere_intersects_wall(segment_center(129), 129, 29.0_fix));
}

TEST_F(CastTest, RobotsPassThroughEachOtherButForTheFirstGamesMeleeRobots) {
    enter(corridor_with({sample::BOT_CLAW, sample::BOT_DRONE, sample::BOT_CLAW}));
    const auto first_in_way = [](int from) {
        const object& robot = test::robot_in(from);
        return fvi_cast({.p0 = robot.pos,
                         .p1 = segment_center(3) + test::AHEAD,
                         .startseg = from,
                         .thisobjnum = object_number(robot),
                         .flags = FVI_OBJECTS})
            .hit_object;
    };
    // The first claw is stopped by the other claw, not by the drone between them, and only in the
    // first game. The drone passes in both.
    EXPECT_EQ(first_in_way(1), test::by_game(object_number(test::robot_in(3)), -1));
    EXPECT_EQ(first_in_way(2), -1);
}

TEST_F(CastTest, ASphereThatBrushesTheNextShaftKeepsTheSegmentsItPassed) {
    // Two shafts side by side; the sphere climbs the left one and pokes into the right one.
    enter(sample::room(2, 4, 1));
    // The shafts meet at x = 10. The spheres reach 12 and 15 at the end of their climb, but their
    // centres stay in the left shaft.
    for (const auto& [x, rad] : {std::pair{5.0_fix, 7.0_fix}, {7.0_fix, 8.0_fix}}) {
        const fvi_info hit = fvi_cast({.p0 = {},
                                       .p1 = {x, 60.0_fix, 0},
                                       .startseg = 0,
                                       .rad = rad,
                                       .flags = FVI_SEGMENT_LIST});
        EXPECT_EQ(hit.hit_seg, 6);
        EXPECT_EQ(path_of(hit), (std::vector{0, 2, 4, 6}))
            << fix_to_int(x) << " " << fix_to_int(rad);
    }
}

}  // namespace
