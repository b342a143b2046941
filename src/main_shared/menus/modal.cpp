/*
 * Supplies what a menu's loop needs around its own work: borrowed screen state, a stopped or
 * living game behind it, saved pixels, and paced passes. The scope objects take their state when
 * constructed and give it back when destroyed, so their lifetime must cover the whole loop. Each
 * pass calls menu_pass_begin for its key and then menu_pass_end, which waits from the time mark
 * that the first one set.
 */
#include "menus/modal.h"

#include <utility>

#include "2d/blit.h"
#include "2d/palette.h"
#include "2d/screen.h"
#include "flow/game.h"
#include "menus/layout.h"
#include "menus/menus_rules.h"
#include "multi/multi.h"
#include "platform/joy.h"
#include "platform/key.h"
#include "platform/mouse.h"
#include "platform/platform.h"
#include "platform/timer.h"

namespace {

constexpr int MENU_JOYSTICK_BUTTONS = 4;
constexpr int MENU_MOUSE_BUTTONS = 3;

bool any_pressed(int (*press_count)(int), int buttons) {
    int presses = 0;
    // Adds up all the buttons without stopping at the first press, as a button left uncounted
    // would keep its press for a later pass.
    for (int button = 0; button < buttons; ++button)
        presses += press_count(button);
    return presses > 0;
}

}  // namespace

int menu_color::nearest() const {
    return gr_closest_color(r, g, b);
}

void menu_set_pen(font_role font, menu_color color) {
    gr_set_current_font(&game_font(font));
    gr_set_font_colors(color.nearest(), TRANSPARENT_BACKGROUND);
}

// canvas_ is declared first and so is set first: the font saved here is the screen's, which is
// where the destructor puts it back.
ScreenScope::ScreenScope()
    : font_(gr_current_canvas->font), keys_repeated_(std::exchange(key_repeat_enabled, true)) {}

ScreenScope::~ScreenScope() {
    gr_current_screen.canvas.font = font_;
    key_repeat_enabled = keys_repeated_;
}

GameBehindMenu::GameBehindMenu() {
    // A multiplayer level in play cannot stop for one player's menu, so pause_ stays empty and
    // keep_alive has to run the game.
    if (!game_is(GM_MULTI) || Function_mode != FMODE_GAME || Endlevel_sequence)
        pause_.emplace();
}

bool GameBehindMenu::keep_alive() const {
    const CanvasScope canvas;
    // With the game paused, the multiplayer call is skipped and the answer is true.
    return pause_ || multi_keep_alive_in_menu() != -1;
}

SavedArea::SavedArea(const plat_rect& area)
    : area_(area), pixels_(gr_create_bitmap(area.w, area.h)) {
    gr_blit(area.w, area.h, 0, 0, area.x, area.y, gr_current_screen.canvas.bitmap, pixels_);
}

void SavedArea::draw_back() const {
    gr_blit(area_.w, area_.h, area_.x, area_.y, 0, 0, pixels_, gr_current_screen.canvas.bitmap);
}

int menu_pass_begin() {
    timer_set_mark();
    plat_pump_events();
    if constexpr (MENUS_TEND_MUSIC)
        menu_tend_music();
    return key_next();
}

void menu_pass_end() {
    plat_show_frame();
    timer_wait_from_mark(layout_is_hires() ? FRAME_PERIOD_60HZ_US : FRAME_PERIOD_70HZ_US);
}

// The first game's fades show the current canvas, which must not be a menu's box.
void menu_fade_in() {
    const CanvasScope screen(nullptr);
    if (gr_palette_is_faded_out())
        gr_palette_fade_in(gr_game_palette, FADE_STEPS);
}

void menu_fade_out() {
    const CanvasScope screen(nullptr);
    gr_palette_fade_out(gr_game_palette, FADE_STEPS);
}

bool menu_joystick_clicked() {
    return any_pressed(joy_press_count, MENU_JOYSTICK_BUTTONS);
}

bool menu_mouse_clicked() {
    return any_pressed(mouse_press_count, MENU_MOUSE_BUTTONS);
}
