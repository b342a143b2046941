/*
 * Starts the second game once inside the benchmark process, then loads levels on demand by calling
 * straight into it. The sample data is joined by two stub libraries before the start, and the
 * largest mine replaces a level's file afterwards.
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
    static const test::TempDir folder;
    sample::make_data_set(sample::Game::SECOND).write(".");
    // The length is given because the text holds zero bytes, at the first of which a plain literal
    // would end.
    for (const std::string library : {"intro-h.mvl", "other-h.mvl"})
        test::write_file(library, std::string_view("KMVL\0\0\0\0", 8));

    std::string words[] = {"vorlune", "-superhires", "-nonetwork", "-nofade"};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data()};
    test::drive([&] { return game_main(std::ssize(argv), argv); },
                [] { test::wait_until([] { return !Mission_list.empty(); }); });
    // Levels count from 1 and the names from 0, so level 2 is entry 1.
    test::write_file(Level_names[LARGEST_LEVEL - 1].c_str(),
                     sample::level_file_k2(sample::largest_mine()));
}

}  // namespace

void start_level(int level) {
    [[maybe_unused]] static const bool started = (start_program(), true);
    Game_mode = 0;
    level_setup(level, true, false);
}
