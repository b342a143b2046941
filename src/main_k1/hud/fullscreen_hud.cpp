// The layer of text over the first game's 3D view.
#include <algorithm>

#include "data/game_text.h"
#include "demo/record.h"
#include "flow/controls.h"
#include "flow/game.h"
#include "hud/gauges.h"
#include "hud/kill_list.h"
#include "hud/messages.h"
#include "hud/player_colors.h"
#include "hud/recorded_mode.h"
#include "hud/score.h"
#include "hud/view_layer.h"
#include "hud/weapon_box.h"
#include "multi/kills.h"
#include "multi/multi.h"
#include "world/fvi.h"
#include "world/player_death.h"
#include "world/reactor.h"

namespace {

constexpr size_t LONG_MESSAGE = 39;  // reaches into the top corners
constexpr int LINE_HEIGHT = 8;
constexpr int NARROW_VIEW = 200;
constexpr int LONGEST_COUNTDOWN_SHOWN = 126;

// The top of a line, counted from 1 at the bottom. A netgame's lines make room for the kill list.
int line_y(int line, int netgame_line) {
    return view_height() - LINE_HEIGHT * (game_is(GM_MULTI) ? netgame_line : line);
}

void draw_score_added() {
    if (!score_added_shows())
        return;
    // The green follows Score_added_time: at 1.0 the level is 30 and the green 60, at 0.5 they are
    // 20 and 40. The clamp keeps the green between 20 and 62.
    hud_pen(hud_color{0, 2 * std::clamp(fix_to_int(Score_added_time * 20) + 10, 10, 31), 0});
    hud_print_right(view_width() - 12, hud_font_height() + 5, score_added_text());
}

void draw_lives(const player& pilot) {
    hud_pen(game_is(GM_MULTI) ? HUD_GREEN : HUD_DARK_GREEN);
    if (game_is(GM_MULTI)) {
        gr_draw_string(10, 3, hud_format("%s: %d", game_text(TXT_DEATHS), pilot.deaths_total));
    } else if (pilot.lives > 1) {
        // The ship being flown is not counted: with 3 lives the text is "x 2", and with the last
        // one nothing is drawn.
        gauge_draw_picture({10, 3}, GAUGE_LIVES);
        gr_draw_string(22, 3, hud_format("x %d", pilot.lives - 1));
    }
}

hud_text primary_weapon_text(const player& pilot) {
    const char* name = game_text(TXT_PRIMARY_BOX_NAMES + Primary_weapon);
    // The stored ammunition is not the number shown; vulcan_rounds converts it.
    if (Primary_weapon == VULCAN_INDEX)
        return hud_format("%s: %i", name, vulcan_rounds(pilot.primary_ammo[VULCAN_INDEX]));
    if (Primary_weapon != LASER_INDEX)
        return name;
    // Laser levels are stored from 0 and shown from 1, so a stored 3 reads as 4.
    if (pilot.has(PLAYER_FLAGS_QUAD_LASERS))
        return hud_format("%s %s %i", game_text(TXT_QUAD), game_text(TXT_LASER),
                          pilot.laser_level + 1);
    return hud_format("%s %i", game_text(TXT_LASER), pilot.laser_level + 1);
}

void hud_draw_weapon_texts(const player& pilot) {
    const int missiles = pilot.secondary_ammo[Secondary_weapon];
    hud_print_right(view_width() - 5, line_y(2, 6), primary_weapon_text(pilot));
    hud_print_right(
        view_width() - 5, line_y(1, 5),
        hud_format("%s %d", game_text(TXT_SECONDARY_HUD_NAMES + Secondary_weapon), missiles));
    // The stored count goes to the record here, not the converted one in the text. The text is
    // drawn anew on every call, so the answer of gauge_update is not needed.
    if (Primary_weapon == VULCAN_INDEX)
        gauge_update(Gauges_shown.ammo[CLASS_PRIMARY], pilot.primary_ammo[VULCAN_INDEX],
                     newdemo_write_primary_ammo_change);
    gauge_update(Gauges_shown.ammo[CLASS_SECONDARY], missiles, newdemo_write_secondary_ammo_change);
}

// In place of the gauges, which also tell a demo what has changed.
void draw_ship_status(const player& pilot) {
    hud_pen(HUD_GREEN);
    gr_draw_string(2, line_y(1, 5), hud_format("%s: %i", game_text(TXT_ENERGY), rounded_energy()));
    gr_draw_string(2, line_y(2, 6), hud_format("%s: %i", game_text(TXT_SHIELD), rounded_shields()));
    gauge_update(Gauges_shown.energy, rounded_energy(), newdemo_write_energy_change);
    gauge_update(Gauges_shown.shields, rounded_shields(), newdemo_write_shields_change);
    hud_draw_weapon_texts(pilot);

    // The index gives both the place and the picture, so the pictures must follow the order of
    // KEYS_IN_GAUGE_ORDER. The third key is drawn at x 18 even when the first two are missing.
    for (int i = 0; i < std::ssize(KEYS_IN_GAUGE_ORDER); i++) {
        if (pilot.has(KEYS_IN_GAUGE_ORDER[i]))
            gauge_draw_picture({2 + 8 * i, 24}, GAUGE_HUD_KEYS + i);
    }
    if (pilot.has(PLAYER_FLAGS_CLOAKED) && cloak_sign_is_lit())
        gr_draw_string(2, line_y(4, 9), game_text(TXT_CLOAKED));
    if (pilot.has(PLAYER_FLAGS_INVULNERABLE) && invulnerability_sign_is_lit())
        gr_draw_string(2, line_y(5, 10), game_text(TXT_INVULNERABLE));
    gauge_update(Gauges_shown.flags, pilot.flags, newdemo_write_flags_change);
    gauges_record_lock_warning();
}

// A friend's, or anybody's in a demo.
void draw_name_under_reticle() {
    constexpr fix RANGE = 1024.0_fix;
    // Outside a demo the name needs both the Show_reticle_name setting and a team or cooperative
    // game.
    if (!demo_is_playing() && !(Show_reticle_name && game_is(GM_TEAM | GM_MULTI_COOP)))
        return;
    const object& ship = *ConsoleObject;
    // The ray starts in the ship's segment, so without a valid one there is nothing to cast from.
    if (!segment_exists(ship.segnum))
        return;
    const fvi_info hit = fvi_cast({.p0 = ship.pos,
                                   .p1 = vm_vec_scale_add(ship.pos, ship.orient.fvec, RANGE),
                                   .startseg = ship.segnum,
                                   .thisobjnum = object_number(ship),
                                   .flags = FVI_OBJECTS | FVI_PASS_TRANSPARENT});
    // The type of the hit is tested first, since hit_object is an index into Objects only when an
    // object was hit. A wall in front of a ship therefore leaves it unnamed.
    if (hit.hit_type != HIT_OBJECT || Objects[hit.hit_object].type != OBJ_PLAYER)
        return;
    const int player_num = Objects[hit.hit_object].id;
    // In a team game opponents get no name, but a demo names everybody.
    if (game_is(GM_TEAM) && !demo_is_playing() &&
        multi_player_team(player_num) != multi_player_team(Player_num))
        return;
    const std::string_view name = Players[player_num].name;
    hud_pen(player_palette_color(player_num));
    // Half the text's width is taken off to centre it: a name 40 wide in a view 320 wide starts at
    // 140.
    gr_draw_string(view_width() / 2 - hud_text_width(name) / 2, view_height() / 2 + 12, name);
}

void draw_countdown() {
    // Zero is still shown, as "T-0 s"; a negative time or one above 126 seconds is not.
    if (Endlevel_sequence || !Control_center_destroyed || Reactor_seconds_left < 0 ||
        Reactor_seconds_left > LONGEST_COUNTDOWN_SHOWN)
        return;
    hud_pen(HUD_BRIGHTEST_GREEN);
    gr_draw_string(GR_CENTERED, Cockpit_mode == CM_STATUS_BAR ? 20 : 25,
                   hud_format("T-%d s", Reactor_seconds_left));
}

void draw_cruise_speed() {
    // The speed belongs to the player's own ship, so it is hidden while the view is from another
    // object.
    if (Viewer_object != ConsoleObject || Cruise_speed <= 0)
        return;
    // This spot is for a view without a border. With one, the text moves to the left edge, above
    // the two lowest lines; in a netgame it stands higher in full screen, over the energy and
    // shield lines.
    gauge_spot at{20, 12};
    if (view_has_border())
        at = {3, line_y(3, Cockpit_mode == CM_FULL_SCREEN ? 8 : 6)};
    hud_pen(HUD_GREEN);
    gr_draw_string(at.x, at.y,
                   hud_format("%s %2d%%", game_text(TXT_CRUISE), fix_to_int(Cruise_speed)));
}

}  // namespace

bool hud_message_is_filtered(std::string_view) {
    return false;
}

void hud_message_pen() {
    hud_pen(MESSAGE_GREEN);
}

int hud_first_message_y() {
    return 3;
}

// Nothing when there is no status bar or too little room above the view. The smallest view_top
// accepted, 19, puts the line at y 10.
std::optional<int> hud_border_line_y(int view_top) {
    if (Cockpit_mode != CM_STATUS_BAR || view_top < 19)
        return std::nullopt;
    return view_top - 9;
}

// Waits until the ship has blown up, not just until the player is dead. It stands on the same
// bottom line as the homing sign.
void hud_draw_death_message() {
    if (!Player_exploded)
        return;
    hud_message_pen();
    gr_draw_string(GR_CENTERED, view_height() - LINE_HEIGHT, game_text(TXT_PRESS_ANY_KEY));
}

kill_list_style kill_list_style_now() {
    return {.scale = 1, .name_gap = 3, .with_goal = false};
}

// The score is padded on the right and the kills on the left: 250 points give "250" and three
// spaces, 7 kills give two spaces and "7".
hud_text kill_list_standing(const player& p) {
    return game_is(GM_MULTI_COOP) ? hud_format("%-6d", p.score) : hud_format("%3d", p.net_kills);
}

void gauges_draw_fullscreen_hud() {
    // A rear view replaces the whole HUD. Its sign is left out in CM_REAR_VIEW.
    if (Rear_view || Cockpit_mode == CM_REAR_VIEW) {
        if (Cockpit_mode != CM_REAR_VIEW)
            hud_draw_rear_view();
        return;
    }
    // Called once before the messages are drawn and once after, so it reads the state afresh each
    // time. The count is tested first because newest() needs a message. One of 38 characters
    // leaves the corners free, one of 39 does not.
    const auto corners_are_free = [] {
        return Cockpit_mode != CM_STATUS_BAR &&
               (Hud_messages.count == 0 || Hud_messages.newest().size() < LONG_MESSAGE);
    };
    // The points added stand under the score, and a long message hides both.
    if (corners_are_free()) {
        hud_draw_score(2);
        draw_score_added();
    }
    if (view_has_border() && homing_sign_is_lit()) {
        hud_pen(HUD_GREEN);
        gr_draw_string(GR_CENTERED, view_height() - LINE_HEIGHT, game_text(TXT_HOMING_LOCK));
    }
    if (Cockpit_mode == CM_FULL_SCREEN)
        draw_ship_status(local_player());
    if (Cockpit_mode != CM_LETTERBOX) {
        gauges_draw_sights(Primary_weapon, Secondary_weapon, view_width() <= NARROW_VIEW, false);
        draw_name_under_reticle();
    }
    hud_draw_messages();
    if (corners_are_free())
        draw_lives(local_player());
    if (game_is(GM_MULTI) && multi_kill_list_mode != KILL_LIST_HIDDEN)
        gauges_draw_kill_list();
}

void draw_hud_texts() {
    hud_draw_chat_line();
    hud_draw_demo_status();
    draw_countdown();
    draw_cruise_speed();
    // Only the HUD proper runs through in_recorded_game_mode; the other lines are drawn outside
    // it.
    in_recorded_game_mode(gauges_draw_fullscreen_hud);
    if (Player_is_dead)
        hud_draw_death_message();
}
