// The status bar's score and lives.
#include <algorithm>

#include "2d/draw.h"
#include "data/game_text.h"
#include "flow/game.h"
#include "hud/hud_rules.h"
#include "hud/instruments.h"
#include "hud/score.h"

namespace {

// Each pair holds the low-resolution value first and the high-resolution one second.
constexpr per_layout<int> PANEL_LEFT{237, 475};
constexpr per_layout<int> PANEL_RIGHT{301, 613};
constexpr per_layout<int> SCORE_MARGIN{2, 4};
constexpr per_layout<int> SCORE_Y{158, 398};
constexpr per_layout<int> SCORE_ADDED_Y{165, 413};
constexpr per_layout<int> LIVES_Y{186, 448};
constexpr per_layout<gauge_spot> LIVES_ICON_AT{{266, 185}, {537, 447}};

// A right-aligned number of the panel, which erases no more than it had covered.
class PanelField {
public:
    // Clears from where the last number began to the panel's right edge, so it must run before
    // print() moves that start. Before the first print only the edge column is cleared.
    void erase(int y, int rows = hud_font_height() + 1) const {
        hud_blank(*left_, y, *PANEL_RIGHT, y + rows - 1);
    }

    void print(int y, int margin, std::string_view text) {
        (cockpit_is_hires() ? left_.high : left_.low) =
            hud_print_right(*PANEL_RIGHT - margin, y, text);
    }

private:
    per_layout<int> left_ = PANEL_RIGHT;
};

PanelField Score_field, Score_added_field, Deaths_field;
int Score_added_shown = NOT_SHOWN;

void print_label(int y, int text_number) {
    hud_pen(HUD_DARK_GREEN);
    gr_draw_string(*PANEL_LEFT, y, hud_format("%s:", game_text(text_number)));
}

void draw_spare_ships() {
    const gr_bitmap& icon = gauge_picture(GAUGE_LIVES);
    const auto [x, y] = *LIVES_ICON_AT;
    hud_blank(x, y, *PANEL_RIGHT - SPARE_SHIPS_MARGIN, y + icon.bm_h);
    // The ship being flown is not a spare: 3 lives show as "x 2", and 1 life leaves the area
    // blank.
    const int spare = local_player().lives - 1;
    if (spare < 1)
        return;
    gr_draw_bitmap_masked(x, y, icon);
    gr_draw_string(x + spare_ships_indent(icon), y, hud_format("x %d", spare));
}

void update_lives() {
    const player& pilot = local_player();
    const int lives = game_keeps_score() ? pilot.lives : pilot.deaths_total;
    // Stores the new value and yields the old one, so an unchanged count costs no drawing, and
    // NOT_SHOWN tells that the label has still to be painted.
    const int shown = std::exchange(Gauges_shown.lives, lives);
    if (shown == lives)
        return;
    if (shown == NOT_SHOWN)
        print_label(*LIVES_Y, game_is(GM_MULTI) ? TXT_DEATHS : TXT_LIVES);

    hud_pen(HUD_DARK_GREEN);
    if (game_is(GM_MULTI)) {
        Deaths_field.erase(*LIVES_Y, hud_font_height());
        Deaths_field.print(*LIVES_Y, SCORE_MARGIN.low, hud_format("%5d", pilot.deaths_total));
    } else {
        draw_spare_ships();
    }
}

void update_score() {
    const bool points = game_keeps_score();
    const int score = points ? local_player().score : local_player().net_kills;
    // An empty optional equals no score, not even 0, so the first pass draws both the label and
    // the number.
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
    // While the number stays the same it is redrawn in place in its new shade; it is erased only
    // when it changes or its time is over.
    if (std::exchange(Score_added_shown, Score_added) != Score_added || !showing)
        Score_added_field.erase(*SCORE_ADDED_Y);
    if (!showing)
        return;
    // Full green holds until about a second is left: 1.05 s gives 21 + 10 = 31, 0.5 s gives 10 +
    // 10 = 20, and the floor is 10. Doubling turns this into a six-bit component from 20 to 62.
    const int brightness = std::clamp(fix_to_int(Score_added_time * 20) + 10, 10, 31);
    hud_pen(hud_color{0, 2 * brightness, 0});
    Score_added_field.print(*SCORE_ADDED_Y, *SCORE_MARGIN, score_added_text());
}

}  // namespace

void gauges_draw_status_panel() {
    update_lives();
    update_score();
    update_score_added();
}
