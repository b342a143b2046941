// The first game's automap: one resolution, one title.
#include "hud/automap.h"

#include <optional>
#include <string>

#include "2d/blit.h"
#include "2d/palette.h"
#include "2d/screen.h"
#include "data/game_text.h"
#include "data/level_file.h"
#include "flow/cheats.h"
#include "flow/levels.h"
#include "hud/automap_edges.h"
#include "hud/automap_screen.h"
#include "hud/fonts.h"
#include "platform/key_codes.h"
#include "render/screenshot.h"

namespace {

// Holds a value only from automap_open_screen to automap_close_screen. The functions below that
// use the pages may be called only in between.
std::optional<AutomapPages> Automap_pages;
OwnedCanvas Title;

// The number goes before the name only when it is above 0, as in "3: " after the word for level;
// other levels show their name alone.
std::string level_title() {
    const std::string number = text_format("%s %i: ", game_text(TXT_LEVEL), Current_level_num);
    return (Current_level_num > 0 ? number : "") + Current_level_name.c_str();
}

}  // namespace

void automap_reset_visited() {
    Automap_visited.fill(0);
}

void automap_draw_note(int x, int y, std::string_view text, int color) {
    Automap_pages->automap_print_on_pages(x, y, text, game_font(GAME_FONT), color);
}

// This game's map keeps its secret exits, and has no markers.
bool automap_marks_secret_exit(const wall&) {
    return false;
}

void automap_draw_markers() {}

// The title is drawn into its own bitmap once here, and automap_show_view then copies that bitmap
// onto each view.
void automap_open_screen() {
    Title = make_text_bitmap(level_title(), game_font(GAME_FONT), AUTOMAP_TITLE_COLOR.nearest(),
                             TRANSPARENT_BACKGROUND, true);
    gr_set_mode(SM_320x400);
    gr_palette_clear();
    Automap_pages.emplace(automap_load_background("MAP.PCX"));
}

void automap_own_key(int key) {
    if (key == KEY_PRINT_SCREEN) {
        gr_set_current_canvas(Automap_pages->page());
        screenshot_save(true);
    } else if (key == (KEY_ALTED | KEY_F) && Cheats_used) {
        // Has no effect until a cheat has been used.
        automap_build_edges(true);
    }
}

void automap_begin_view() {
    Automap_pages->flip();
}

void automap_show_view() {
    // Drawn before the page is shown, so that the title appears together with the map. The masked
    // copy leaves the map visible around the letters.
    gr_draw_bitmap_masked(5, 5, Title.bitmap);
    Automap_pages->show();
}

void automap_close_screen() {
    Automap_pages.reset();
    gr_free_canvas(Title);
}
