// Whole frames of the first game, on the sample data.
#include <string>

#include "flight.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/startup.h"
#include "ratio.h"
#include "sample_data/data_set.h"
#include "support/platform.h"

namespace {

// Runs the program up to its question for a pilot, and loads the first level from there.
void start_first_level() {
    static const test::TempDir folder;
    sample::make_data_set(sample::Game::FIRST).write(".");

    std::string words[] = {"vorlune", "-640x480", "-nonetwork"};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data()};
    test::drive([&] { return game_main(std::ssize(argv), argv); },
                [] { test::wait_until([] { return !Mission_list.empty(); }); });
    Game_mode = 0;
    level_setup(1, true);
}

void fly(benchmark::State& state) {
    if (Current_level_num != 1)
        start_first_level();
    fly_to_reactor(state);
}

const Ratio k1_frame_640("k1_frame_640", SCREEN_640, fly);  // at most 4.0

}  // namespace
