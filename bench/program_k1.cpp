/*
 * Starts the first game once inside the benchmark process, then loads levels on demand by calling
 * straight into it. The largest mine is written over one level's file after the start, since the
 * file's name comes from the game's own list.
 */
#include <string>

#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/startup.h"
#include "program.h"
#include "sample_data/data_set.h"
#include "sample_data/mines/largest_mine.h"
#include "sample_data/mines/level_file.h"
#include "support/platform.h"

namespace {

// Runs the program up to its question for a pilot, and leaves it there with its data loaded.
void start_program() {
    // Static, so the folder outlasts this call.
    static const test::TempDir folder;
    sample::make_data_set(sample::Game::FIRST).write(".");

    std::string words[] = {"vorlune", "-640x480", "-nonetwork"};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data()};
    test::drive([&] { return game_main(std::ssize(argv), argv); },
                [] { test::wait_until([] { return !Mission_list.empty(); }); });
    test::write_file(Level_names[LARGEST_LEVEL - 1].c_str(),
                     sample::level_file_k1(sample::largest_mine()));
}

}  // namespace

void start_level(int level) {
    // The static's initializer runs on the first call only, so later calls go straight to the
    // level.
    [[maybe_unused]] static const bool started = (start_program(), true);
    Game_mode = 0;
    level_setup(level, true);
}
