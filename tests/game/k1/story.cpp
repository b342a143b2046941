#include "flow/levels.h"
#include "game/game_test.h"
#include "menus/briefing_screens.h"

namespace test {

// A screen whose picture cannot be read is left out.
void remove_movies_and_briefings() {
    for (const briefing_screen& screen : Briefing_screens)
        replace_file(screen.picture, {});
    for (const char* logo : {"qvlogo1.pcx", "logo.pcx"})
        replace_file(logo, {});
}

void take_secret_exit() {
    level_finished(true);
}

}  // namespace test
