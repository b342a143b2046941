/*
 * Works out the light and glow that an object is drawn with, picks the moment of a weapon's
 * animation to show, and lets robots react to being looked at. object_shine joins the light and
 * the two glows into one value for the model. robots_notice_viewer reads the list of objects in
 * Rendered_windows, so it does nothing unless that window was filled in the current frame. It
 * leaves its mark in the robots' awareness and in Robots_target_missile.
 */
#include "render/object_draw.h"

#include <span>

#include "data/ids.h"
#include "data/tables.h"
#include "demo/demo.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "misc/rand.h"
#include "multi/netgame.h"
#include "render/lighting.h"
#include "render/model_draw.h"
#include "render/model_objects.h"
#include "render/render.h"
#include "robots/ai.h"

namespace {

constexpr fix HEADLIGHT_DARK = -1;  // a glow value, beside GLOW_WHITE and GLOW_HIDDEN

fix model_light(const object& obj) {
    // Asked for even when the next rule replaces it, since the call also moves the object's
    // smoothed light on.
    fix light = object_light_value(obj);
    if (game_is(GM_MULTI) && Netgame.allows(ALLOW_BRIGHT_SHIPS))
        light = F1_0;
    if (obj.type == OBJ_ROBOT)
        return light + Robot_info[obj.id].glow * (F1_0 / 16);
    if (obj.type == OBJ_MARKER || (obj.type == OBJ_WEAPON && obj.id == WEAPON_FLARE))
        return light + 2.0_fix;
    return light;
}

fix headlight_glow(const object& obj) {
    if (obj.type != OBJ_PLAYER || !Players[obj.id].has(PLAYER_FLAGS_HEADLIGHT) || Endlevel_sequence)
        return GLOW_HIDDEN;
    return Players[obj.id].has(PLAYER_FLAGS_HEADLIGHT_ON) ? GLOW_WHITE : HEADLIGHT_DARK;
}

bool is_sniper_about_to_fire(const object& obj) {
    return obj.type == OBJ_ROBOT && obj.ctype.ai_info.behaviour == AIB_SNIPER &&
           !obj.ctype.ai_info.IS_CLOAKED && obj.rtype.pobj_info.tmap_override < 0 &&
           ai_local(obj).fire_timer < 0.125_fix;
}

void wake_robot(object& robot) {
    ai_local_state& mind = ai_local(robot);
    if (mind.player_awareness_type != AIE_NONE)
        return;
    // The flag sends the robot after Robots_target_missile instead of the player.
    robot.ctype.ai_info.MISC_FLAGS |= AI_CHASES_MISSILE;
    mind.player_awareness_type = AIE_PLAYER_HIT;
    mind.awareness_timer = 3.0_fix;
    mind.prev_visibility = VIS_IN_VIEW;
}

}  // namespace

model_shine object_shine(const object& obj) {
    const fix light = model_light(obj);
    // A sniper's shot announces itself: a light of 0.5 becomes 2.0 while its fire timer is under
    // an eighth of a second.
    return {is_sniper_about_to_fire(obj) ? 2 * light + F1_0 : light,
            {engine_glow(obj), headlight_glow(obj)}};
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
    // Bomb 5 runs at 21/16 speed, and backwards because its two lowest bits differ.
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
        // Each robot is tried on one frame in four.
        const bool its_turn = ((objnum ^ Frame_counter) & 3) == 0;
        if (its_turn && obj.type == OBJ_ROBOT &&
            vm_vec_dist_quick(viewer.pos, obj.pos) < NOTICE_DISTANCE)
            wake_robot(obj);
    }
}
