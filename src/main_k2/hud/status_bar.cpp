#include <algorithm>

#include "2d/draw.h"
#include "data/game_text.h"
#include "demo/record.h"
#include "flow/game.h"
#include "hud/instruments.h"
#include "hud/score.h"

namespace {

// A bar that empties from the top, with a caption at its foot.
struct upright_bar {
    int picture;
    per_layout<gauge_spot> size, at;
};

constexpr upright_bar ENERGY_BAR{
    GAUGE_STATUS_ENERGY, {{16, 29}, {32, 60}}, {{98, 153}, {196, 382}}};
constexpr upright_bar AFTERBURNER_BAR{
    GAUGE_STATUS_AFTERBURNER, {{16, 13}, {33, 29}}, {{98, 184}, {196, 446}}};

constexpr per_layout<gauge_spot> SHIELD_NUMBER_AT{{135, 155}, {268, 379}};
constexpr per_layout<int> SHIELD_NUMBER_RIGHT{148, 295};
constexpr per_layout<std::array<gauge_spot, 3>> KEYS_AT{{{{11, 153}, {11, 169}, {11, 185}}},
                                                        {{{26, 390}, {26, 422}, {26, 454}}}};
constexpr per_layout<gauge_spot> BOMB_COUNT_AT{{171, 191}, {342, 458}};

// The panel with the score and the lives.
constexpr per_layout<int> PANEL_LEFT{237, 475};
constexpr per_layout<int> PANEL_RIGHT{301, 613};
constexpr per_layout<int> SCORE_MARGIN{2, 4};
constexpr per_layout<int> SCORE_Y{158, 398};
constexpr per_layout<int> SCORE_ADDED_Y{165, 413};
constexpr per_layout<int> LIVES_Y{186, 448};
constexpr per_layout<gauge_spot> LIVES_ICON_AT{{266, 185}, {537, 447}};

constexpr hud_color AFTERBURNER_RED{90, 0, 0};
constexpr hud_color BOMB_FIELD_GREY{5, 5, 5};

// A right-aligned number of the panel, which erases no more than it had covered.
class PanelField {
public:
    void erase(int y) const { hud_blank(*left_, y, *PANEL_RIGHT, y + hud_font_height()); }

    void print(int y, int margin, std::string_view text) {
        (cockpit_is_hires() ? left_.high : left_.low) =
            hud_print_right(*PANEL_RIGHT - margin, y, text);
    }

private:
    per_layout<int> left_ = PANEL_RIGHT;
};

PanelField Score_field, Score_added_field, Deaths_field;
int Score_added_shown = NOT_SHOWN;

OwnedCanvas Energy_canvas, Afterburner_canvas;

void draw_bar(const upright_bar& bar, gr_canvas& canvas, int empty_rows, std::string_view caption,
              hud_color color) {
    gauge_compose(canvas, bar.picture, *bar.at,
                  [&] { hud_blank(0, 0, bar.size->x - 1, empty_rows - 1); });
    hud_pen(color);
    gr_draw_string(bar.at->x + (bar.size->x - hud_text_width(caption)) / 2,
                   bar.at->y + bar.size->y - hud_line_height(), caption);
}

void draw_energy(int energy) {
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
    gr_set_color(gr_get_pixel(gr_current_canvas->bitmap, x - 1, y - 1));
    gr_fill_rect(x, y, *SHIELD_NUMBER_RIGHT, y + hud_font_height());
    hud_pen(SHIELD_BLUE);
    gr_draw_string(x + 2 * missing_digits(shields), y, hud_format("%d", shields));
}

void print_label(int y, int text_number) {
    hud_pen(HUD_DARK_GREEN);
    gr_draw_string(*PANEL_LEFT, y, hud_format("%s:", game_text(text_number)));
}

void draw_spare_ships() {
    const gr_bitmap& icon = gauge_picture(GAUGE_LIVES);
    const auto [x, y] = *LIVES_ICON_AT;
    hud_blank(x, y, *PANEL_RIGHT, y + icon.bm_h);
    const int spare = local_player().lives - 1;
    if (spare < 1)
        return;
    gr_draw_bitmap_masked(x, y, icon);
    gr_draw_string(x + icon.bm_w + hud_char_width(), y, hud_format("x %d", spare));
}

void update_lives() {
    const player& pilot = local_player();
    const int lives = game_keeps_score() ? pilot.lives : pilot.deaths_total;
    const int shown = std::exchange(Gauges_shown.lives, lives);
    if (shown == lives)
        return;
    if (shown == NOT_SHOWN)
        print_label(*LIVES_Y, game_is(GM_MULTI) ? TXT_DEATHS : TXT_LIVES);

    hud_pen(HUD_DARK_GREEN);
    if (game_is(GM_MULTI)) {
        Deaths_field.erase(*LIVES_Y);
        Deaths_field.print(*LIVES_Y, SCORE_MARGIN.low, hud_format("%5d", pilot.deaths_total));
    } else {
        draw_spare_ships();
    }
}

void update_score() {
    const bool points = game_keeps_score();
    const int score = points ? local_player().score : local_player().net_kills;
    const std::optional<int> shown = std::exchange(Gauges_shown.score, score);
    if (shown == score)
        return;
    if (!shown)
        print_label(*SCORE_Y, points ? TXT_SCORE : TXT_KILLS);

    Score_field.erase(*SCORE_Y);
    hud_pen(points ? HUD_GREEN : HUD_DARK_GREEN);
    Score_field.print(*SCORE_Y, *SCORE_MARGIN, hud_format("%5d", score));
}

// It dims as its time runs out.
void update_score_added() {
    if (!game_keeps_score() || Score_added == 0)
        return;
    const bool showing = score_added_tick();
    if (std::exchange(Score_added_shown, Score_added) != Score_added || !showing)
        Score_added_field.erase(*SCORE_ADDED_Y);
    if (!showing)
        return;
    const int brightness = std::clamp(fix_to_int(Score_added_time * 20) + 10, 10, 31);
    hud_pen(hud_color{0, 2 * brightness, 0});
    Score_added_field.print(*SCORE_ADDED_Y, *SCORE_MARGIN, score_added_text());
}

}  // namespace

void status_bar_alloc_canvases() {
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

    if (local_player().has(PLAYER_FLAGS_INVULNERABLE)) {
        gauges_draw_invulnerable();
        draw_shield_number(shields);
    } else if (gauge_update(Gauges_shown.shields, shields, newdemo_write_shields_change)) {
        gauges_draw_shields(shields);
        draw_shield_number(shields);
    }
    if (gauge_update(Gauges_shown.flags, local_player().flags, newdemo_write_flags_change))
        gauges_draw_keys(*KEYS_AT, GAUGE_STATUS_KEYS);

    update_lives();
    update_score();
    update_score_added();
    gauges_draw_bomb_count(*BOMB_COUNT_AT, BOMB_FIELD_GREY.index(), false);
}
