/*
 * Loads the fonts once into a table that is freed at exit; open_game_fonts must run before
 * game_font, which dereferences the slot chosen for a role.
 */
#include "hud/fonts.h"

#include <array>
#include <cstdlib>

#include "hud/hud_rules.h"

namespace {

std::array<OwnedFont, GAME_FONT_FILES.size()> Game_fonts;

void release_game_fonts() {
    for (OwnedFont& font : Game_fonts)
        gr_free_font(font);
}

}  // namespace

void open_game_fonts() {
    if (Game_fonts.front())
        return;
    for (size_t i = 0; i < Game_fonts.size(); i++)
        Game_fonts[i] = gr_load_font(GAME_FONT_FILES[i]);
    std::atexit(release_game_fonts);
}

gr_font& game_font(font_role role) {
    return *Game_fonts[game_font_slot(role)];
}
