/*
 * Draws the netgame parts of the HUD: the time left, the flag or orbs on board, and names and
 * brackets over other ships. It also supplies the layout and the score column of the kill list.
 * Each call works from the current game state, and nothing is kept here between frames. For names
 * and brackets, the rules about the player come first, then one line-of-sight test gives a
 * projected point that both kinds of mark share.
 */
#include "hud/net_hud.h"

#include <algorithm>

#include "2d/draw.h"
#include "2d/screen.h"
#include "3d/view.h"
#include "demo/demo.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "hud/instruments.h"
#include "hud/kill_list.h"
#include "hud/player_colors.h"
#include "multi/flags_and_orbs.h"
#include "multi/kills.h"
#include "multi/multi.h"
#include "multi/netgame.h"
#include "weapons/selection.h"
#include "world/fvi.h"
#include "world/reactor.h"

namespace {

int screen_scale() {
    return Screen_hires ? 2 : 1;
}

// The spot is counted in character cells, so it follows the font. Outside the cockpit and the
// status bar it lies six lines down with the large font and five with the small one.
gauge_spot cargo_spot() {
    if (Cockpit_mode == CM_FULL_COCKPIT)
        return {4 * hud_char_width(), 2 * hud_line_height()};
    if (Cockpit_mode == CM_STATUS_BAR)
        return {hud_char_width(), hud_line_height()};
    return {hud_char_width(), (Fonts_hires ? 6 : 5) * hud_line_height()};
}

// Orbs have no counter of their own: they are held as the secondary ammo at PROXIMITY_INDEX. The
// text starts one and a half icon widths to the right, so a 10 pixel icon at x 8 puts it at 23.
void draw_orb_count(gauge_spot at) {
    const gr_bitmap& icon = Hoard_orb_icons[Fonts_hires];
    gr_draw_bitmap_masked(at.x, at.y, icon);
    hud_pen(HUD_GREEN);
    gr_draw_string(at.x + icon.bm_w * 3 / 2, at.y + (Fonts_hires ? 2 : 1),
                   hud_format("x %d", local_player().secondary_ammo[PROXIMITY_INDEX]));
}

bool game_has_goal() {
    return Netgame.kill_goal_steps != 0 || Netgame.time_limit_steps != 0;
}

hud_text efficiency_text(const player& p) {
    const int fights = p.net_kills + p.deaths_total;
    // A player without kills or deaths would otherwise divide by zero.
    if (fights == 0)
        return "NA";
    const float share = static_cast<float>(p.net_kills) / static_cast<float>(fights);
    // The percentage is cut off, not rounded: 2 kills and 1 death give 66%.
    return hud_format("%d%%", static_cast<int>(share * 100));
}

bool name_is_shown(int player_num) {
    if (!Player_names_shown)
        return false;
    if (Netgame.allows(ALLOW_ENEMY_NAMES) && !Players[player_num].has(PLAYER_FLAGS_CLOAKED))
        return true;
    // This test does not look at the cloak, so a teammate's name stays up where an enemy's would
    // vanish.
    return game_is(GM_MULTI_COOP | GM_TEAM) &&
           multi_player_team(player_num) == multi_player_team(Player_num);
}

bool is_carrier(const player& p) {
    return game_is(GM_CAPTURE | GM_HOARD) && p.connect_state != CONNECT_ABSENT &&
           p.has(PLAYER_FLAGS_FLAG);
}

// Nothing when the ship is hidden or off the canvas.
std::optional<render_point> sight_ship(int objnum) {
    // The ray must meet this very ship first. A wall or another object in between gives an empty
    // result, so marks do not show through obstacles.
    const fvi_info hit = fvi_cast({.p0 = Viewer_object->pos,
                                   .p1 = Objects[objnum].pos,
                                   .startseg = Viewer_object->segnum,
                                   .thisobjnum = object_number(*Viewer_object),
                                   .flags = FVI_OBJECTS | FVI_PASS_TRANSPARENT});
    if (hit.hit_type != HIT_OBJECT || hit.hit_object != objnum)
        return std::nullopt;
    render_point point = r3d_rotate_point(Objects[objnum].pos);
    // The clip codes are tested first, so only a point inside the view goes on to be projected.
    if (point.p3_codes != 0 || !r3d_project_point(point))
        return std::nullopt;
    return point;
}

void print_name(const render_point& at, int player_num) {
    hud_pen(player_palette_color(player_num));
    const StringSize size = gr_get_string_size(Players[player_num].name);
    gr_draw_string(fix_to_int(at.p3_sx) - size.w / 2, fix_to_int(at.p3_sy) - size.h / 2,
                   Players[player_num].name);
}

// A flag's carrier is marked in the flag's colour, which is the other team's.
hud_color carrier_color(int player_num) {
    constexpr hud_color RED{62, 0, 0};
    constexpr hud_color BLUE{0, 0, 62};
    const bool blue_team = multi_player_team(player_num) == 0;
    // Capture is tested before teams, so a game with both bits set uses the flag's colour. A hoard
    // game with teams shows the carrier's own team colour, and one without teams is green.
    if (game_is(GM_CAPTURE))
        return blue_team ? RED : BLUE;
    if (game_is(GM_TEAM))
        return blue_team ? BLUE : RED;
    return HUD_GREEN;
}

void draw_carrier_brackets(const render_point& at, int player_num) {
    const fix size = Objects[Players[player_num].objnum].size;
    // Half the bracket's width is the ship's size in perspective, so it grows as the depth
    // shrinks. A result that does not fit, or that exceeds four canvas widths, means no brackets.
    const std::optional<fix> w = fix_muldiv_checked(size, R3d_canvas_h2, at.p3_vec.z);
    if (!w || *w > fix_from_int(4 * R3d_canvas_w))
        return;
    const fix h = fix_mul(*w, gr_current_screen.aspect);
    gr_set_color(carrier_color(player_num).index());
    // Each corner gets two strokes that run back towards the centre for a quarter of the
    // half-size. With a half-width of 40, the left corners lie 40 left of the centre and their
    // strokes end 30 left of it.
    for (const int across : {-1, 1}) {
        for (const int down : {-1, 1}) {
            const fix x = at.p3_sx + across * *w;
            const fix y = at.p3_sy + down * h;
            gr_draw_line(x, y, x - across * *w / 4, y);
            gr_draw_line(x, y, x, y - down * h / 4);
        }
    }
}

}  // namespace

void gauges_draw_time_limit() {
    if (!game_is(GM_NETWORK) || Netgame.time_limit_steps == 0 || Control_center_destroyed)
        return;
    // The added one makes the last second read 1 instead of 0: with half a second left, the whole
    // part is 0 and the display shows 1.
    const int seconds =
        fix_to_int(Netgame.time_limit_steps * TIME_LIMIT_STEP - Level_play_time) + 1;
    if (seconds < 0)
        return;
    hud_pen(HUD_GREEN);
    hud_print_right(gr_current_canvas->width() - 10 * screen_scale(), 11 * screen_scale(),
                    hud_format("T - %5d", seconds));
}

void gauges_draw_cargo() {
    // The flag picture follows the carrier's own team: team 0 takes the first one, any other team
    // the second.
    if (game_is(GM_CAPTURE) && local_player().has(PLAYER_FLAGS_FLAG))
        gauge_draw_picture(cargo_spot(), GAUGE_FLAGS + (multi_player_team(Player_num) != 0));
    if (game_is(GM_HOARD))
        draw_orb_count(cargo_spot());
}

void gauges_draw_player_names() {
    if (!game_is(GM_MULTI) || demo_is_playing())
        return;
    for (int n = 0; n < N_players; n++) {
        const bool named = name_is_shown(n);
        const bool marked = is_carrier(Players[n]);
        // The ray is cast at most once per player, and only when a name or brackets are wanted.
        const auto point = named || marked ? sight_ship(Players[n].objnum) : std::nullopt;
        if (point && named)
            print_name(*point, n);
        if (point && marked)
            draw_carrier_brackets(*point, n);
    }
}

kill_list_style kill_list_style_now() {
    return {screen_scale(), Screen_hires ? 2 : 4, game_has_goal()};
}

// Efficiency mode wins over the game type. With a goal set, the goal score follows in brackets: 7
// net kills and a goal score of 3 print as "  7(3)".
hud_text kill_list_standing(const player& p) {
    if (multi_kill_list_mode == KILL_LIST_EFFICIENCY)
        return efficiency_text(p);
    if (game_is(GM_MULTI_COOP))
        return hud_format("%-6d", p.score);
    if (game_has_goal())
        return hud_format("%3d(%d)", p.net_kills, p.kill_goal_score);
    return hud_format("%3d", p.net_kills);
}
