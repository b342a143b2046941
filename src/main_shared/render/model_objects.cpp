/*
 * Draws objects that are polygon models, in their normal look, in a single texture or cloaked.
 * object_draw_polymodel gets the shine from the game's own object_shine and chooses the look; the
 * paths then meet in draw_model, which hands the object's pose to draw_polymodel. A cloak is drawn
 * from its start and end on the game clock, so the object itself keeps no state for the fade. The
 * flicker in the middle of a cloak is shared by all cloaked objects.
 */
#include "render/model_objects.h"

#include <algorithm>
#include <span>

#include "2d/draw.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "flow/player.h"
#include "misc/scoped_value.h"
#include "multi/multi.h"
#include "render/model_draw.h"
#include "render/object_draw.h"
#include "render/render.h"
#include "render/render_rules.h"
#include "robots/boss.h"
#include "texmap/texmap.h"

namespace {

// Of the fade table: the faintest shadow that a cloaked object casts. Level 0 is black.
constexpr int CLOAKED_FADE_LEVEL = 28;
constexpr int CLOAK_FLICKER_RANGE = 4;

// Time left until the next flicker step. The value wanders between 0 and CLOAK_FLICKER_RANGE, and
// the step's sign tells which way.
fix Cloak_flicker_timer;
int Cloak_flicker_value;
int Cloak_flicker_step = 1;

// Empty for the model's own textures.
std::span<const uint16_t> team_textures(const object& obj) {
    // Sets are counted from 1, so 0 or a number past the last set means no team textures.
    const int set = obj.rtype.pobj_info.alt_textures;
    if (set < 1 || set > std::ssize(Multi_ship_textures))
        return {};
    return Multi_ship_textures[set - 1];
}

void draw_model(const object& obj, int model_num, const model_shine& shine,
                std::span<const uint16_t> textures) {
    const pobj_info& pose = obj.rtype.pobj_info;
    draw_polymodel(obj.pos, obj.orient, pose.anim_angles, model_num, pose.subobj_flags,
                   {shine.light, shine.glow, textures});
}

void draw_model(const object& obj, const model_shine& shine) {
    draw_model(obj, obj.rtype.pobj_info.model_num, shine, team_textures(obj));
}

void draw_in_one_texture(const object& obj, const model_shine& shine, int texture) {
    std::array<uint16_t, MAX_MODEL_TEXTURES> textures;
    // The whole list is filled, so whatever number of textures the model has, none of its own
    // shows through.
    textures.fill(Textures[texture]);
    draw_model(obj, obj.rtype.pobj_info.model_num, shine, textures);
}

// Every face darkens what lies behind it.
void draw_silhouette(const object& obj, const model_shine& shine, int fade_level) {
    // The fade level and the draw hooks are global. The level goes back at the end of the scope,
    // but the hooks must be reset by hand, or later models would be drawn flat as well.
    const ScopedValue fading(gr_fill_fade_level, std::clamp(fade_level, 0, CLOAKED_FADE_LEVEL));
    gr_set_color(gr_closest_color(0, 0, 0));
    r3d_set_draw_hooks(tmap_draw_flat, nullptr, nullptr);
    draw_model(obj, shine);
    r3d_set_draw_hooks(nullptr, nullptr, nullptr);
}

int flickering_fade_level(fix step_time) {
    // A long frame makes several steps: 0.25 seconds with a step time of a sixth of a second makes
    // two from a timer at 0. The level runs from 28 down to 24 and back. A step time of 0 would
    // never let the loop end.
    for (Cloak_flicker_timer -= FrameTime; Cloak_flicker_timer < 0;
         Cloak_flicker_timer += step_time) {
        Cloak_flicker_value += Cloak_flicker_step;
        if (Cloak_flicker_value == 0 || Cloak_flicker_value == CLOAK_FLICKER_RANGE)
            Cloak_flicker_step = -Cloak_flicker_step;
    }
    return CLOAKED_FADE_LEVEL - Cloak_flicker_value;
}

// The model dims to black, and then its silhouette thins to a shadow. Decloaking runs backwards.
void object_draw_cloaked_polymodel(const object& obj, const model_shine& shine, fix start,
                                   fix end) {
    // A player's cloak dims for 1 second, thins for another, and flickers until 2 seconds are
    // left, when the same two stages run in reverse. A robot takes half as long for each stage.
    const fix fade_time = obj.type == OBJ_ROBOT ? 1.0_fix : 2.0_fix;
    const fix half = fade_time / 2;
    const auto share = [half](fix time) {
        // Scaled, the share runs from 0 to 1 within each stage. Unscaled it is the plain seconds,
        // so a robot's half second goes up to 0.5, which is fade level 14 instead of 28.
        return CLOAK_FADES_ARE_SCALED ? fix_div(time, half) : time;
    };
    const auto thinned = [&](fix time) { return fix_to_int(share(time) * CLOAKED_FADE_LEVEL); };

    const fix elapsed = Game_clock - start;
    const fix left = end - Game_clock;
    // The order of these tests matters: the start of the cloak is checked before its end, and each
    // test relies on the ones above it having failed.
    if (elapsed < half)
        draw_model(obj, shine.dimmed(share(half - elapsed)));
    else if (elapsed < fade_time)
        draw_silhouette(obj, shine, thinned(elapsed - half));
    else if (left > fade_time)
        draw_silhouette(obj, shine, flickering_fade_level(fade_time / 12));
    else if (left > half)
        draw_silhouette(obj, shine, thinned(left - half));
    else
        draw_model(obj, shine.dimmed(share(half - left)));
}

void draw_cloaked_robot(const object& robot, const model_shine& shine) {
    constexpr fix LONG_AGO = 10.0_fix;
    if (Robot_info[robot.id].boss_flag)
        object_draw_cloaked_polymodel(robot, shine, Boss_cloak_start_time, Boss_cloak_end_time);
    else
        object_draw_cloaked_polymodel(robot, shine, Game_clock - LONG_AGO, Game_clock + LONG_AGO);
}

void draw_uncloaked(const object& obj, const model_shine& shine) {
    draw_model(obj, shine);

    if (obj.type != OBJ_WEAPON)
        return;
    // -1 stands for no inner model. It is drawn after the outer one, and left out at a distance.
    const int inner_model = Weapon_info[obj.id].model_num_inner;
    if (inner_model != -1 &&
        vm_vec_dist_quick(Viewer_object->pos, obj.pos) < Model_simplify_scale * 2.0_fix)
        draw_model(obj, inner_model, shine, team_textures(obj));
}

}  // namespace

fix engine_glow(const object& obj) {
    constexpr fix IDLE_GLOW = 0.2_fix;
    constexpr fix FULL_SPEED = 50.0_fix;
    if (obj.movement_type != MT_PHYSICS)
        return IDLE_GLOW;
    const phys_info& physics = obj.mtype.phys_info;
    if (obj.type == OBJ_PLAYER && obj.id == Player_num && (physics.flags & PF_USES_THRUST)) {
        const fix thrust = vm_vec_mag_quick(physics.thrust);
        // Full thrust adds four fifths to the idle 0.2 and so gives 1.0. The local player's glow
        // follows the thrust; for other objects it follows the speed.
        return IDLE_GLOW + fix_muldiv_guarded(thrust, F1_0, Player_ship.max_thrust) * 4 / 5;
    }
    return IDLE_GLOW + fix_div(vm_vec_mag_quick(physics.velocity), FULL_SPEED) *
                           ENGINE_GLOW_FIFTHS_AT_SPEED / 5;
}

void object_draw_polymodel(const object& obj) {
    const model_shine shine = object_shine(obj);
    // Holds for every path below and is put back when the function returns.
    const ScopedValue mapping(Tmap_interpolation, TMAP_LINEAR);

    const int texture = obj.rtype.pobj_info.tmap_override;
    // A texture override wins over a cloak. A number outside the table counts as no override.
    if (texture >= 0 && texture < NumTextures) {
        draw_in_one_texture(obj, shine, texture);
    } else if (obj.type == OBJ_PLAYER && Players[obj.id].has(PLAYER_FLAGS_CLOAKED)) {
        const fix start = Players[obj.id].cloak_start;
        object_draw_cloaked_polymodel(obj, shine, start, start + CLOAK_DURATION);
    } else if (obj.type == OBJ_ROBOT && obj.ctype.ai_info.IS_CLOAKED) {
        draw_cloaked_robot(obj, shine);
    } else {
        draw_uncloaked(obj, shine);
    }
}
