/*
 * Puts empty files in place of the movies and the briefing text, and enters the secret level
 * directly.
 */
#include <array>

#include "flow/levels.h"
#include "game/game_test.h"

namespace test {

void remove_movies_and_briefings() {
    // The four bytes after the letters are zero.
    constexpr std::array<uint8_t, 8> EMPTY_LIBRARY{'K', 'M', 'V', 'L'};
    for (const std::string library : {"intro", "other", "robots"}) {
        replace_file(library + "-l.mvl", EMPTY_LIBRARY);
        replace_file(library + "-h.mvl", EMPTY_LIBRARY);
    }
    replace_file("robot.tex", {});
}

void take_secret_exit() {
    secret_level_enter();
}

}  // namespace test
