// Routes, the pool that holds them, and the robots' saved state.
#include <functional>
#include <vector>

#include "arena.h"
#include "flow/saved_game.h"
#include "robots/awareness.h"
#include "robots/boss.h"
#include "robots/doors.h"
#include "robots/guide.h"
#include "robots/path_following.h"
#include "robots/thief.h"
#include "world/wall.h"

namespace {

using namespace sample;
using Segs = std::vector<int>;

constexpr int VERSION = 22;

// Returns the segments of a route, or an empty list when none is found. room is the number of
// points the buffer can hold, so a small one shows where a route is cut off.
Segs route(const object& robot, const route_request& request, size_t room = 100) {
    std::vector<path_point> points(room);
    points.resize(aipath_find_route(robot, request, points).value_or(0));
    Segs segments;
    for (const path_point& point : points)
        segments.push_back(point.segnum);
    return segments;
}

std::vector<uint8_t> saved_state() {
    ByteWriter out;
    ai_save_state(out);
    return {out.written().begin(), out.written().end()};
}

bool restore(const std::vector<uint8_t>& state, int version = VERSION) {
    ByteReader in(state);
    return ai_restore_state(in, version);
}

TEST_F(RobotTest, RoutesEndAtTheirGoalTheirDepthOrTheLastSegmentReached) {
    Mine mine = corridor(6);
    mine.door({3, Mine::FRONT});
    // The corridor is 0 to 5, which makes this segment 6.
    const int above = mine.dig({1, Mine::TOP});
    mine.robot(BOT_DRONE, 2, Mine::HOLD);
    in_mine(mine, [=] {
        object& robot = robot_of_type(BOT_DRONE);
        EXPECT_EQ(route(robot, {3, above}), (Segs{3, 2, 1, above}));
        // The route is cut to the two points that fit, keeping its beginning.
        EXPECT_EQ(route(robot, {3, above}, 2), (Segs{3, 2}));
        EXPECT_EQ(route(robot, {2, 2}), Segs{});
        EXPECT_EQ(route(robot, {1, above, 1}), (Segs{1, 0}));  // the last at the depth limit
        EXPECT_EQ(route(robot, {0, 5}), (Segs{0, 1, 2, 3}));   // it opens no door
        EXPECT_EQ(route(robot, {.start_seg = 1, .end_seg = ROUTE_ANYWHERE, .avoid_seg = 2}),
                  (Segs{1, 0}));
        // Between cubes every safety point is in line with its neighbours, and left out.
        EXPECT_EQ(route(robot, {.start_seg = 3, .end_seg = above, .safety_points = true}).size(),
                  4U);

        // A sniper opens doors, so the door that stopped the route at 3 is now passed.
        robot.ctype.ai_info.behaviour = AIB_SNIPER;
        EXPECT_EQ(route(robot, {2, 5}), (Segs{2, 3, 4, 5}));
        robot.ctype.ai_info.behaviour = AIB_FLEE;
        test::place_ship(1);
        // Segment 0 lies behind the ship in 1. The fleeing robot's route ends at 5 instead, on the
        // side away from the ship.
        EXPECT_EQ(route(robot, {2, 0}).back(), 5);
    });
}

TEST_F(RobotTest, WhoMayPassWhichWall) {
    struct Case {
        wall_type type;
        uint8_t keys, flags;
        bool triggered;
        bool sniper, guide_leading, guide_returning;
    };
    // The last three columns say who gets through. A locked door stops the sniper and the
    // returning guide but not the leading one, and a key counts if the player carries it.
    constexpr Case CASES[] = {
        {WALL_DOOR, KEY_NOT_NEEDED, 0, false, true, true, true},
        {WALL_DOOR, KEY_NOT_NEEDED, WALL_DOOR_LOCKED, false, false, true, false},
        {WALL_DOOR, KEY_NOT_NEEDED, WALL_GUIDE_PROOF, false, true, false, false},
        {WALL_DOOR, KEY_BLUE, 0, false, true, true, true},
        {WALL_DOOR, KEY_RED, 0, false, false, false, false},
        {WALL_CLOSED, KEY_NOT_NEEDED, 0, false, false, false, false},
        {WALL_CLOSED, KEY_NOT_NEEDED, 0, true, false, true, false},
        {WALL_BLASTABLE, KEY_NOT_NEEDED, 0, false, false, true, true},
    };
    Mine mine = corridor(4);
    const int door = mine.door({0, Mine::FRONT});
    mine.robot(BOT_SNIPER, 2, Mine::SNIPE);
    mine.robot(BOT_GUIDE, 3);
    in_mine(mine, [&] {
        local_player().flags |= PLAYER_FLAGS_BLUE_KEY;
        // A null object asks on behalf of the guide, whose current mode decides the answer.
        const auto guide_passes = [](ai_mode mode) {
            ai_local(robot_of_type(BOT_GUIDE)).mode = mode;
            return ai_door_is_openable(nullptr, 0, Mine::FRONT);
        };
        for (const Case& c : CASES) {
            SCOPED_TRACE(&c - CASES);
            // One wall serves for all the cases, so each of its fields must be set every time or a
            // value from the previous row would remain.
            wall& w = Walls[door];
            w.type = c.type;
            w.keys = c.keys;
            w.flags = c.flags;
            w.controlling_trigger = c.triggered ? 0 : -1;
            EXPECT_EQ(ai_door_is_openable(&robot_of_type(BOT_SNIPER), 0, Mine::FRONT), c.sniper);
            EXPECT_EQ(guide_passes(AIM_GUIDE_TO_GOAL), c.guide_leading);
            EXPECT_EQ(guide_passes(AIM_GUIDE_TO_PLAYER), c.guide_returning);
        }
        // With no guide in the mine, a null object is stopped by nothing, not even the blastable
        // wall left by the last case.
        Buddy_object = -1;
        EXPECT_TRUE(ai_door_is_openable(nullptr, 0, Mine::FRONT));
    });
}

TEST_F(RobotTest, ThePoolIsCompactedThenReset) {
    Mine mine = corridor(80);
    mine.robot(BOT_DRONE, 70, Mine::HOLD);
    mine.robot(BOT_WASP, 79, Mine::HOLD);
    in_mine(mine, [] {
        object& drone = robot_of_type(BOT_DRONE);
        object& wasp = robot_of_type(BOT_WASP);
        // Pretends that the pool is filled to pool_used and was compacted some frames ago, then
        // plans a route and returns the new fill.
        const auto wander_at = [&](int pool_used, int frames_since_compaction, int length) {
            Path_pool_next = pool_used;
            Last_compaction_frame = Frame_counter - frames_since_compaction;
            aipath_wander_route(wasp, length);
            return Path_pool_next;
        };
        aipath_reset_all_paths();
        aipath_wander_route(drone, 2);
        // A route of length 4 has 5 points, so without compaction the fill grows from 1300 to
        // 1305.
        EXPECT_EQ(wander_at(1300, 256, 4), 1305);
        // One frame more and the pool is compacted, leaving the drone's 3 points and the wasp's 5.
        // At 1900 the pool is fuller, and 17 frames are enough instead of 257.
        EXPECT_EQ(wander_at(1300, 257, 4), 8);
        EXPECT_EQ(aipath_points(wasp).back().segnum, 75);
        EXPECT_EQ(wander_at(1900, 16, 4), 1905);
        EXPECT_EQ(wander_at(1900, 17, 4), 8);

        // A route longer than the room left. Only a morphing robot's path outlives the reset.
        drone.control_type = CT_MORPH;
        // From segment 79 a route can have up to 80 points, and 2440 + 80 is more than the pool's
        // 2500. The reset leaves the drone's 3 points at the front and the wasp without a path.
        EXPECT_EQ(wander_at(2440, 0, 1000), 3);
        EXPECT_TRUE(aipath_points(wasp).empty());
        EXPECT_EQ(aipath_points(drone).front().segnum, 70);
    });
}

TEST_F(RobotTest, RobotsThatAreShutInOrOffTheirPathComeToNoHarm) {
    Mine mine = corridor(5);
    // Leaves the drone alone in segment 4, with nowhere to go.
    mine.wall({3, Mine::FRONT}, Mine::WallKind::closed);
    mine.robot(BOT_DRONE, 4, Mine::PATROL);
    mine.robot(BOT_WASP, 3, Mine::PATROL);
    in_mine(mine, [] {
        for (const ai_behaviour behaviour : {AIB_PATROL, AIB_FLEE, AIB_SNIPER, AIB_GUARD}) {
            object& prisoner = robot_of_type(BOT_DRONE);
            ai_init_object(object_number(prisoner), behaviour, -1);
            // Following must cope with an empty path, whichever behaviour asks for it.
            aipath_follow(prisoner, VIS_IN_VIEW, VIS_IN_VIEW, std::nullopt);
            EXPECT_TRUE(aipath_points(prisoner).empty());
        }
        object& stray = robot_of_type(BOT_WASP);
        // A route of length 3 has 4 points. An index far off either end must be brought back to
        // between 0 and 3 rather than used to read the pool.
        for (const int16_t index : {-3000, 3000}) {
            aipath_wander_route(stray, 3);
            stray.ctype.ai_info.path_index = index;
            aipath_follow(stray, VIS_IN_VIEW, VIS_IN_VIEW, std::nullopt);
            EXPECT_TRUE(index_in_range(stray.ctype.ai_info.path_index, 4));
        }
    });
}

// Holds a robot for each part of the saved state: the boss for its segment lists, the guide for
// its goals, the thief for its loot and the patrol for its path.
Mine busy_hall() {
    Mine mine = room(3, 3, 6, 30);
    mine.robot(BOT_BOSS_WARDEN, 49).face(TOWARD_SHIP);
    mine.robot(BOT_GUIDE, 9);
    mine.robot(BOT_THIEF, 53);
    mine.robot(BOT_WASP, 30, Mine::PATROL);
    return mine;
}

TEST_F(RobotTest, TheStateSurvivesASavedGame) {
    in_mine(busy_hall(), [] {
        buddy_set_goal_by_key(KEY_5);
        test::simulate(12);
        const std::vector<uint8_t> state = saved_state();
        const ai_info patrol = robot_of_type(BOT_WASP).ctype.ai_info;
        // The fixed tables come to 110258 bytes, and each boss segment adds 2. A changed size of
        // any saved structure shows up here, before it can make older saved games unreadable.
        EXPECT_EQ(state.size(), 8 + 350 * 200 + 2500 * 16 + 8 * 20 + 12 * 4 + 30 + 4 + 8 +
                                    2U * (Num_boss_gate_segs + Num_boss_teleport_segs));
        ASSERT_TRUE(state_save_to_file("test.sg0", "robots", false));

        test::simulate(5);
        // The state must have moved on, or finding it equal after the restore would prove nothing.
        ASSERT_NE(saved_state(), state);
        bool restored = false;
        test::start_in_program([&] {
            restored = state_restore_all_sub("test.sg0", false, RESTORE_ORDINARY);
            // Compared inside the same call as the restore, because the next frame would already
            // change the state.
            EXPECT_EQ(saved_state(), state);
            const ai_info& ai = robot_of_type(BOT_WASP).ctype.ai_info;
            // These are positions in the path pool but are kept with the robot itself, so both
            // halves of the save must fit together.
            EXPECT_EQ(ai.path_start, patrol.path_start);
            EXPECT_EQ(ai.path_index, patrol.path_index);
        });
        test::wait_until([&] { return restored; });
        // Lets the robots run on from what was restored, which would bring out a path or goal that
        // only looked right.
        test::simulate(5);
    });
}

TEST_F(RobotTest, ADamagedStateIsRefusedAndChangesNothing) {
    // Each entry puts one saved value outside its permitted range, for example an awareness of 5
    // where the highest is 4.
    const std::function<void()> damages[] = {
        [] { Path_pool_next = -1; },
        [] { Path_pool_next = MAX_PATH_POINTS + 1; },
        [] { Path_point_pool[7].segnum = MAX_SEGMENTS; },
        [] { Ai_local_states[3].player_awareness_type = static_cast<ai_awareness>(5); },
        [] { Ai_player_history[1].segnum = -2; },
        [] { Buddy_goal_kind = NUM_BUDDY_GOALS; },
        [] { Buddy_special_goal = static_cast<buddy_goal>(-2); },
        [] { Stolen_items[9] = 200; },
        [] { Boss_teleport_segs[0] = static_cast<int16_t>(Num_segments); },
    };
    in_mine(busy_hall(), [&] {
        const std::vector<uint8_t> sound = saved_state();
        for (const auto& damage : damages) {
            SCOPED_TRACE(&damage - damages);
            damage();
            // The damage is done to the live state and saved from there. The sound state is then
            // put back, so that the refusal below starts from known values.
            const std::vector<uint8_t> damaged = saved_state();
            ASSERT_TRUE(restore(sound));
            EXPECT_FALSE(restore(damaged));
            // A refused state must leave no trace, so everything has to be checked before the
            // first value is stored.
            EXPECT_EQ(saved_state(), sound);
        }

        // The saved state ends with two counts of 4 bytes each and then the two lists. This is
        // where the first count begins.
        const size_t counts = sound.size() - 2 * (Num_boss_gate_segs + Num_boss_teleport_segs) - 8;
        std::vector<uint8_t> state(sound.begin(), sound.begin() + counts);
        // The current version can't do without the counts, so a state that stops short of them is
        // refused.
        EXPECT_FALSE(restore(state));
        EXPECT_TRUE(restore(state, 20));  // which has no boss lists
        // A first count of -1 and a second of 0. A negative count must be caught before it is used
        // as a length.
        state.insert(state.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
        EXPECT_FALSE(restore(state));
        // Version 20 was accepted above, yet nothing has changed: the boss lists it lacks keep
        // their present contents.
        EXPECT_EQ(saved_state(), sound);

        for (const size_t count : {counts, counts + 4}) {  // teleport and gate segments
            state = sound;
            // One more than a list can hold, tried on each count in turn. It must be refused
            // before entries are read past the end of the list.
            state[count] = MAX_BOSS_SEGMENTS + 1;
            EXPECT_FALSE(restore(state));
            EXPECT_EQ(saved_state(), sound);
        }
    });
}

}  // namespace
