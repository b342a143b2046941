/*
 * Draws the text and the reticle that lie over the 3D view: typed chat and macro lines, the demo's
 * state, the score or kills, and the rear view's caption. Positions are worked out from the size
 * of the current canvas, so the view must be selected before a call. For the reticle, two
 * functions reduce the weapons' state to an enumerator, and that value is added to a picture
 * number to choose what is drawn.
 */
#include "hud/view_layer.h"

#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/game.h"
#include "hud/instruments.h"
#include "hud/messages.h"
#include "hud/score.h"
#include "multi/chat.h"
#include "render/game_screen.h"
#include "weapons/firing.h"
#include "weapons/selection.h"

namespace {

// The pictures of a reticle, and their places from the view's centre.
struct reticle_part {
    // The variants follow this picture without gaps, since a sight's value is used as the offset
    // from it.
    int first_picture;
    gauge_spot low, high;
};

struct reticle {
    reticle_part cross, primary, secondary;
};

// Each part lists its first picture, then its offset in low and in high resolution; negative
// offsets lie left of the centre or above it.
constexpr reticle BIG_RETICLE{{GAUGE_RETICLE_CROSS, {-4, -2}, {-8, -5}},
                              {GAUGE_RETICLE_PRIMARY, {-15, 6}, {-30, 14}},
                              {GAUGE_RETICLE_SECONDARY, {-12, 1}, {-24, 2}}};
constexpr reticle SMALL_RETICLE{{GAUGE_SMALL_RETICLE_CROSS, {-2, -1}, {-4, -2}},
                                {GAUGE_SMALL_RETICLE_PRIMARY, {-8, 2}, {-16, 6}},
                                {GAUGE_SMALL_RETICLE_SECONDARY, {-6, -2}, {-12, 0}}};

// The values of both enums are picture offsets, so their order must match that of the gauge
// pictures.
enum primary_sight { PRIMARY_DARK, PRIMARY_READY, PRIMARY_QUAD_READY };
enum secondary_sight { MISSILE_DARK, MISSILE_LEFT, MISSILE_RIGHT, BOMB_DARK, BOMB_READY };

// What leaves the ship through this gun has no side.
constexpr int CENTER_LAUNCHER = 7;

primary_sight primary_sight_now(int weapon) {
    if (!primary_weapon_ready() || weapon_check_usable(weapon, CLASS_PRIMARY) != WEAPON_USABLE)
        return PRIMARY_DARK;
    const bool quad = Primary_weapon == LASER_INDEX && local_player().has(PLAYER_FLAGS_QUAD_LASERS);
    return quad ? PRIMARY_QUAD_READY : PRIMARY_READY;
}

secondary_sight secondary_sight_now(int weapon) {
    const bool ready =
        secondary_weapon_ready() && weapon_check_usable(weapon, CLASS_SECONDARY) == WEAPON_USABLE;
    // Bombs are told by the gun they leave through and not by weapon number, and their pictures
    // come after the three for missiles.
    if (Secondary_weapon_guns[weapon] == CENTER_LAUNCHER)
        return ready ? BOMB_READY : BOMB_DARK;
    if (!ready)
        return MISSILE_DARK;
    // The lowest bit of the toggle picks the side: odd is left, even is right.
    return Missile_gun_toggle & 1 ? MISSILE_LEFT : MISSILE_RIGHT;
}

void draw_reticle_part(const reticle_part& part, int variant, bool hires) {
    const gauge_spot offset = hires ? part.high : part.low;
    // On a view 320 wide, the big cross is placed at 160 - 4 = 156 in low resolution and at 160 -
    // 8 = 152 with the high-resolution offsets.
    gauge_draw_picture({view_width() / 2 + offset.x, gr_current_canvas->height() / 2 + offset.y},
                       part.first_picture + variant);
}

hud_text demo_status() {
    if (demo_is_recording())
        return game_text(TXT_DEMO_RECORDING);
    // An empty text makes hud_draw_demo_status draw nothing.
    if (!demo_is_playing() || Demo_vcr_state == VCR_SCREENSHOT)
        return {};
    return hud_format("%s (%d%% %s)", game_text(TXT_DEMO_PLAYBACK), newdemo_progress(),
                      game_text(TXT_DONE));
}

// The rows at the bottom of the view in which a text would be hidden or look misplaced.
int bottom_clearance() {
    if (Cockpit_mode == CM_FULL_COCKPIT)
        return view_height() > 240 ? 40 : 15;
    return Cockpit_mode == CM_LETTERBOX ? 7 : 0;
}

}  // namespace

void hud_print_typed_line(std::string_view line) {
    hud_pen(HUD_BRIGHTEST_GREEN);
    print_centered_two_lines(view_height() / 2 - 16, line);
}

void hud_draw_chat_line() {
    if (game_is(GM_MULTI) && Chat_typing)
        hud_print_typed_line(hud_format("%s: %s_", game_text(TXT_CHAT_PROMPT), Chat_line.c_str()));
    if (game_is(GM_MULTI) && multi_defining_message != 0)
        hud_print_typed_line(hud_format("%s #%d: %s_", game_text(TXT_MACRO_PROMPT),
                                        multi_defining_message, Chat_line.c_str()));
}

void hud_draw_demo_status() {
    const hud_text text = demo_status();
    if (text.empty() || Cockpit_mode == CM_REAR_VIEW)
        return;
    hud_pen(HUD_RED);
    // The height is measured in the font that hud_pen has just selected, so the pen must come
    // first. The text ends 2 rows above the clearance.
    gr_draw_string(GR_CENTERED, view_height() - gr_get_string_size(text).h - bottom_clearance() - 2,
                   text);
}

void hud_draw_score(int margin) {
    const player& pilot = local_player();
    hud_pen(HUD_GREEN);
    hud_print_right(view_width() - margin, 3,
                    game_keeps_score()
                        ? hud_format("%s: %5d", game_text(TXT_SCORE), pilot.score)
                        : hud_format("%s: %5d", game_text(TXT_KILLS), pilot.net_kills));
}

void hud_draw_rear_view() {
    hud_draw_messages();
    hud_pen(HUD_GREEN);
    gr_draw_string(GR_CENTERED, gr_current_canvas->height() - (demo_is_playing() ? 14 : 10),
                   game_text(TXT_REAR_VIEW));
}

void gauges_draw_sights(int primary_weapon, int secondary_weapon, bool small, bool hires) {
    const primary_sight primary = primary_sight_now(primary_weapon);
    const secondary_sight secondary = secondary_sight_now(secondary_weapon);
    const reticle& size = small ? SMALL_RETICLE : BIG_RETICLE;
    // The comparison gives 0 or 1 for the cross's two pictures, while the parts below use the
    // enumerator itself as the variant.
    draw_reticle_part(size.cross, primary != PRIMARY_DARK || secondary != MISSILE_DARK, hires);
    draw_reticle_part(size.primary, primary, hires);
    draw_reticle_part(size.secondary, secondary, hires);
}
