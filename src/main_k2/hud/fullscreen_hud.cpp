/*
 * Writes the texts and signs that lie over the game view, chosen by cockpit mode in
 * gauges_draw_fullscreen_hud. The full-screen mode has no gauges, so there the ship's status,
 * weapons and keys are drawn too, and record_ship_changes reports their values to the demo. The
 * lower texts stand on lines counted from the bottom, which move up in a netgame. The upper
 * corners are shared: a long first message takes the place of the score, the time limit and the
 * lives.
 */
#include <algorithm>
#include <array>

#include "data/game_text.h"
#include "demo/record.h"
#include "flow/game.h"
#include "flow/pilot.h"
#include "hud/cockpit_windows.h"
#include "hud/gauges.h"
#include "hud/instruments.h"
#include "hud/kill_list.h"
#include "hud/messages.h"
#include "hud/net_hud.h"
#include "hud/score.h"
#include "hud/view_layer.h"
#include "multi/kills.h"
#include "render/game_view.h"
#include "weapons/firing.h"
#include "weapons/selection.h"

namespace {

// A message this long reaches into the top corners.
constexpr size_t LONG_MESSAGE = 39;

constexpr std::array SUPER_SECONDARY_NAMES{"Flash", "Guided", "SmrtMine", "Mercury", "Shaker"};

// The top of a line, counted from 1 at the bottom.
int line_from_bottom(int line) {
    return gr_current_canvas->height() - line * hud_line_height();
}

bool top_corners_are_free() {
    // Only the first message counts: 38 characters leave the corners free, 39 do not.
    return Hud_messages.count == 0 || Hud_messages[0].size() < LONG_MESSAGE;
}

// It dims as its time runs out, in steps that keep the palette's shades apart.
void draw_score_added() {
    if (!score_added_shows())
        return;
    // With half a second left this is 10 + 12 = 22, rounded down to 20, for a green of 40. The cap
    // of 30 becomes 28, and the last moments stay at 12.
    const int brightness = std::min(fix_to_int(Score_added_time * 20) + 12, 30) & ~3;
    hud_pen(hud_color{0, 2 * brightness, 0});
    hud_print_right(view_width() - (Screen_hires ? 24 : 12), hud_line_height() + 4,
                    score_added_text());
}

void draw_lives() {
    const player& pilot = local_player();
    if (game_is(GM_MULTI)) {
        hud_pen(HUD_GREEN);
        gr_draw_string(10, 3, hud_format("%s: %d", game_text(TXT_DEATHS), pilot.deaths_total));
    } else if (pilot.lives > 1) {
        // The lives include the ship being flown, so 3 lives read "x 2" and the last one shows
        // nothing.
        const gr_bitmap& icon = gauge_picture(GAUGE_LIVES);
        gr_draw_bitmap_masked(10, 3, icon);
        hud_pen(HUD_DARK_GREEN);
        gr_draw_string(10 + icon.bm_w * 3 / 2, 4, hud_format("x %d", pilot.lives - 1));
    }
}

void draw_homing_lock() {
    if (!homing_sign_is_lit())
        return;
    int y = line_from_bottom(1);
    // The windows' top is a row of the whole screen, so the view's own offset is taken off before
    // the text is placed one line above it.
    if (const std::optional<int> windows_top = cockpit_windows_top())
        y = std::min(y, *windows_top - Game_view_canvas.bitmap.bm_y - hud_line_height());
    hud_pen(HUD_GREEN);
    gr_draw_string(GR_CENTERED, y, game_text(TXT_HOMING_LOCK));
}

// In a netgame the lines make room for the kill list.
void print_status(int line, int netgame_line, std::string_view text) {
    gr_draw_string(2, line_from_bottom(game_is(GM_MULTI) ? netgame_line : line), text);
}

void draw_ship_status() {
    const player& pilot = local_player();
    hud_pen(HUD_GREEN);
    // Each item keeps its line whether or not the others are showing, so the numbers within a
    // column must differ. The netgame's are not a fixed shift: the afterburner goes from 3 to 8,
    // the cloak from 4 to 7.
    print_status(1, 5, hud_format("%s: %i", game_text(TXT_ENERGY), rounded_energy()));
    print_status(2, 6, hud_format("%s: %i", game_text(TXT_SHIELD), rounded_shields()));
    if (pilot.has(PLAYER_FLAGS_AFTERBURNER))
        print_status(3, 8, hud_format("burn: %d%%", fix_mul(afterburner_charge(), 100)));
    if (pilot.has(PLAYER_FLAGS_CLOAKED) && cloak_sign_is_lit())
        print_status(4, 7, game_text(TXT_CLOAKED));
    if (pilot.has(PLAYER_FLAGS_INVULNERABLE) && invulnerability_sign_is_lit())
        print_status(5, 10, game_text(TXT_INVULNERABLE));
}

hud_text primary_weapon_text() {
    const char* name = game_text(TXT_PRIMARY_BOX_NAMES + selected_primary());
    if (const std::optional<int> supply = primary_supply()) {
        const int reading = primary_supply_reading(*supply);
        // The omega's percentage is padded to three digits, so 7 reads "007" and the text keeps
        // its length.
        return with_wide_ones(Primary_weapon == OMEGA_INDEX ? hud_format("%s: %03i", name, reading)
                                                            : hud_format("%s: %i", name, reading));
    }
    // What remains has no supply to show, and only the laser has a level.
    if (Primary_weapon != LASER_INDEX)
        return name;
    const int level = local_player().laser_level + 1;
    if (local_player().has(PLAYER_FLAGS_QUAD_LASERS))
        return hud_format("%s %s %i", game_text(TXT_QUAD), name, level);
    return hud_format("%s %i", name, level);
}

hud_text secondary_weapon_text() {
    const int weapon = selected_secondary();
    // The game's texts serve the weapons below SUPER_WEAPON_OFFSET. The array needs an entry for
    // each one from there up to the limit that selected_secondary sets.
    const char* name = weapon < SUPER_WEAPON_OFFSET
                           ? game_text(TXT_SECONDARY_HUD_NAMES + weapon)
                           : SUPER_SECONDARY_NAMES[weapon - SUPER_WEAPON_OFFSET];
    return hud_format("%s %d", name, local_player().secondary_ammo[weapon]);
}

void gauges_draw_weapon_texts() {
    const int lowest_line = game_is(GM_MULTI) ? 5 : 1;
    hud_pen(HUD_GREEN);
    hud_print_right(view_width() - 5, line_from_bottom(lowest_line + 1), primary_weapon_text());
    hud_print_right(view_width() - 5, line_from_bottom(lowest_line), secondary_weapon_text());
    // The count is forced because this text lies over the view and has to be drawn on each call,
    // even when it has not changed.
    gauges_draw_bomb_count({view_width() - 3 * hud_char_width() - (Fonts_hires ? 0 : 2),
                            line_from_bottom(lowest_line + 2)},
                           TRANSPARENT_BACKGROUND, true);
}

void gauges_draw_fullscreen_keys() {
    for (int i = 0; i < std::ssize(KEYS_IN_GAUGE_ORDER); i++) {
        // Each key has a fixed place one and a half characters from the next, so a missing one
        // leaves a gap. With characters 6 wide they stand at 2, 11 and 20. The pictures must
        // follow the order of KEYS_IN_GAUGE_ORDER.
        if (local_player().has(KEYS_IN_GAUGE_ORDER[i]))
            gauge_draw_picture({2 + i * 3 * hud_char_width() / 2, 3 * hud_line_height()},
                               GAUGE_HUD_KEYS + i);
    }
}

// A demo learns of these from the gauges, which this mode does not have.
void record_ship_changes() {
    // The results of gauge_update are ignored, since there is no gauge to redraw. The remembered
    // values are the ones the gauges use in the other modes.
    const player& pilot = local_player();
    shown_values& shown = Gauges_shown;
    gauge_update(shown.energy, rounded_energy(), newdemo_write_energy_change);
    gauge_update(shown.shields, rounded_shields(), newdemo_write_shields_change);
    gauge_update(Afterburner_shown, Afterburner_fuel, newdemo_write_afterburner_charge);
    if (const std::optional<int> supply = primary_supply())
        gauge_update(shown.ammo[CLASS_PRIMARY], *supply, newdemo_write_primary_ammo_change);
    gauge_update(shown.ammo[CLASS_SECONDARY], pilot.secondary_ammo[selected_secondary()],
                 newdemo_write_secondary_ammo_change);
    gauge_update(shown.flags, pilot.flags, newdemo_write_flags_change);
    gauges_record_lock_warning();
}

void gauges_draw_reticle() {
    if (demo_is_playing() && Demo_simple_cross) {
        draw_view_crosshair();
        return;
    }
    // The small sights serve a view of at most two thirds of the full width: for 640, a view of
    // 426 gets them and one of 427 does not.
    const bool small = 2 * Game_window_max_w >= 3 * view_width();
    gauges_draw_sights(selected_primary(), selected_secondary(), small, Fonts_hires);
}

}  // namespace

void gauges_draw_fullscreen_hud() {
    if (Cockpit_mode == CM_REAR_VIEW)
        return;
    if (Rear_view) {
        hud_draw_rear_view();
        return;
    }

    // The status bar has fields of its own for the score and the lives.
    // The points added stand under the score, and a long message hides both.
    const bool uses_corners = Cockpit_mode != CM_STATUS_BAR;
    if (uses_corners && top_corners_are_free()) {
        hud_draw_score(Screen_hires ? 4 : 2);
        draw_score_added();
    }
    // Unlike the score, this also appears above the status bar.
    if (top_corners_are_free())
        gauges_draw_time_limit();
    if (Cockpit_mode == CM_STATUS_BAR || Cockpit_mode == CM_FULL_SCREEN)
        draw_homing_lock();
    if (Cockpit_mode == CM_FULL_SCREEN) {
        draw_ship_status();
        gauges_draw_weapon_texts();
        gauges_draw_fullscreen_keys();
        record_ship_changes();
    }

    if (Reticle_on && Cockpit_mode != CM_LETTERBOX)
        gauges_draw_reticle();
    // Names and messages appear even in the letterbox, which leaves out the reticle and the cargo.
    gauges_draw_player_names();
    if (Cockpit_mode != CM_LETTERBOX)
        gauges_draw_cargo();
    hud_draw_messages();
    if (uses_corners && top_corners_are_free())
        draw_lives();
    if (game_is(GM_MULTI) && multi_kill_list_mode != KILL_LIST_HIDDEN)
        gauges_draw_kill_list();
}
