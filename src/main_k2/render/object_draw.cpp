#include "render/object_draw.h"

#include <algorithm>
#include <array>
#include <span>

#include "2d/draw.h"
#include "data/ids.h"
#include "data/tables.h"
#include "demo/demo.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "misc/rand.h"
#include "misc/scoped_value.h"
#include "multi/multi.h"
#include "multi/netgame.h"
#include "render/lighting.h"
#include "render/model_draw.h"
#include "render/render.h"
#include "robots/ai.h"
#include "robots/boss.h"
#include "texmap/texmap.h"

namespace {

constexpr fix HEADLIGHT_DARK = -1;  // a glow value, beside GLOW_WHITE and GLOW_HIDDEN

// Of the fade table: the faintest shadow that a cloaked object casts. Level 0 is black.
constexpr int CLOAKED_FADE_LEVEL = 28;
constexpr int CLOAK_FLICKER_RANGE = 4;

fix Cloak_flicker_timer;
int Cloak_flicker_value;
int Cloak_flicker_step = 1;

// What a model is drawn with, apart from its textures.
struct model_shine {
    fix light;
    std::array<fix, MAX_MODEL_GLOW_VALUES> glow;  // engine, headlight

    model_shine dimmed(fix scale) const {
        return {fix_mul(light, scale), {fix_mul(glow[0], scale), glow[1]}};
    }
};

fix model_light(const object& obj) {
    fix light = object_light_value(obj);
    if (game_is(GM_MULTI) && Netgame.allows(ALLOW_BRIGHT_SHIPS))
        light = F1_0;
    if (obj.type == OBJ_ROBOT)
        return light + Robot_info[obj.id].glow * (F1_0 / 16);
    if (obj.type == OBJ_MARKER || (obj.type == OBJ_WEAPON && obj.id == WEAPON_FLARE))
        return light + 2.0_fix;
    return light;
}

fix engine_glow(const object& obj) {
    constexpr fix IDLE_GLOW = 0.2_fix;
    constexpr fix FULL_SPEED = 50.0_fix;
    if (obj.movement_type != MT_PHYSICS)
        return IDLE_GLOW;
    const phys_info& physics = obj.mtype.phys_info;
    if (obj.type == OBJ_PLAYER && obj.id == Player_num && (physics.flags & PF_USES_THRUST)) {
        const fix thrust = vm_vec_mag_quick(physics.thrust);
        return IDLE_GLOW + fix_muldiv_guarded(thrust, F1_0, Player_ship.max_thrust) * 4 / 5;
    }
    return IDLE_GLOW + fix_div(vm_vec_mag_quick(physics.velocity), FULL_SPEED) * 3 / 5;
}

fix headlight_glow(const object& obj) {
    if (obj.type != OBJ_PLAYER || !Players[obj.id].has(PLAYER_FLAGS_HEADLIGHT) || Endlevel_sequence)
        return GLOW_HIDDEN;
    return Players[obj.id].has(PLAYER_FLAGS_HEADLIGHT_ON) ? GLOW_WHITE : HEADLIGHT_DARK;
}

// Empty for the model's own textures.
std::span<const uint16_t> team_textures(const object& obj) {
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
    textures.fill(Textures[texture]);
    draw_model(obj, obj.rtype.pobj_info.model_num, shine, textures);
}

// Every face darkens what lies behind it.
void draw_silhouette(const object& obj, const model_shine& shine, int fade_level) {
    const ScopedValue fading(gr_fill_fade_level, std::clamp(fade_level, 0, CLOAKED_FADE_LEVEL));
    gr_set_color(gr_closest_color(0, 0, 0));
    r3d_set_draw_hooks(tmap_draw_flat, nullptr, nullptr);
    draw_model(obj, shine);
    r3d_set_draw_hooks(nullptr, nullptr, nullptr);
}

int flickering_fade_level(fix step_time) {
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
    const fix fade_time = obj.type == OBJ_ROBOT ? 1.0_fix : 2.0_fix;
    const fix half = fade_time / 2;
    const auto thinned = [half](fix time) {
        return fix_to_int(fix_div(time, half) * CLOAKED_FADE_LEVEL);
    };

    const fix elapsed = Game_clock - start;
    const fix left = end - Game_clock;
    if (elapsed < half)
        draw_model(obj, shine.dimmed(fix_div(half - elapsed, half)));
    else if (elapsed < fade_time)
        draw_silhouette(obj, shine, thinned(elapsed - half));
    else if (left > fade_time)
        draw_silhouette(obj, shine, flickering_fade_level(fade_time / 12));
    else if (left > half)
        draw_silhouette(obj, shine, thinned(left - half));
    else
        draw_model(obj, shine.dimmed(fix_div(half - left, half)));
}

void draw_cloaked_robot(const object& robot, const model_shine& shine) {
    constexpr fix LONG_AGO = 10.0_fix;
    if (Robot_info[robot.id].boss_flag)
        object_draw_cloaked_polymodel(robot, shine, Boss_cloak_start_time, Boss_cloak_end_time);
    else
        object_draw_cloaked_polymodel(robot, shine, Game_clock - LONG_AGO, Game_clock + LONG_AGO);
}

bool is_sniper_about_to_fire(const object& obj) {
    return obj.type == OBJ_ROBOT && obj.ctype.ai_info.behaviour == AIB_SNIPER &&
           ai_local(obj).fire_timer < 0.125_fix;
}

void draw_uncloaked(const object& obj, model_shine shine) {
    if (is_sniper_about_to_fire(obj))
        shine.light = 2 * shine.light + F1_0;
    draw_model(obj, shine);

    if (obj.type != OBJ_WEAPON)
        return;
    const int inner_model = Weapon_info[obj.id].model_num_inner;
    if (inner_model != -1 &&
        vm_vec_dist_quick(Viewer_object->pos, obj.pos) < Model_simplify_scale * 2.0_fix)
        draw_model(obj, inner_model, shine, team_textures(obj));
}

void wake_robot(object& robot) {
    ai_local_state& mind = ai_local(robot);
    if (mind.player_awareness_type != AIE_NONE)
        return;
    robot.ctype.ai_info.MISC_FLAGS |= AI_CHASES_MISSILE;
    mind.player_awareness_type = AIE_PLAYER_HIT;
    mind.awareness_timer = 3.0_fix;
    mind.prev_visibility = VIS_IN_VIEW;
}

}  // namespace

void object_draw_polymodel(const object& obj) {
    const model_shine shine{model_light(obj), {engine_glow(obj), headlight_glow(obj)}};
    const ScopedValue mapping(Tmap_interpolation, TMAP_LINEAR);

    const int texture = obj.rtype.pobj_info.tmap_override;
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

fix weapon_vclip_time(const object& weapon, fix play_time) {
    fix time = weapon.lifeleft;
    if (time == IMMORTAL_LIFE)
        time = play_time;
    else if (time == FIXED_LIFE)
        time = rand_next();
    if (weapon.id != WEAPON_PROXIMITY)
        return vclip_wrap_time(time, play_time);

    // Bombs laid together spin at different speeds, and half of them the other way round.
    const int objnum = object_number(weapon);
    time = vclip_wrap_time(time + (objnum & 7) * time / 16, play_time);
    return (objnum ^ objnum >> 1) & 1 ? play_time - time : time;
}

void robots_notice_viewer(object& viewer, int window) {
    constexpr fix NOTICE_DISTANCE = 100.0_fix;
    const rendered_window_info& seen = Rendered_windows[window];
    // A demo's viewers are copies that have no object number.
    if (seen.frame != Frame_counter || demo_is_playing())
        return;
    Robots_target_missile = object_number(viewer);
    for (const int objnum : std::span(seen.rendered_objects).first(seen.num_objects)) {
        object& obj = Objects[objnum];
        const bool its_turn = ((objnum ^ Frame_counter) & 3) == 0;
        if (its_turn && obj.type == OBJ_ROBOT &&
            vm_vec_dist_quick(viewer.pos, obj.pos) < NOTICE_DISTANCE)
            wake_robot(obj);
    }
}
