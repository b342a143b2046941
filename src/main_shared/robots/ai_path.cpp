/*
 * Finds routes and stores them as runs of one shared pool, each known by its robot's path_start
 * and path_length. A search writes past Path_pool_next without moving it, so claim_path must
 * follow before the next search, which would otherwise overwrite the points. Compaction closes the
 * gaps that dropped paths leave, and a reset empties the robots' paths when that is not enough.
 * Either can happen inside a routing call and touch other robots' paths, so a span from
 * aipath_points must not be held across one.
 */
#include "robots/ai_path.h"

#include <algorithm>

#include "flow/clock.h"
#include "robots/ai.h"
#include "robots/awareness.h"
#include "robots/robots_rules.h"
#include "robots/route_search.h"

namespace {

constexpr int DEFAULT_ROUTE_DEPTH = 10;

// The fuller the pool, the sooner it is tidied up.
constexpr int POOL_HALF_FULL = 1250;
constexpr int POOL_CROWDED = 1875;
// Tested when a path is claimed. It leaves 60 of the pool's 2500 points free.
constexpr int POOL_FULL = 2440;
constexpr int POOL_OVERFULL = 2470;

// Tells whose runs a compaction preserves. The points of other objects are not moved and may be
// overwritten.
bool keeps_path(const object& obj) {
    return obj.type == OBJ_ROBOT && (obj.control_type == CT_AI ||
                                     (MORPHING_ROBOTS_KEEP_PATHS && obj.control_type == CT_MORPH));
}

bool aipath_compare_start(const object* a, const object* b) {
    return a->ctype.ai_info.path_start < b->ctype.ai_info.path_start;
}

// Above 1250 points it compacts once more than 256 frames have passed since the last time, above
// 1875 after more than 16. Above 2470 it acts at once.
void check_pool() {
    const int frames_since = Frame_counter - Last_compaction_frame;
    if (Path_pool_next > POOL_OVERFULL) {
        // A compaction in this frame or the last one has not made enough room, so the paths
        // themselves must go.
        if (frames_since <= 1)
            aipath_reset_all_paths();
        else
            aipath_compact_pool();
    } else if (Path_pool_next > POOL_HALF_FULL &&
               frames_since > (Path_pool_next > POOL_CROWDED ? 16 : 256)) {
        aipath_compact_pool();
    }
}

// Into the free end of the pool, which is not claimed yet. False leaves the path empty.
bool search_path(object& robot, const route_request& request) {
    const std::optional<int> count =
        aipath_find_route(robot, request, std::span(Path_point_pool).subspan(Path_pool_next));
    ai_info& ai = robot.ctype.ai_info;
    ai.path_start = static_cast<int16_t>(Path_pool_next);
    ai.path_length = static_cast<int16_t>(count.value_or(0));
    ai.path_index = 0;
    ai.PATH_DIR = 1;
    return count.has_value();
}

// False when the new path has filled the pool, which is then reset.
bool claim_path(const object& robot) {
    // With 2400 points in use, a path of 40 still fits and one of 41 causes the reset, which drops
    // the new path as well.
    Path_pool_next += robot.ctype.ai_info.path_length;
    if (Path_pool_next <= POOL_FULL)
        return true;
    aipath_reset_all_paths();
    return false;
}

void route_to(object& robot, int segnum, int max_depth, bool safety_points, route_kind kind) {
    ai_local_state& local = ai_local(robot);
    local.last_seen_time = Game_clock;  // or it would lose interest at once
    // With -1 for a segment the robot keeps the path and mode it has, and only the pool is looked
    // after.
    if (segnum != -1) {
        search_path(robot, {.start_seg = robot.segnum,
                            .end_seg = segnum,
                            .max_depth = max_depth == -1 ? DEFAULT_ROUTE_DEPTH : max_depth,
                            .random_sides = true,
                            .safety_points = safety_points});
        // Comes before the claim, so that claim_path counts the length as the polishing left it.
        aipath_polish_route(robot, kind);
        if (!claim_path(robot))
            return;
        if (kind != ROUTE_TO_SEGMENT)
            local.mode = AIM_FOLLOW_PATH;
        local.player_awareness_type = AIE_NONE;
    }
    check_pool();
}

bool search_wander(object& robot, int length, int avoid_seg) {
    return search_path(robot, {.start_seg = robot.segnum,
                               .end_seg = ROUTE_ANYWHERE,
                               .max_depth = length,
                               .random_sides = true,
                               .avoid_seg = avoid_seg});
}

}  // namespace

void aipath_compact_pool() {
    Last_compaction_frame = Frame_counter;

    std::array<object*, MAX_OBJECTS> owners;
    auto end = owners.begin();
    for (object& obj : object_slots()) {
        if (keeps_path(obj) && !aipath_points(obj).empty())
            *end++ = &obj;
    }
    // In order of start, each run moves only toward the front and cannot land on one still waiting
    // to be moved.
    std::sort(owners.begin(), end, aipath_compare_start);

    Path_pool_next = 0;
    for (object* robot : std::span(owners.begin(), end)) {
        ai_info& ai = robot->ctype.ai_info;
        if (ai.path_start < Path_pool_next) {  // it overlaps another, as paths from a file can
            aipath_forget(*robot);
            continue;
        }
        // Runs of 5 points at 0 and 8 points at 20 end up at 0 and 5, with Path_pool_next at 13.
        // The copy must come before path_start changes, because aipath_points reads it.
        if (ai.path_start > Path_pool_next)
            std::ranges::copy(aipath_points(*robot), Path_point_pool.begin() + Path_pool_next);
        ai.path_start = static_cast<int16_t>(Path_pool_next);
        Path_pool_next += ai.path_length;
    }
}

void aipath_reset_all_paths() {
    for (object& obj : object_slots()) {
        if (obj.control_type == CT_AI)
            aipath_forget(obj);
    }
    // Works out Path_pool_next afresh. It becomes 0 unless morphing robots, which the loop passes
    // over, still hold paths.
    aipath_compact_pool();
}

void aipath_route_to_player(object& robot, int max_depth, bool safety_points) {
    ai_local(robot).goal_seg = ai_player_segment();
    route_to(robot, ai_player_segment(), max_depth, safety_points, ROUTE_TO_PLAYER);
}

void aipath_route_to_segment(object& robot, int segnum, int max_depth, bool safety_points) {
    ai_local(robot).goal_seg = segnum;
    route_to(robot, segnum, max_depth, safety_points, ROUTE_TO_SEGMENT);
}

void aipath_route_to_hide_segment(object& robot, int max_depth) {
    route_to(robot, robot.ctype.ai_info.hide_segment, max_depth, true, ROUTE_TO_HIDE_SEGMENT);
}

void aipath_wander_route(object& robot, int length, int avoid_seg) {
    // The second try is one segment shorter and may enter the avoided segment. It reuses the same
    // free points, as nothing has been claimed yet.
    if (!search_wander(robot, length, avoid_seg) && length > 1)
        search_wander(robot, length - 1, AVOID_NOTHING);
    ai_local(robot).mode = AIM_FOLLOW_PATH;
    claim_path(robot);
    aipath_polish_route(robot, ROUTE_WANDER);
    check_pool();
}

void aipath_plain_route(object& robot, int segnum) {
    search_path(robot, {.start_seg = robot.segnum, .end_seg = segnum});
    claim_path(robot);
    aipath_polish_route(robot, ROUTE_TO_SEGMENT);
    check_pool();
}
