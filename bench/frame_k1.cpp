// Whole frames of the first game, on the sample data.
#include "flight.h"
#include "flow/levels.h"
#include "program.h"
#include "ratio.h"

namespace {

void fly(benchmark::State& state) {
    if (Current_level_num != FIRST_LEVEL)
        start_level(FIRST_LEVEL);
    fly_to_reactor(state);
}

const Ratio k1_frame_640("k1_frame_640", SCREEN_640, fly);  // at most 4.0

}  // namespace
