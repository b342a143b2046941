#include "weapons/targets.h"

#include "flow/game.h"
#include "flow/player.h"
#include "multi/multi.h"
#include "weapons/laser.h"
#include "weapons/weapons_rules.h"
#include "world/fvi.h"
#include "world/random_vector.h"

namespace {

constexpr fix CHILD_SCATTER = 0.25_fix;

// Another's mines draw a homing weapon off.
bool is_decoy(const object& obj, const laser_info& shot) {
    return HOMING_SEEKS_MINES && obj.type == OBJ_WEAPON && weapon_is_ship_mine(obj.id) && obj.ctype.laser_info.parent_signature != shot.parent_signature;
}

bool is_fair_game(const object& obj, const laser_info& shot) {
    if (object_number(obj) == shot.parent_num || object_is_cloaked(obj))
        return false;
    if (obj.type == OBJ_PLAYER)
        return !is_shooters_teammate(obj, shot);
    return obj.type != OBJ_ROBOT || !homing_ignores_robot(obj, shot);
}

}  // namespace

bool object_is_cloaked(const object& obj) {
    if (obj.type == OBJ_PLAYER)
        return Players[obj.id].has(PLAYER_FLAGS_CLOAKED);
    return obj.type == OBJ_ROBOT && obj.ctype.ai_info.IS_CLOAKED;
}

bool is_shooters_teammate(const object& ship, const laser_info& shot) {
    if (!game_is(GM_TEAM) || shot.parent_type != OBJ_PLAYER || shot.parent_num < 0)
        return false;
    const int shooter = Objects[shot.parent_num].id;
    return shooter < MAX_PLAYERS && multi_player_team(shooter) == multi_player_team(ship.id);
}

int homing_find_target_full(const vm_vector& pos, const object& weapon, object_type type1, object_type type2) {
    const laser_info& shot = weapon.ctype.laser_info;
    const homing_cone cone = homing_cone_of(weapon);
    int best = -1;
    fix best_dot = cone.min_dot;
    for (const object& obj : object_slots()) {
        const bool wanted = obj.type != OBJ_NONE && (obj.type == type1 || obj.type == type2);
        const bool decoy = is_decoy(obj, shot);
        if (!(wanted || decoy) || !is_fair_game(obj, shot) || vm_vec_dist_quick(obj.pos, pos) >= cone.range)
            continue;

        fix dot = vm_vec_dot(vm_vec_direction_quick(obj.pos, pos).unit, weapon.orient.fvec);
        if (decoy)
            dot = dot * 9 >> 3;
        if (dot > best_dot && object_has_line_of_sight(weapon, obj, FVI_PASS_TRANSPARENT)) {
            best = object_number(obj);
            best_dot = dot;
        }
    }
    return best;
}

void smart_child_create(object& source, int target, int child_type, bool make_sound) {
    vm_vector direction = vec_random_unit();
    if (target >= 0) {
        const vm_vector to_target = vm_vec_direction_quick(Objects[target].pos, source.pos).unit;
        direction = vm_vec_copy_normalize_quick(vm_vec_scale_add(to_target, direction, CHILD_SCATTER));
    }
    const int objnum = Laser_create_new(direction, source.pos, source.segnum, object_number(source), child_type, make_sound);
    if (objnum >= 0)
        Objects[objnum].ctype.laser_info.track_goal = static_cast<int16_t>(target);
}
