// The second game's automap: two resolutions, two titles, and the player's markers.
#include "hud/automap.h"

#include <array>
#include <optional>
#include <string>

#include "2d/blit.h"
#include "2d/palette.h"
#include "2d/screen.h"
#include "data/game_text.h"
#include "data/level_file.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/pilot.h"
#include "hud/automap_edges.h"
#include "hud/automap_markers.h"
#include "hud/automap_screen.h"
#include "hud/fonts.h"
#include "misc/scoped_value.h"
#include "platform/key_codes.h"
#include "render/game_screen.h"
#include "render/screenshot.h"
#include "sound/digi.h"
#include "world/markers.h"
#include "world/trigger.h"

namespace {

// Six names of four levels each cover levels 1 to 24.
constexpr int LEVELS_PER_GROUP = 4;
constexpr std::array Level_group_names = {"Duvu Rezerad",     "Dederozo System", "Zoderider System",
                                          "Zavedadud Spiral", "Zuvovez Prime",   "Omega System"};

// Part of the 640x480 page that the map is drawn in. It ends at y = 414, clear of the heading
// above and of the help lines that start at 426.
constexpr plat_rect HIRES_VIEW = {27, 80, 582, 334};
// Indices into Screen_mode_table, to be kept in step with its order.
constexpr int ROW_320x200 = 0;
constexpr int ROW_320x400 = 2;

// The view is a part of the page, so what is drawn in it lands in the page without touching the
// frame around it. The page must be declared first, as members are initialised in that order.
struct hires_page {
    OwnedCanvas page = gr_create_canvas(640, 480);
    gr_canvas view =
        gr_create_sub_canvas(page, HIRES_VIEW.x, HIRES_VIEW.y, HIRES_VIEW.w, HIRES_VIEW.h);
};

bool Automap_hires;
// Remembers what automap_open_screen decided, so that closing resumes the effects only if opening
// paused them.
bool Effects_paused;
// While the automap is open, exactly one of these two is set. The functions below test Low_pages
// to tell which resolution is in use.
std::optional<AutomapPages> Low_pages;
std::optional<hires_page> High_page;
OwnedCanvas Number_title;
OwnedCanvas Name_title;

// Secret levels have negative numbers: -2 gives "Secret Level 2".
std::string level_number_title() {
    if (Current_level_num < 1)
        return text_format("Secret Level %i", -Current_level_num);
    return text_format("%s %i", game_text(TXT_LEVEL), Current_level_num);
}

// Level 6 has index 5, so group 1 and place 2, which gives "Dederozo System 2:" and the level's
// name. Other missions, and levels outside the named groups, show the level's name alone.
std::string level_name_title() {
    const int index = Current_level_num - 1;
    if (Current_mission_num != 0 ||
        !index_in_range(index, std::ssize(Level_group_names) * LEVELS_PER_GROUP))
        return text_format(" %s", Current_level_name.c_str());
    return text_format("%s %d: %s", Level_group_names[index / LEVELS_PER_GROUP],
                       index % LEVELS_PER_GROUP + 1, Current_level_name.c_str());
}

OwnedCanvas make_title(const std::string& text) {
    return make_text_bitmap(text, game_font(GAME_FONT), AUTOMAP_TITLE_COLOR.nearest(),
                            TRANSPARENT_BACKGROUND, !Automap_hires);
}

void draw_text_bitmap_at(int x, int y, std::string_view text, const gr_font& font, int color) {
    gr_draw_bitmap_masked(
        x, y, make_text_bitmap(text, font, color, TRANSPARENT_BACKGROUND, !Automap_hires).bitmap);
}

// Draws the background, heading and help lines once. They stay on the page from frame to frame,
// because later drawing is confined to the view.
void open_hires_page() {
    const CanvasScope scope(High_page.emplace().page);
    gr_draw_bitmap(0, 0, automap_load_background("\1MAPB.PCX"));
    menu_set_pen(TITLE_FONT, AUTOMAP_HELP_COLOR);
    gr_draw_string(80, 36, game_text(TXT_AUTOMAP));
    menu_set_pen(GAME_FONT, AUTOMAP_HELP_COLOR);
    gr_draw_string(60, 426, game_text(TXT_AUTOMAP_HELP_TURN));
    gr_draw_string(60, 443, game_text(TXT_AUTOMAP_HELP_SLIDE));
    gr_draw_string(60, 460, game_text(TXT_AUTOMAP_HELP_ZOOM));
}

// The question is drawn on the screen, which is the first page. It must not switch to the menus'
// own screen, or the pages would no longer fit.
void ask_to_delete_marker() {
    const ScopedValue same_screen(Game_screen_flags, Game_screen_flags | SCREEN_HOLDS_MENUS);
    // When the second page is showing, one more frame brings the first one back, so that the
    // question appears where the player can see it.
    if (Low_pages && !Low_pages->shows_first_page())
        automap_draw_frame();
    automap_delete_highlighted_marker();
}

}  // namespace

// An object number of -1 marks a marker slot as empty.
void automap_reset_visited() {
    Automap_visited.fill(0);
    Marker_object.fill(-1);
    Marker_message.fill({});
}

bool automap_marks_secret_exit(const wall& w) {
    // The range test guards the array: a wall whose number is not below Num_triggers has no
    // trigger to look at.
    return w.trigger < Num_triggers && Triggers[w.trigger].type == TT_SECRET_EXIT;
}

void automap_open_screen() {
    // Effects play on only in a running multiplayer game outside its end sequence, since that game
    // does not stop for the map.
    Effects_paused = !game_is(GM_MULTI) || Function_mode != FMODE_GAME || Endlevel_sequence;
    if (Effects_paused)
        digi_pause_effects();
    // The two rows 320 wide get the low-resolution map unless the pilot's setting and the menus
    // both allow high resolution. Even a 320x200 game then shows its map in 320x400.
    const bool narrow_screen = Screen_mode_row == ROW_320x200 || Screen_mode_row == ROW_320x400;
    Fonts_hires = Automap_hires = !narrow_screen || (Automap_always_hires && Menu_hires);
    gr_set_mode(Automap_hires ? SM_640x480 : SM_320x400);
    // The titles are made only after Automap_hires and the fonts are settled, as both decide how
    // the text is built. They are kept until the map closes.
    Number_title = make_title(level_number_title());
    Name_title = make_title(level_name_title());
    gr_palette_clear();
    if (Automap_hires)
        open_hires_page();
    else
        Low_pages.emplace(automap_load_background("\1MAP.PCX"));
}

void automap_own_key(int key) {
    // The digit keys run from KEY_1 to KEY_0 without a gap, so KEY_1 selects marker 0. Numbers
    // without a marker are ignored by automap_highlight_marker.
    if (key >= KEY_1 && key <= KEY_0) {
        automap_highlight_marker(key - KEY_1);
    } else if (key == KEY_PRINT_SCREEN) {
        gr_set_current_canvas(Low_pages ? &Low_pages->page() : nullptr);
        screenshot_save(true);
    } else if (key == (KEY_CTRLED | KEY_D)) {
        ask_to_delete_marker();
    }
}

// Chooses where the next frame is drawn, and must come before automap_show_view, which puts the
// titles on the current canvas.
void automap_begin_view() {
    if (Low_pages)
        Low_pages->flip();
    else
        gr_set_current_canvas(High_page->view);
}

void automap_show_view() {
    const int margin = Automap_hires ? 10 : 5;
    gr_draw_bitmap_masked(margin, 5, Number_title.bitmap);
    // Set against the right edge: in the view, 582 wide, a title of 100 with a margin of 10 starts
    // at x = 472.
    gr_draw_bitmap_masked(gr_current_canvas->width() - Name_title.width() - margin, margin,
                          Name_title.bitmap);
    if (Low_pages)
        return Low_pages->show();
    // The finished page goes to the screen in one copy, so a half-drawn map is not seen.
    const gr_bitmap& page = High_page->page.bitmap;
    gr_blit(page.bm_w, page.bm_h, 0, 0, 0, 0, page, gr_current_screen.canvas.bitmap);
}

// Titles and pages are globals, so they are released here and not by going out of scope.
void automap_close_screen() {
    Low_pages.reset();
    High_page.reset();
    gr_free_canvas(Number_title);
    gr_free_canvas(Name_title);
    if (Effects_paused)
        digi_resume_effects();
}

void automap_draw_note(int x, int y, std::string_view text, int color) {
    draw_text_bitmap_at(x, y, text, game_font(GAME_FONT), color);
}
