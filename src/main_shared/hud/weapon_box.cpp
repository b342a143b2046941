/*
 * Shows a weapon in its box and fades from the old one to the new in about a second. Each step is
 * drawn in an off-screen buffer, darkened by the fade level and then copied to the current canvas.
 * Gauges_shown tells what the box holds now, and it switches to the new weapon when the box is
 * darkest. A fade moves on by FrameTime with each call, so each box needs one call a frame.
 */
#include "hud/weapon_box.h"

#include "flow/clock.h"
#include "hud/hud_rules.h"
#include "weapons/powerup.h"

namespace {

constexpr fix UNFADED = fix_from_int(GR_FADE_LEVELS - 1);
constexpr int FADE_LEVELS_PER_SECOND = 2 * GR_FADE_LEVELS;

// The level runs from UNFADED, which is full brightness, down to 0, the darkest.
struct box_fade {
    enum { STILL, FADING_OUT, FADING_IN } state = STILL;
    fix level = 0;
};

std::array<box_fade, 2> Weapon_box_fades;

bool shows_something_else(weapon_class kind, int weapon) {
    const bool new_laser = LASER_LEVEL_FADES_BOX && kind == CLASS_PRIMARY &&
                           weapon == LASER_INDEX &&
                           local_player().laser_level != Gauges_shown.laser_level;
    return weapon != Gauges_shown.weapon[kind] || new_laser;
}

void take_up_weapon(weapon_class kind, int weapon) {
    Gauges_shown.weapon[kind] = weapon;
    if (kind == CLASS_PRIMARY)
        Gauges_shown.laser_level = local_player().laser_level;
}

// False when the box needs no drawing.
bool draw_next_step(weapon_class kind, int weapon, box_fade& fade) {
    const int shown = Gauges_shown.weapon[kind];
    const fix fade_step = FrameTime * FADE_LEVELS_PER_SECOND;
    if (fade.state == box_fade::STILL && shows_something_else(kind, weapon))
        fade = {box_fade::FADING_OUT, UNFADED};

    // With nothing shown there is no old picture to fade from, so the new one appears at once, and
    // a fade started just above is dropped.
    if (shown == NOT_SHOWN) {
        gauges_draw_weapon_info(kind, weapon, local_player().laser_level);
        take_up_weapon(kind, weapon);
        fade.state = box_fade::STILL;
        return true;
    }
    if (fade.state == box_fade::FADING_OUT) {
        // Still the old weapon at its old laser level, until the box is dark.
        gauges_draw_weapon_info(kind, shown, Gauges_shown.laser_level);
        fade.level -= fade_step;
        if (fade.level <= 0) {
            take_up_weapon(kind, weapon);
            fade = {box_fade::FADING_IN, 0};
        }
        return true;
    }
    if (fade.state == box_fade::STILL)
        return false;
    // The choice changed again during the fade in. The box turns back from its present level
    // instead of jumping to full brightness, and drawing resumes with the next call.
    if (weapon != shown) {
        fade.state = box_fade::FADING_OUT;
        return false;
    }
    gauges_draw_weapon_info(kind, weapon, local_player().laser_level);
    fade.level += fade_step;
    if (fade.level >= UNFADED)
        fade.state = box_fade::STILL;
    return true;
}

}  // namespace

void gauges_copy_box_background(const gauge_box& box, const gr_bitmap& source) {
    const auto copy = [&](int x, int y, int w, int h) {
        gr_blit(w, h, x, y, x, y, source, gr_current_canvas->bitmap);
    };
    // An empty shape has no rows, so the loop below adds nothing to this copy.
    if (box.shape.empty())
        copy(box.left, box.top, box.width(), box.height());
    for_each_row(box.shape, [&](int row, int left, int right) {
        copy(box.left + left, box.top + row, right - left + 1, 1);
    });
}

bool gauges_draw_weapon_box(weapon_class kind, int weapon) {
    const gauge_box& box = gauge_box_of(kind);
    box_fade& fade = Weapon_box_fades[kind];
    bool drawn = false;
    {
        const CanvasScope off_screen(Game_render_buffer);
        drawn = draw_next_step(kind, weapon, fade);
        // On the step that ends a fade the state is already STILL, so that picture keeps its full
        // brightness.
        if (drawn && fade.state != box_fade::STILL)
            hud_darken(box.left, box.top, box.right, box.bottom, fix_to_int(fade.level));
    }
    if (drawn) {
        gauges_copy_box_background(box, Game_render_buffer.bitmap);
        // The copy has covered the ammunition count, which must now be drawn again.
        Gauges_shown.ammo[kind] = NOT_SHOWN;
    }
    return fade.state == box_fade::STILL;
}

int vulcan_rounds(int ammo) {
    return fix_mul(ammo, VULCAN_AMMO_SCALE);
}
