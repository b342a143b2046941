/*
 * Brings the gauges up to date once for each call of gauges_draw, which first makes new canvases
 * if the screen mode has changed. It then draws either the full cockpit's instruments or the
 * status bar, followed by the ship's picture and the weapon boxes. Most values are compared with
 * the last ones shown, through gauge_update, which is also handed the demo's writer for them.
 * gauges_reset_state forgets what was shown, so that the next call draws it again. The bomb count
 * keeps its own memory and serves the full-screen HUD as well.
 */
#include "hud/gauges.h"

#include <algorithm>
#include <optional>

#include "2d/draw.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "demo/record.h"
#include "hud/cockpit_windows.h"
#include "hud/instruments.h"
#include "weapons/selection.h"

namespace {

constexpr per_layout<gauge_spot> AFTERBURNER_SIZE{{12, 32}, {21, 65}};
constexpr per_layout<gauge_spot> AFTERBURNER_AT{{44, 158}, {88, 377}};

// Columns count from the gauge's own left edge, and the row counts must add up to the height in
// AFTERBURNER_SIZE, which is 32 here and 65 in the high table.
constexpr auto AFTERBURNER_SHAPE_LOW = std::to_array<shape_rows>({
    {3, 11, 6},
    {2, 11},
    {2, 10, 6},
    {1, 10, 3},
    {1, 9, 4},
    {0, 9, 2},
    {0, 8, 4},
    {1, 8},
    {2, 8},
    {3, 8},
    {4, 8},
    {5, 8},
    {6, 7},
});
constexpr auto AFTERBURNER_SHAPE_HIGH = std::to_array<shape_rows>({
    {5, 20, 2}, {5, 19, 4}, {4, 19, 5}, {4, 18, 4}, {3, 18, 6}, {3, 17, 2}, {2, 17, 8}, {2, 16, 2},
    {1, 16, 8}, {1, 15, 3}, {0, 15, 6}, {0, 14, 3}, {1, 14},    {2, 14},    {3, 14},    {4, 14},
    {5, 14},    {6, 13},    {7, 13},    {8, 13},    {9, 13},    {10, 13},   {11, 13},   {12, 13},
});
constexpr per_layout<gauge_shape> AFTERBURNER_SHAPE{AFTERBURNER_SHAPE_LOW, AFTERBURNER_SHAPE_HIGH};

constexpr per_layout<std::array<gauge_spot, 3>> KEYS_AT{{{{272, 152}, {273, 162}, {274, 172}}},
                                                        {{{535, 374}, {537, 395}, {539, 416}}}};

constexpr per_layout<gauge_spot> BOMB_COUNT_AT{{275, 186}, {546, 445}};
constexpr per_layout<gauge_rect> STATUS_BOMB_FIELD{{169, 189, 189, 196}, {338, 453, 378, 470}};
constexpr per_layout<int> STATUS_BOMB_EDGE_LEFT{168, 336};

constexpr hud_color PROXIMITY_BOMB_RED{55, 0, 0};
constexpr hud_color SMART_MINE_YELLOW{118, 100, 42};
constexpr hud_color BOMB_FIELD_EDGE{10, 10, 10};

OwnedCanvas Afterburner_canvas;
// The Screen_mode_row for which the canvases were made.
int Canvases_made_for_row;

// Negative for smart mines.
std::optional<int> Bomb_count_shown;

// It empties from the top.
void draw_afterburner_bar() {
    // With a quarter of the charge left, 32 * 0.75 = 24 rows are blanked from the top and 8 stay
    // lit.
    const int empty_rows = fix_mul(AFTERBURNER_SIZE->y, F1_0 - afterburner_charge());
    gauge_compose(Afterburner_canvas, GAUGE_AFTERBURNER, *AFTERBURNER_AT, [&] {
        for_each_row(*AFTERBURNER_SHAPE, [&](int row, int left, int right) {
            if (row < empty_rows)
                hud_blank(left, row, right, row);
        });
    });
}

void draw_cockpit_gauges() {
    const int energy = rounded_energy();
    const int shields = rounded_shields();
    if (gauge_update(Gauges_shown.energy, energy, newdemo_write_energy_change)) {
        gauges_draw_energy_bars(energy);
        // The box holds both numbers, so a change in either one draws both.
        gauges_draw_numbers_box(shields, energy);
    }
    if (gauge_update(Afterburner_shown, Afterburner_fuel, newdemo_write_afterburner_charge))
        draw_afterburner_bar();

    // While the ship is invulnerable, its picture and the numbers are drawn on every call, and the
    // shields are not compared.
    if (local_player().has(PLAYER_FLAGS_INVULNERABLE)) {
        gauges_draw_numbers_box(shields, energy);
        gauges_draw_invulnerable();
    } else if (gauge_update(Gauges_shown.shields, shields, newdemo_write_shields_change)) {
        gauges_draw_shields(shields);
        gauges_draw_numbers_box(shields, energy);
    }
    // Any change of flag redraws the keys, not just a key picked up.
    if (gauge_update(Gauges_shown.flags, local_player().flags, newdemo_write_flags_change))
        gauges_draw_keys(*KEYS_AT, GAUGE_KEYS);
    gauges_draw_homing_light();
    gauges_draw_bomb_count(*BOMB_COUNT_AT, HUD_BLACK.index(), false);
}

// The field reaches into the secondary weapon's box.
void clear_status_bomb_field(int background) {
    const gauge_rect& field = *STATUS_BOMB_FIELD;
    gr_set_color(background);
    gr_fill_rect(field.left, field.top, field.right, field.bottom);
    // The edge comes after the fill because it runs along the field's top row, starting one or two
    // pixels further left.
    gr_set_color(BOMB_FIELD_EDGE.index());
    gr_fill_span(*STATUS_BOMB_EDGE_LEFT, field.right, field.top);
}

}  // namespace

const gr_bitmap& gauge_picture(int number) {
    return resident_bitmap((Fonts_hires ? Gauge_bitmaps_hires : Gauge_bitmaps)[number]);
}

fix afterburner_charge() {
    return std::clamp(Afterburner_fuel, 0, F1_0);
}

hud_text with_wide_ones(hud_text text) {
    constexpr char WIDE_ONE = '\x84';
    std::ranges::replace(text.buffer(), '1', WIDE_ONE);
    return text;
}

void gauges_draw_bomb_count(gauge_spot at, int background, bool forced) {
    const int bomb = bomb_type_select();
    const int count = local_player().secondary_ammo[bomb];
    // The sign tells the two kinds apart, so going from 4 proximity bombs to 4 smart mines, from 4
    // to -4, counts as a change. With none of either, both give 0 and nothing needs drawing.
    const int value = bomb == PROXIMITY_INDEX ? count : -count;
    // An empty Bomb_count_shown equals no value, so the first call after
    // gauges_invalidate_bomb_count draws.
    if (forced ? count == 0 : value == Bomb_count_shown)
        return;
    Bomb_count_shown = value;

    if (Cockpit_mode == CM_STATUS_BAR)
        clear_status_bomb_field(background);
    const hud_color color = bomb == PROXIMITY_INDEX ? PROXIMITY_BOMB_RED : SMART_MINE_YELLOW;
    gr_set_current_font(&game_font(GAME_FONT));
    // A count of 0 is written in the background's colour, which wipes out the old digits.
    gr_set_font_colors(count == 0 ? background : color.index(), background);
    gr_draw_string(at.x, at.y, with_wide_ones(hud_format("B:%02d", count)));
}

void gauges_invalidate_bomb_count() {
    Bomb_count_shown.reset();
}

void gauges_alloc_canvases() {
    instruments_alloc_canvases();
    status_bar_alloc_canvases();
    Afterburner_canvas = gr_create_canvas(AFTERBURNER_SIZE->x, AFTERBURNER_SIZE->y);
    Canvases_made_for_row = Screen_mode_row;
    // The pictures returned are not used here. The calls are made only so that resident_bitmap has
    // dealt with both before drawing starts.
    gauge_picture(GAUGE_STATUS_ENERGY);
    gauge_picture(GAUGE_AFTERBURNER);
}

void gauges_free_canvases() {
    instruments_free_canvases();
    status_bar_free_canvases();
    gr_free_canvas(Afterburner_canvas);
}

void gauges_reset_state() {
    instruments_reset();
    // The afterburner and the bomb count are remembered outside Gauges_shown and need resetting by
    // themselves.
    Afterburner_shown = NOT_SHOWN;
    gauges_invalidate_bomb_count();
    cockpit_windows_reset();
}

void gauges_draw() {
    if (Canvases_made_for_row != Screen_mode_row)
        gauges_alloc_canvases();
    gr_set_current_canvas(Game_screen_canvas);
    gr_set_current_font(&game_font(GAME_FONT));
    gauges_record_lock_warning();

    if (Cockpit_mode == CM_FULL_COCKPIT)
        draw_cockpit_gauges();
    else
        status_bar_draw();
    gauges_draw_player_ship();
    gauges_draw_weapon_boxes();
}
