// What the gauges of both games are made of.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "2d/blit.h"
#include "2d/canvas.h"
#include "flow/player.h"
#include "hud/pen.h"
#include "render/render_rules.h"
#include "vecmat/fix.h"

// Entries of the gauge tables.
enum gauge_picture_number {
    GAUGE_SHIELDS = 0,        // ten, from full to empty
    GAUGE_INVULNERABLE = 10,  // ten frames
    GAUGE_AFTERBURNER = 20,
    GAUGE_ENERGY_LEFT = 21,
    GAUGE_ENERGY_RIGHT = 22,
    GAUGE_NUMBERS = 23,
    GAUGE_KEYS = 24,  // blue, gold and red, then the same three missing
    GAUGE_STATUS_KEYS = 30,
    GAUGE_STATUS_ENERGY = 36,
    GAUGE_LIVES = 37,
    GAUGE_SHIPS = 38,  // by player colour
    GAUGE_RETICLE_CROSS = 46,
    GAUGE_RETICLE_PRIMARY = 48,
    GAUGE_RETICLE_SECONDARY = 51,
    GAUGE_HOMING_ON = 56,
    GAUGE_HOMING_OFF = 57,
    GAUGE_SMALL_RETICLE_CROSS = 58,
    GAUGE_SMALL_RETICLE_PRIMARY = 60,
    GAUGE_SMALL_RETICLE_SECONDARY = 63,
    GAUGE_HUD_KEYS = 68,
    GAUGE_STATUS_AFTERBURNER = 71,
    GAUGE_FLAGS = 72,  // by team
};

inline constexpr std::array KEYS_IN_GAUGE_ORDER{PLAYER_FLAGS_BLUE_KEY, PLAYER_FLAGS_GOLD_KEY,
                                                PLAYER_FLAGS_RED_KEY};

constexpr hud_color ENERGY_AMBER{50, 36, 12};
constexpr hud_color SHIELD_BLUE{28, 28, 46};

struct gauge_spot {
    int x, y;
};

// Inclusive.
struct gauge_rect {
    int left, top, right, bottom;
};

// A measure of the cockpit in its two layouts.
template <typename T>
struct per_layout {
    T low, high;

    const T& operator*() const { return cockpit_is_hires() ? high : low; }
    const T* operator->() const { return &**this; }
};

// An outline, from the top down: the first and last column of so many rows.
struct shape_rows {
    uint8_t left, right;
    uint8_t count = 1;
};

using gauge_shape = std::span<const shape_rows>;

void for_each_row(gauge_shape shape, auto&& visit) {
    int y = 0;
    for (const shape_rows& rows : shape) {
        for (int i = 0; i < rows.count; i++)
            visit(y++, rows.left, rows.right);
    }
}

constexpr int NOT_SHOWN = -1;

// A gauge is drawn only when its value differs from the one it shows.
struct shown_values {
    int energy = NOT_SHOWN;
    int shields = NOT_SHOWN;
    int flags = NOT_SHOWN;
    int lives = NOT_SHOWN;
    std::optional<int> score;  // or the kills, which can be -1
    int cloaked = NOT_SHOWN;
    int laser_level = 0;
    std::array<int, 2> weapon{NOT_SHOWN, NOT_SHOWN};  // by weapon class
    std::array<int, 2> ammo{NOT_SHOWN, NOT_SHOWN};
};

inline shown_values Gauges_shown;

// Remembers the value and has the demo record the change. False when there was none.
inline bool gauge_update(int& shown, int value, void (*record)(int old_value, int value)) {
    if (shown == value)
        return false;
    record(std::exchange(shown, value), value);
    return true;
}

// Once a frame in every mode with readings: a demo hears of the lock while it lasts.
void gauges_record_lock_warning();

// Each game's own: a picture of the gauge table, paged in.
const gr_bitmap& gauge_picture(int number);

void gauge_draw_picture(gauge_spot at, int number);

// The picture goes onto a canvas, `finish` draws over it there, and the result goes to the screen.
void gauge_compose(gr_canvas& canvas, int picture, gauge_spot at, auto&& finish) {
    {
        const CanvasScope scope(canvas);
        gauge_draw_picture({0, 0}, picture);
        finish();
    }
    gr_draw_bitmap_masked(at.x, at.y, canvas.bitmap);
}

// The local player's, in whole units.
int rounded_energy();
int rounded_shields();

// Blinks for its last seconds.
bool cloak_sign_is_lit();
bool invulnerability_sign_is_lit();
bool homing_sign_is_lit();

void instruments_alloc_canvases();
void instruments_free_canvases();
void instruments_reset();

// On the current canvas, which is the game screen.
void gauges_draw_energy_bars(int energy);
void gauges_draw_numbers_box(int shields, int energy);
void gauges_draw_shields(int shields);
void gauges_draw_invulnerable();
// Blue, gold and red.
void gauges_draw_keys(const std::array<gauge_spot, 3>& spots, int first_picture);
void gauges_draw_homing_light();
void gauges_draw_status_panel();
// When it has changed or is fading.
void gauges_draw_player_ship();

// How many places short of three digits a number is.
inline int missing_digits(int value) {
    return (value < 100) + (value < 10);
}
