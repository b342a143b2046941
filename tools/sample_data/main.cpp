// sample_data 1|2 DIR: writes a playable data set for the first or the second game.
#include <cstdio>
#include <exception>
#include <string_view>

#include "sample_data/data_set.h"

int main(int argc, char** argv) {
    const std::string_view game = argc == 3 ? argv[1] : "";
    if (game != "1" && game != "2") {
        std::fputs("usage: sample_data 1|2 DIR\n", stderr);
        return 2;
    }
    try {
        sample::make_data_set(game == "1" ? sample::Game::FIRST : sample::Game::SECOND)
            .write(argv[2]);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "sample_data: %s\n", failure.what());
        return 1;
    }
    return 0;
}
