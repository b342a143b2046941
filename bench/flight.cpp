/*
 * Times whole drawn frames along a flight from the ship's segment to the reactor's. A search
 * outward from the reactor yields the list of segments, and the timed loop puts the ship in one
 * after another and draws from there. A level must be loaded first, since the path is read from
 * its segments and objects.
 */
#include "flight.h"

#include <algorithm>
#include <vector>

#include "flow/clock.h"
#include "flow/detail.h"
#include "hud/messages.h"
#include "render/game_screen.h"
#include "render/game_view.h"
#include "render/render.h"
#include "world/geometry.h"

namespace {

constexpr int HIGHEST_DETAIL = 4;

// The shortest way from the ship to the reactor, doors or no doors.
std::vector<int> way_to_reactor() {
    const int start = ConsoleObject->segnum;
    // For a reached segment, the neighbour one step nearer the reactor. The reactor's own entry
    // stays -1, which ends the walk below.
    std::vector<int> next(Num_segments, -1);
    std::vector<int> queue{object_first_of_type(OBJ_CNTRLCEN)->segnum};
    for (size_t i = 0; i < queue.size(); i++) {
        for (const int child : Segments[queue[i]].children) {
            if (child >= 0 && child != queue.front() && next[child] < 0) {
                next[child] = queue[i];
                queue.push_back(child);
            }
        }
    }
    std::vector<int> way;
    for (int segnum = start; segnum >= 0; segnum = next[segnum])
        way.push_back(segnum);
    return way;
}

}  // namespace

void fly_to_reactor(benchmark::State& state) {
    detail_level_set(HIGHEST_DETAIL);
    Cockpit_mode = CM_FULL_SCREEN;
    FrameTime = F1_0 / 30;
    hud_reset_messages();
    draw_game_frame();

    object& ship = *ConsoleObject;
    const std::vector<int> way = way_to_reactor();
    // The ship stops one segment short of the reactor, so there is always a later segment to look
    // at.
    const size_t frames = way.size() - 1;
    double robots_seen = 0;
    while (state.KeepRunningBatch(frames)) {
        for (size_t i = 0; i < frames; i++) {
            // Looks two segments ahead, or at the reactor's segment from the last place.
            ship.pos = segment_center(way[i]);
            ship.orient =
                vm_vector_to_matrix(segment_center(way[std::min(i + 2, frames)]) - ship.pos);
            object_move_to_segment(object_number(ship), way[i]);
            draw_game_frame();
            robots_seen += Rendered_windows[0].num_objects - 1;
        }
    }
    // The next run searches from the ship's segment, so it must start here again.
    object_move_to_segment(object_number(ship), way.front());
    state.counters["robots"] = {robots_seen, benchmark::Counter::kAvgIterations};
}
