#include <array>

#include "game/game_test.h"
#include "sample_data/mines/level_file.h"

namespace test {

void remove_movies_and_briefings() {
    constexpr std::array<uint8_t, 8> EMPTY_LIBRARY{'K', 'M', 'V', 'L'};
    for (const std::string library : {"intro", "other", "robots"}) {
        replace_file(library + "-l.mvl", EMPTY_LIBRARY);
        replace_file(library + "-h.mvl", EMPTY_LIBRARY);
    }
    replace_file("robot.tex", {});
}

std::vector<uint8_t> level_file(const sample::Mine& mine) {
    return sample::level_file_k2(mine);
}

}  // namespace test
