/*
 * Chooses what a homing weapon steers for, decides frame by frame whether it keeps that target,
 * and releases the children of a bursting weapon. Outside multiplayer, the local player's shots
 * search the objects that his latest forward view drew; without such a view, and in multiplayer,
 * homing_find_target_by_mode does the search. Candidates are compared by the dot product of the
 * weapon's nose and their direction, where F1_0 is dead ahead. Homing_min_dot must be up to date
 * before homing_track_target is called.
 */
#include "weapons/homing.h"

#include <algorithm>

#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "render/render.h"
#include "weapons/laser.h"
#include "weapons/launch.h"
#include "weapons/omega.h"
#include "weapons/targets.h"
#include "weapons/weapons_rules.h"
#include "world/glass.h"

namespace {

constexpr fix OMEGA_CONE_DOT = 0.9375_fix;
constexpr fix TRACKING_DOUBT_DOT = 0.9_fix;

// The quick length is up to a tenth too great, so a near miss of the limit is measured again.
fix dot_ahead(const object& weapon, const vm_vector& offset, fix doubt_above, fix doubt_below) {
    const fix dot = vm_vec_dot(vm_vec_copy_normalize_quick(offset), weapon.orient.fvec);
    if (dot > doubt_above && dot < doubt_below)
        return vm_vec_dot(vm_vec_copy_normalize(offset), weapon.orient.fvec);
    return dot;
}

const rendered_window_info* fresh_forward_view() {
    const auto view =
        std::ranges::find_if(Rendered_windows, [](const rendered_window_info& window) {
            // A view from this frame or the one before counts as fresh. An older one would list
            // objects that may have moved or gone since.
            return window.frame >= Frame_counter - 1 && window.viewer == ConsoleObject &&
                   !window.rear_view;
        });
    return view == Rendered_windows.end() ? nullptr : &*view;
}

int find_target_in_view(const rendered_window_info& view, const vm_vector& pos,
                        const object& weapon) {
    const homing_cone cone = homing_cone_of(weapon);
    int best = -1;
    // Starting at the limit of the cone means that a target outside it cannot win. The comparison
    // is strict and the list is read from its end, so of two equal targets the later in the list
    // is kept.
    fix best_dot = cone.min_dot;
    for (int i = view.num_objects - 1; i >= 0; --i) {
        const int objnum = view.rendered_objects[i];
        const object& obj = Objects[objnum];
        if (!object_exists(objnum) || objnum == local_player().objnum ||
            homing_overlooks(obj, weapon.ctype.laser_info) ||
            vm_vec_dist_quick(obj.pos, pos) >= cone.range)
            continue;
        // The doubtful band reaches up to the limit itself. For the omega's 0.9375 it starts above
        // 2 * 0.9375 - 1 = 0.875.
        const fix dot = dot_ahead(weapon, obj.pos - pos, 2 * cone.min_dot - F1_0, cone.min_dot + 1);
        // The sight test comes last, so it is made only for a candidate that would beat the best
        // so far.
        if (dot > best_dot && weapon_sees(weapon, obj)) {
            best = objnum;
            best_dot = dot;
        }
    }
    return best;
}

}  // namespace

homing_cone homing_cone_of(const object& weapon) {
    if (weapon.id == WEAPON_OMEGA)
        return {OMEGA_CONE_DOT, OMEGA_RANGE};
    return {HOMING_CONE_DOT, HOMING_RANGE};
}

bool homing_ignores_robot(const object& robot, const laser_info& shot) {
    return Robot_info[robot.id].companion && shot.parent_type == OBJ_PLAYER;
}

int homing_find_target(const vm_vector& pos, const object& weapon) {
    if (game_is(GM_MULTI))
        return homing_find_target_by_mode(pos, weapon, Robots_fight_robots);
    // Shots of anything but the local ship aim at that ship alone, and find nothing while it is
    // cloaked.
    if (weapon.ctype.laser_info.parent_num != local_player().objnum)
        return local_player().has(PLAYER_FLAGS_CLOAKED) ? -1 : local_player().objnum;
    const rendered_window_info* view = fresh_forward_view();
    return view ? find_target_in_view(*view, pos, weapon)
                : homing_find_target_by_mode(pos, weapon, Robots_fight_robots);
}

homing_fix homing_track_target(int tracked, const object& weapon) {
    // Mixing in the object number spreads the searches of many weapons over different frames. A
    // good target is given up for a new search one frame in eight: weapon 5 does so in frames 5
    // and 13, where the result is 0 and 8. A weapon that has lost its target searches one frame in
    // four and has none in between.
    const int turn = object_number(weapon) ^ Frame_counter;
    fix dot = F1_0;
    if (homing_can_keep_tracking(tracked, weapon)) {
        // The quick measure is repeated exactly only between 0.9 and Homing_min_dot; with a limit
        // of 0.9 or less that band is empty.
        dot = dot_ahead(weapon, Objects[tracked].pos - weapon.pos, TRACKING_DOUBT_DOT,
                        Homing_min_dot);
        if (turn % 8 != 0 && dot >= Homing_min_dot && weapon_sees(weapon, Objects[tracked]))
            return {tracked, dot};
    }
    return {turn % 4 == 0 ? homing_search_again(tracked, weapon, Robots_fight_robots) : -1, dot};
}

void Laser_release_children(object& source, int count) {
    if (source.type == OBJ_ROBOT) {
        // A robot carries no laser_info of its own, so one is made up that names it as the
        // shooter. A bursting weapon passes on its own instead, and its children count as its
        // shooter's.
        laser_info owner{};
        owner.parent_type = OBJ_ROBOT;
        owner.parent_num = static_cast<int16_t>(object_number(source));
        smart_children_release(source, owner, WEAPON_ROBOT_SMART_CHILD, count);
    } else if (source.type == OBJ_WEAPON) {
        const weapon_info& info = Weapon_info[source.id];
        if (source.id == WEAPON_EARTHSHAKER)
            explosion_break_glass(source, info.strength[Difficulty_level]);
        // A negative number means that this weapon has no children.
        if (info.children >= 0)
            smart_children_release(source, source.ctype.laser_info, info.children, count);
    }
}
