#include "weapons/homing.h"

#include <algorithm>
#include <array>

#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "render/render.h"
#include "weapons/laser.h"
#include "weapons/launch.h"
#include "weapons/omega.h"
#include "weapons/scatter.h"
#include "weapons/targets.h"
#include "weapons/weapons_rules.h"
#include "world/fvi.h"
#include "world/glass.h"

namespace {

constexpr fix OMEGA_CONE_DOT = 0.9375_fix;
constexpr fix TRACKING_DOUBT_DOT = 0.9_fix;
constexpr fix SMART_CHILD_RANGE = 150.0_fix;
constexpr int MAX_SMART_TARGETS = 30;
constexpr int SMART_CHILD_SEED = 0x2081;  // every machine of a netgame draws the same directions

bool sees(const object& weapon, const object& target) {
    return object_has_line_of_sight(weapon, target, FVI_PASS_TRANSPARENT);
}

bool is_hidden_from(const object& obj, const laser_info& shot) {
    return object_is_cloaked(obj) || (obj.type == OBJ_ROBOT && homing_ignores_robot(obj, shot));
}

// The quick length is up to a tenth too great, so a near miss of the limit is measured again.
fix dot_ahead(const object& weapon, const vm_vector& offset, fix doubt_above, fix doubt_below) {
    const fix dot = vm_vec_dot(vm_vec_copy_normalize_quick(offset), weapon.orient.fvec);
    if (dot > doubt_above && dot < doubt_below)
        return vm_vec_dot(vm_vec_copy_normalize(offset), weapon.orient.fvec);
    return dot;
}

object_type robots_if(bool wanted) {
    return wanted ? OBJ_ROBOT : OBJ_NONE;
}

int homing_find_target_by_mode(const object& weapon, const vm_vector& pos) {
    if (!game_is(GM_MULTI))
        return homing_find_target_full(pos, weapon, OBJ_ROBOT, OBJ_NONE);
    if (weapon.ctype.laser_info.parent_type != OBJ_PLAYER)
        return homing_find_target_full(pos, weapon, OBJ_PLAYER, robots_if(Robots_fight_robots));
    return homing_find_target_full(pos, weapon, game_is(GM_MULTI_COOP) ? OBJ_NONE : OBJ_PLAYER, OBJ_ROBOT);
}

const rendered_window_info* fresh_forward_view() {
    const auto view = std::ranges::find_if(Rendered_windows, [](const rendered_window_info& window) {
        return window.frame >= Frame_counter - 1 && window.viewer == ConsoleObject && !window.rear_view;
    });
    return view == Rendered_windows.end() ? nullptr : &*view;
}

int find_target_in_view(const rendered_window_info& view, const vm_vector& pos, const object& weapon) {
    const homing_cone cone = homing_cone_of(weapon);
    int best = -1;
    fix best_dot = cone.min_dot;
    for (int i = view.num_objects - 1; i >= 0; --i) {
        const int objnum = view.rendered_objects[i];
        const object& obj = Objects[objnum];
        if (!object_exists(objnum) || objnum == local_player().objnum || is_hidden_from(obj, weapon.ctype.laser_info) || vm_vec_dist_quick(obj.pos, pos) >= cone.range)
            continue;
        const fix dot = dot_ahead(weapon, obj.pos - pos, 2 * cone.min_dot - F1_0, cone.min_dot + 1);
        if (dot > best_dot && sees(weapon, obj)) {
            best = objnum;
            best_dot = dot;
        }
    }
    return best;
}

// A weapon that had a target looks only for another of that kind.
int search_again(int tracked, const object& weapon) {
    const auto search = [&](object_type type1, object_type type2) { return homing_find_target_full(weapon.pos, weapon, type1, type2); };
    if (weapon.ctype.laser_info.parent_type != OBJ_PLAYER)
        return search(tracked < 0 ? OBJ_PLAYER : Objects[tracked].type, robots_if(Robots_fight_robots));

    if (tracked >= 0) {
        const object_type kind = Objects[tracked].type;
        return kind == OBJ_PLAYER || kind == OBJ_ROBOT ? search(kind, OBJ_NONE) : -1;
    }
    if (game_is(GM_MULTI_COOP))
        return search(OBJ_ROBOT, OBJ_NONE);
    return search(OBJ_PLAYER, robots_if(!game_is(GM_MULTI) || game_is(GM_MULTI_ROBOTS)));
}

// A peer's cloak does not shake off what has locked on to him.
bool can_keep_tracking(int tracked, const object& weapon) {
    if (!object_exists(tracked) || game_is(GM_MULTI_COOP))
        return false;
    const object& obj = Objects[tracked];
    return (obj.type == OBJ_PLAYER && tracked != local_player().objnum) || !is_hidden_from(obj, weapon.ctype.laser_info);
}

bool is_child_target(const object& obj, const laser_info& owner) {
    if (object_number(obj) == owner.parent_num || is_hidden_from(obj, owner))
        return false;
    if (obj.type == OBJ_PLAYER)
        return !(owner.parent_type == OBJ_PLAYER && game_is(GM_MULTI_COOP)) && !is_shooters_teammate(obj, owner);
    return obj.type == OBJ_ROBOT && owner.parent_type != OBJ_ROBOT;
}

void release_children(object& source, const laser_info& owner, int child_type, int count) {
    if (game_is(GM_MULTI))
        rand_seed(SMART_CHILD_SEED);

    std::array<int, MAX_SMART_TARGETS> targets;
    int num_targets = 0;
    for (const object& obj : object_slots()) {
        if (num_targets < MAX_SMART_TARGETS && is_child_target(obj, owner) && vm_vec_dist_quick(obj.pos, source.pos) < SMART_CHILD_RANGE && sees(source, obj))
            targets[num_targets++] = object_number(obj);
    }
    for (int child = 0; child < count; ++child)
        smart_child_create(source, num_targets > 0 ? targets[rand_below(num_targets)] : -1, child_type, child == 0);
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
        return homing_find_target_by_mode(weapon, pos);
    if (weapon.ctype.laser_info.parent_num != local_player().objnum)
        return local_player().has(PLAYER_FLAGS_CLOAKED) ? -1 : local_player().objnum;
    const rendered_window_info* view = fresh_forward_view();
    return view ? find_target_in_view(*view, pos, weapon) : homing_find_target_by_mode(weapon, pos);
}

homing_fix homing_track_target(int tracked, const object& weapon) {
    const int turn = object_number(weapon) ^ Frame_counter;
    fix dot = F1_0;
    if (can_keep_tracking(tracked, weapon)) {
        dot = dot_ahead(weapon, Objects[tracked].pos - weapon.pos, TRACKING_DOUBT_DOT, Homing_min_dot);
        if (turn % 8 != 0 && dot >= Homing_min_dot && sees(weapon, Objects[tracked]))
            return {tracked, dot};
    }
    return {turn % 4 == 0 ? search_again(tracked, weapon) : -1, dot};
}

void Laser_release_children(object& source, int count) {
    if (source.type == OBJ_ROBOT) {
        laser_info owner{};
        owner.parent_type = OBJ_ROBOT;
        owner.parent_num = static_cast<int16_t>(object_number(source));
        release_children(source, owner, WEAPON_ROBOT_SMART_CHILD, count);
    } else if (source.type == OBJ_WEAPON) {
        const weapon_info& info = Weapon_info[source.id];
        if (source.id == WEAPON_EARTHSHAKER)
            explosion_break_glass(source, info.strength[Difficulty_level]);
        if (info.children >= 0)
            release_children(source, source.ctype.laser_info, info.children, count);
    }
}
