// Whole frames of the second game, on the sample data.
#include "flight.h"
#include "flow/levels.h"
#include "program.h"
#include "ratio.h"
#include "render/game_screen.h"

namespace {

constexpr int ROW_640 = 1;
constexpr int ROW_1280 = 6;

template <int Level, int ScreenRow>
void fly(benchmark::State& state) {
    if (Current_level_num != Level)
        start_level(Level);
    screen_mode_set(ScreenRow);
    fly_to_reactor(state);
}

const Ratio k2_frame_640("k2_frame_640", SCREEN_640, fly<FIRST_LEVEL, ROW_640>);      // at most 3.0
const Ratio k2_frame_1280("k2_frame_1280", SCREEN_1280, fly<FIRST_LEVEL, ROW_1280>);  // at most 3.0
const Ratio k2_frame_full_mine("k2_frame_full_mine", SCREEN_640,
                               fly<LARGEST_LEVEL, ROW_640>);  // at most 4.0

}  // namespace
