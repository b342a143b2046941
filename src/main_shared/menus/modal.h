// What the front end's screens have in common: they borrow the screen and run a paced loop.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "2d/canvas.h"
#include "flow/clock.h"
#include "hud/fonts.h"
#include "platform/video.h"

// One slow blink, as fade levels.
constexpr std::array<uint8_t, 64> PULSE_LEVELS = {
    1,  1,  1,  2,  2,  3,  4,  4,  5,  6,  8,  9,  10, 12, 13, 15, 16, 17, 19, 20, 22, 23,
    24, 26, 27, 28, 28, 29, 30, 30, 31, 31, 31, 31, 31, 30, 30, 29, 28, 28, 27, 26, 24, 23,
    22, 20, 19, 17, 16, 15, 13, 12, 10, 9,  8,  6,  5,  4,  4,  3,  2,  2,  1,  1};

class Pulse {
public:
    int next() { return PULSE_LEVELS[step_++ % PULSE_LEVELS.size()]; }

private:
    size_t step_ = 0;
};

// Six bits a component.
struct menu_color {
    int r, g, b;

    int nearest() const;
};

constexpr menu_color MENU_BLACK = {0, 0, 0};
constexpr menu_color MENU_GREY = {56, 56, 56};
constexpr menu_color MENU_SHADED_EDGE = {4, 4, 4};
constexpr menu_color MENU_LIT_EDGE = {10, 10, 10};

// On a transparent background. A colour font brings its own colours.
void menu_set_pen(font_role font, menu_color color);

// Makes the screen the current canvas and lets keys repeat, for as long as it lives.
class ScreenScope {
public:
    ScreenScope();
    ~ScreenScope();

private:
    CanvasScope canvas_{nullptr};
    const gr_font* font_;
    bool keys_repeated_;
};

// Stops the game behind a screen, unless other players are in it.
class GameBehindMenu {
public:
    GameBehindMenu();

    // Gives a running game its frame. False when the screen has to close.
    bool keep_alive() const;

    bool is_stopped() const { return pause_.has_value(); }

private:
    std::optional<ClockPause> pause_;
};

// A copy of part of the screen.
class SavedArea {
public:
    explicit SavedArea(const plat_rect& area);

    const gr_bitmap& pixels() const { return pixels_; }
    void draw_back() const;

private:
    plat_rect area_;
    OwnedBitmap pixels_;
};

// A pass of a screen's loop lies between these. The first gives the pass's key, or KEY_NONE.
int menu_pass_begin();
void menu_pass_end();

void menu_fade_in();
void menu_fade_out();

// Both take the presses since the last call.
bool menu_joystick_clicked();
bool menu_mouse_clicked();

// Each game's own: the screen mode for a menu.
void menu_prepare_screen();

// Only with MENUS_TEND_MUSIC: what the music needs on every pass.
void menu_tend_music();
