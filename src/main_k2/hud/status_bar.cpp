/*
 * Draws the status bar, repainting most gauges only when their value has changed. status_bar_draw
 * hands each value to gauge_update together with the demo writer for that change, and draws when
 * it returns true. Energy and afterburner share draw_bar, and each has its own canvas. Those
 * canvases must be allocated before the first draw and freed afterwards.
 */
#include <algorithm>

#include "2d/draw.h"
#include "demo/record.h"
#include "flow/game.h"
#include "hud/instruments.h"

namespace {

// A bar that empties from the top, with a caption at its foot.
struct upright_bar {
    int picture;
    // In size, x is the width and y the height.
    per_layout<gauge_spot> size, at;
};

constexpr upright_bar ENERGY_BAR{
    GAUGE_STATUS_ENERGY, {{16, 29}, {32, 60}}, {{98, 153}, {196, 382}}};
constexpr upright_bar AFTERBURNER_BAR{
    GAUGE_STATUS_AFTERBURNER, {{16, 13}, {33, 29}}, {{98, 184}, {196, 446}}};

constexpr per_layout<gauge_spot> SHIELD_NUMBER_AT{{135, 155}, {268, 379}};
// This is the x of the right edge of the wiped field, not a width.
constexpr per_layout<int> SHIELD_NUMBER_RIGHT{148, 295};
constexpr per_layout<std::array<gauge_spot, 3>> KEYS_AT{{{{11, 153}, {11, 169}, {11, 185}}},
                                                        {{{26, 390}, {26, 422}, {26, 454}}}};
constexpr per_layout<gauge_spot> BOMB_COUNT_AT{{171, 191}, {342, 458}};

constexpr hud_color AFTERBURNER_RED{90, 0, 0};
constexpr hud_color BOMB_FIELD_GREY{5, 5, 5};

OwnedCanvas Energy_canvas, Afterburner_canvas;

void draw_bar(const upright_bar& bar, gr_canvas& canvas, int empty_rows, std::string_view caption,
              hud_color color) {
    // The corners are inclusive, hence the minus ones: rows 0 to empty_rows - 1 are blanked. The
    // caption goes on last, over the finished picture.
    gauge_compose(canvas, bar.picture, *bar.at,
                  [&] { hud_blank(0, 0, bar.size->x - 1, empty_rows - 1); });
    hud_pen(color);
    gr_draw_string(bar.at->x + (bar.size->x - hud_text_width(caption)) / 2,
                   bar.at->y + bar.size->y - hud_line_height(), caption);
}

void draw_energy(int energy) {
    // Whole rows only: at 75 energy a bar 29 rows high loses 25 * 29 / 100 = 7 rows from its top.
    draw_bar(ENERGY_BAR, Energy_canvas, (100 - energy) * ENERGY_BAR.size->y / 100,
             hud_format("%d", energy), ENERGY_AMBER);
}

void draw_afterburner() {
    draw_bar(AFTERBURNER_BAR, Afterburner_canvas,
             fix_mul(AFTERBURNER_BAR.size->y, F1_0 - afterburner_charge()), "AB",
             local_player().has(PLAYER_FLAGS_AFTERBURNER) ? AFTERBURNER_RED : HUD_GREY);
}

// The old number is wiped out with the colour that the picture has beside it.
void draw_shield_number(int shields) {
    const auto [x, y] = *SHIELD_NUMBER_AT;
    // The sampled pixel lies just outside the wiped rectangle, so the old digits cannot spoil the
    // colour.
    gr_set_color(gr_get_pixel(gr_current_canvas->bitmap, x - 1, y - 1));
    gr_fill_rect(x, y, *SHIELD_NUMBER_RIGHT, y + hud_font_height());
    hud_pen(SHIELD_BLUE);
    // Each missing digit moves the number two pixels to the right, to keep short numbers near the
    // middle.
    gr_draw_string(x + 2 * missing_digits(shields), y, hud_format("%d", shields));
}

}  // namespace

void status_bar_alloc_canvases() {
    // The sizes are those of the layout in use now, so this must run after the layout is chosen.
    Energy_canvas = gr_create_canvas(ENERGY_BAR.size->x, ENERGY_BAR.size->y);
    Afterburner_canvas = gr_create_canvas(AFTERBURNER_BAR.size->x, AFTERBURNER_BAR.size->y);
}

void status_bar_free_canvases() {
    gr_free_canvas(Energy_canvas);
    gr_free_canvas(Afterburner_canvas);
}

void status_bar_draw() {
    const int shields = rounded_shields();
    if (gauge_update(Gauges_shown.energy, rounded_energy(), newdemo_write_energy_change))
        draw_energy(rounded_energy());
    if (gauge_update(Afterburner_shown, Afterburner_fuel, newdemo_write_afterburner_charge))
        draw_afterburner();

    // This branch does not ask gauge_update, so the ship and the number are painted on every call
    // while invulnerability lasts.
    if (local_player().has(PLAYER_FLAGS_INVULNERABLE)) {
        gauges_draw_invulnerable();
        draw_shield_number(shields);
    } else if (gauge_update(Gauges_shown.shields, shields, newdemo_write_shields_change)) {
        gauges_draw_shields(shields);
        draw_shield_number(shields);
    }
    if (gauge_update(Gauges_shown.flags, local_player().flags, newdemo_write_flags_change))
        gauges_draw_keys(*KEYS_AT, GAUGE_STATUS_KEYS);

    gauges_draw_status_panel();
    gauges_draw_bomb_count(*BOMB_COUNT_AT, BOMB_FIELD_GREY.index(), false);
}
