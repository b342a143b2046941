/*
 * Picks what homing weapons and the children of bursting weapons fly at. A search walks all object
 * slots, drops what the shot must not hunt, and keeps the visible object nearest the weapon's
 * nose. The callers differ mainly in the object types they ask for, by game mode and by who fired.
 * The result is an object number or -1, and for a child it is stored in track_goal. Since slots
 * are reused, a stored number has to be checked again before it is relied on.
 */
#include "weapons/targets.h"

#include <array>

#include "flow/game.h"
#include "flow/player.h"
#include "multi/multi.h"
#include "weapons/laser.h"
#include "weapons/scatter.h"
#include "weapons/weapons_rules.h"
#include "world/fvi.h"
#include "world/random_vector.h"

namespace {

constexpr fix CHILD_SCATTER = 0.25_fix;
constexpr fix SMART_CHILD_RANGE = 150.0_fix;
// The size of the target array; further targets are left out.
constexpr int MAX_SMART_TARGETS = 30;
constexpr int SMART_CHILD_SEED = 0x2081;  // every machine of a netgame draws the same directions

// Another's mines draw a homing weapon off.
bool is_decoy(const object& obj, const laser_info& shot) {
    return HOMING_SEEKS_MINES && obj.type == OBJ_WEAPON && weapon_is_ship_mine(obj.id) &&
           obj.ctype.laser_info.parent_signature != shot.parent_signature;
}

// The limits for any search of a homing weapon: not the shooter, nothing cloaked, no teammate, no
// robot the shot ignores. Decoys pass through the last line.
bool is_fair_game(const object& obj, const laser_info& shot) {
    if (object_number(obj) == shot.parent_num || object_is_cloaked(obj))
        return false;
    if (obj.type == OBJ_PLAYER)
        return !is_shooters_teammate(obj, shot);
    return obj.type != OBJ_ROBOT || !homing_ignores_robot(obj, shot);
}

bool is_child_target(const object& obj, const laser_info& owner) {
    // The exception lets only cloaked ships back in; an overlooked robot stays out.
    if (object_number(obj) == owner.parent_num ||
        (homing_overlooks(obj, owner) &&
         !(SMART_CHILDREN_SEE_CLOAKED_SHIPS && obj.type == OBJ_PLAYER)))
        return false;
    if (obj.type == OBJ_PLAYER)
        return !(owner.parent_type == OBJ_PLAYER && game_is(GM_MULTI_COOP)) &&
               !is_shooters_teammate(obj, owner);
    // Children of a robot's weapon go for ships alone.
    return obj.type == OBJ_ROBOT && owner.parent_type != OBJ_ROBOT;
}

bool is_chased_kind(int objnum, const laser_info& shot) {
    // Must come first, before the slot's contents are read.
    if (!object_exists(objnum))
        return false;
    const object& obj = Objects[objnum];
    return obj.type == OBJ_PLAYER || obj.type == OBJ_ROBOT || is_decoy(obj, shot);
}

object_type robots_if(bool wanted) {
    return wanted ? OBJ_ROBOT : OBJ_NONE;
}

}  // namespace

bool object_is_cloaked(const object& obj) {
    // A ship's id is its player number, and the cloak is kept with the player, not the object.
    if (obj.type == OBJ_PLAYER)
        return Players[obj.id].has(PLAYER_FLAGS_CLOAKED);
    return obj.type == OBJ_ROBOT && obj.ctype.ai_info.IS_CLOAKED;
}

bool is_shooters_teammate(const object& ship, const laser_info& shot) {
    if (!game_is(GM_TEAM) || shot.parent_type != OBJ_PLAYER || shot.parent_num < 0)
        return false;
    const int shooter = Objects[shot.parent_num].id;
    // The bound keeps an id that is no player number out of the team lookup.
    return shooter < MAX_PLAYERS && multi_player_team(shooter) == multi_player_team(ship.id);
}

int homing_find_target_full(const vm_vector& pos, const object& weapon, object_type type1,
                            object_type type2) {
    const laser_info& shot = weapon.ctype.laser_info;
    const homing_cone cone = homing_cone_of(weapon);
    int best = -1;
    // Starting at the edge of the cone means that an object outside it can never win, and -1
    // remains if nothing lies within.
    fix best_dot = cone.min_dot;
    for (const object& obj : object_slots()) {
        // Callers pass OBJ_NONE for a type they do not want, and without the first test it would
        // match every empty slot.
        const bool wanted = obj.type != OBJ_NONE && (obj.type == type1 || obj.type == type2);
        const bool decoy = is_decoy(obj, shot);
        if (!(wanted || decoy) || !is_fair_game(obj, shot) ||
            vm_vec_dist_quick(obj.pos, pos) >= cone.range)
            continue;

        // Both vectors have unit length, so this is near 1 for a target dead ahead and falls as it
        // lies further off the nose.
        fix dot = vm_vec_dot(vm_vec_direction_quick(obj.pos, pos).unit, weapon.orient.fvec);
        // A decoy counts an eighth more: at 0.80 it scores 0.90 and beats a ship at 0.88. It can
        // also be taken from slightly outside the cone.
        if (decoy)
            dot = dot * 9 >> 3;
        // The line of sight is traced only for an object that would take the lead.
        if (dot > best_dot && object_has_line_of_sight(weapon, obj, FVI_PASS_TRANSPARENT)) {
            best = object_number(obj);
            best_dot = dot;
        }
    }
    return best;
}

void smart_child_create(object& source, int target, int child_type, bool make_sound) {
    // Drawn even when there is a target, where it becomes the scatter. At a quarter of the unit
    // vector to the target, it turns the child by about 14 degrees at most.
    vm_vector direction = vec_random_unit();
    if (target >= 0) {
        const vm_vector to_target = vm_vec_direction_quick(Objects[target].pos, source.pos).unit;
        direction =
            vm_vec_copy_normalize_quick(vm_vec_scale_add(to_target, direction, CHILD_SCATTER));
    }
    const int objnum = Laser_create_new(direction, source.pos, source.segnum, object_number(source),
                                        child_type, make_sound);
    // Creation can fail with a negative number. A child without a target stores -1.
    if (objnum >= 0)
        Objects[objnum].ctype.laser_info.track_goal = static_cast<int16_t>(target);
}

bool weapon_sees(const object& weapon, const object& target) {
    return object_has_line_of_sight(weapon, target, FVI_PASS_TRANSPARENT);
}

bool homing_overlooks(const object& obj, const laser_info& shot) {
    return object_is_cloaked(obj) || (obj.type == OBJ_ROBOT && homing_ignores_robot(obj, shot));
}

void homing_forget_lost_target(object& weapon) {
    int16_t& tracked = weapon.ctype.laser_info.track_goal;
    if (tracked >= 0 && !is_chased_kind(tracked, weapon.ctype.laser_info))
        tracked = -1;
}

// A peer's cloak does not shake off what has locked on to him.
bool homing_can_keep_tracking(int tracked, const object& weapon) {
    // In co-op no lock is kept, whatever the target.
    if (!object_exists(tracked) || game_is(GM_MULTI_COOP))
        return false;
    const object& obj = Objects[tracked];
    // The local ship gets no such favour: once cloaked, it is overlooked like a robot.
    return (obj.type == OBJ_PLAYER && tracked != local_player().objnum) ||
           !homing_overlooks(obj, weapon.ctype.laser_info);
}

int homing_find_target_by_mode(const vm_vector& pos, const object& weapon,
                               bool robots_fight_robots) {
    if (!game_is(GM_MULTI))
        return homing_find_target_full(pos, weapon, OBJ_ROBOT, OBJ_NONE);
    if (weapon.ctype.laser_info.parent_type != OBJ_PLAYER)
        return homing_find_target_full(pos, weapon, OBJ_PLAYER, robots_if(robots_fight_robots));
    // In co-op the ships are left out by asking for OBJ_NONE in their place.
    return homing_find_target_full(pos, weapon, game_is(GM_MULTI_COOP) ? OBJ_NONE : OBJ_PLAYER,
                                   OBJ_ROBOT);
}

int homing_search_again(int tracked, const object& weapon, bool robots_fight_robots) {
    const auto search = [&](object_type type1, object_type type2) {
        return homing_find_target_full(weapon.pos, weapon, type1, type2);
    };
    // A mine that drew the weapon off says nothing of what it hunts, and a search for its kind
    // would find its owner's shots. Every search takes in the mines in view anyway.
    if (tracked >= 0 && is_decoy(Objects[tracked], weapon.ctype.laser_info))
        tracked = -1;
    if (weapon.ctype.laser_info.parent_type != OBJ_PLAYER)
        return search(tracked < 0 ? OBJ_PLAYER : Objects[tracked].type,
                      robots_if(robots_fight_robots));

    if (tracked >= 0) {
        const object_type kind = Objects[tracked].type;
        // Only ships and robots are hunted again; after anything else the search ends with -1.
        return kind == OBJ_PLAYER || kind == OBJ_ROBOT ? search(kind, OBJ_NONE) : -1;
    }
    if (game_is(GM_MULTI_COOP))
        return search(OBJ_ROBOT, OBJ_NONE);
    // is_fair_game refuses the shooter's own ship, so in a game without other players this comes
    // down to robots.
    return search(OBJ_PLAYER, robots_if(!game_is(GM_MULTI) || game_is(GM_MULTI_ROBOTS)));
}

void smart_children_release(object& source, const laser_info& owner, int child_type, int count) {
    // Must come before the first draw below. From here on the machines agree only if they draw
    // equally often and in the same order: a target if there are any, then a direction, for each
    // child.
    if (game_is(GM_MULTI))
        rand_seed(SMART_CHILD_SEED);

    std::array<int, MAX_SMART_TARGETS> targets;
    int num_targets = 0;
    for (const object& obj : object_slots()) {
        // The first 30 in slot order are taken, not the nearest. The count is tested first, which
        // guards the array and spares further sight traces.
        if (num_targets < MAX_SMART_TARGETS && is_child_target(obj, owner) &&
            vm_vec_dist_quick(obj.pos, source.pos) < SMART_CHILD_RANGE && weapon_sees(source, obj))
            targets[num_targets++] = object_number(obj);
    }
    // Targets are drawn with repetition, so several children may chase one. With 3 targets a draw
    // of 20000 gives 60000 >> 15 = 1. Only the first child makes a sound.
    for (int child = 0; child < count; ++child)
        smart_child_create(source, num_targets > 0 ? targets[rand_below(num_targets)] : -1,
                           child_type, child == 0);
}
