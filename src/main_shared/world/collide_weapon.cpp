/*
 * Works out hits by weapons on ships, robots, other weapons, debris, the reactor and clutter. Some
 * functions settle a whole meeting of two objects, while others are single steps for the handlers
 * that each game writes itself. A handler shows the hit, deals damage directly or through a blast,
 * and in most cases leaves the weapon's own fate to weapon_spent_on_hit. The weapon's laser_info
 * links the steps: its parent fields decide who is credited and whom the hit concerns, and
 * last_hit_object keeps a persistent weapon from striking one target again and again.
 */
#include "world/collide_weapon.h"

#include <algorithm>

#include "data/ids.h"
#include "flow/clock.h"
#include "hud/score.h"
#include "multi/multi_robots.h"
#include "robots/ai.h"
#include "weapons/explosion.h"
#include "world/collide.h"
#include "world/contact.h"
#include "world/damage.h"
#include "world/reactor.h"
#include "world/world_rules.h"

namespace {

constexpr fix INSTANT_DETONATION_RANGE = 5.0_fix;

}  // namespace

// Records the target as it answers, so it can be asked only once per contact: a second call for
// the same target returns false. Only the latest target is remembered, so a persistent weapon that
// meets A, then B, then A again strikes A twice.
bool weapon_strikes_anew(object& weapon, const object& target) {
    if (!(weapon.mtype.phys_info.flags & PF_PERSISTENT))
        return true;
    int16_t& last_hit = weapon.ctype.laser_info.last_hit_object;
    if (last_hit == object_number(target))
        return false;
    last_hit = static_cast<int16_t>(object_number(target));
    return true;
}

void ship_hit_explosion(const object& ship, const vm_vector& point) {
    explosion_create(ship.segnum, point, 5.0_fix, VCLIP_PLAYER_HIT);
}

// A weapon with a blast does its damage through the blast alone.
void weapon_strikes_ship(object& ship, object& weapon, const vm_vector& point, fix damage) {
    if (!weapon_strikes_anew(weapon, ship))
        return;
    if (object_is_local_ship(ship)) {
        const bool invulnerable = local_player().has(PLAYER_FLAGS_INVULNERABLE);
        play_and_send_sound_at(invulnerable ? SOUND_SHOT_BLOCKED : SOUND_PLAYER_HIT, ship.segnum,
                               point);
    }
    ship_hit_explosion(ship, point);
    if (weapon_has_blast(weapon))
        weapon_area_explosion(weapon, point);
    weapon_spent_on_hit(weapon, ship);
    objects_bump(ship, weapon, false);
    // player_take_damage ignores ships other than the local one, so this may run for any ship,
    // while the explosion above shows for all of them.
    if (!weapon_has_blast(weapon) && !(weapon.flags & OF_NO_DAMAGE))
        player_take_damage(ship, weapon_parent(weapon), damage);
}

void robot_notice_shot(object& robot, const object& weapon) {
    // Only the local ship's shots stir the AI here. For another player's shot, that player's id
    // goes into the offer to release the robot.
    if (fired_by_local_ship(weapon)) {
        ai_add_awareness_event(weapon, AIE_PLAYER_HIT);
        ai_react_to_attack(robot, AIE_PLAYER_HIT);
    } else if (const object* parent = weapon_parent(weapon);
               parent && is_weapon_of(weapon, OBJ_PLAYER)) {
        multi_robot_offer_release(robot, parent->id);
    }
}

object* robot_hit_explosion(const object& robot, int segnum, const vm_vector& point) {
    const int clip = Robot_info[robot.id].exp1_vclip_num;
    // Three eighths of the robot's size: 8.0 gives 4.0, then 3.0.
    return clip < 0 ? nullptr : explosion_create(segnum, point, robot.size / 2 * 3 / 4, clip);
}

bool weapon_wounds_robot(object& robot, object& weapon, fix damage) {
    const laser_info& shot = weapon.ctype.laser_info;
    // Only a robot that survives is pushed.
    if (!robot_take_damage(robot, damage, shot.parent_num)) {
        objects_bump(robot, weapon, false);
        return false;
    }
    // Credit goes by signature, so a robot killed by anyone else's shot also gives false, and no
    // score.
    if (shot.parent_signature != ConsoleObject->signature)
        return false;
    add_score_points(Robot_info[robot.id].score_value);
    return true;
}

// Shots of one type from one parent pass through each other, so a volley does not destroy itself.
// Otherwise it is enough that one of the two is destroyable.
bool weapons_can_clash(const object& a, const object& b) {
    const bool siblings =
        a.id == b.id && a.ctype.laser_info.parent_num == b.ctype.laser_info.parent_num;
    return !siblings && (Weapon_info[a.id].destroyable || Weapon_info[b.id].destroyable);
}

bool weapon_detonate_check(object& weapon, const object& other, const vm_vector& point) {
    if (!weapon_has_blast(weapon))
        return false;
    const fix distance = vm_vec_dist_quick(weapon.pos, other.pos);
    if (distance >= INSTANT_DETONATION_RANGE) {
        // Beyond the range the weapon gets a short fuse instead of exploding now: a distance of
        // 32.0 leaves it 0.5 to live, and from 64.0 on it gets 1.0.
        weapon.lifeleft = std::min(distance / 64, 1.0_fix);
        return true;
    }
    weapon_spent_on_hit(weapon, other);
    // The blast waits for weapon_spent_on_hit to have flagged the weapon dead. The result is true
    // either way, so true does not prove that it went off.
    if (weapon.flags & OF_DEAD) {
        weapon_area_explosion(weapon, point);
        play_sound_at(Weapon_info[weapon.id].robot_hit_sound, weapon.segnum, point);
    }
    return true;
}

void collide_weapon_debris(object& weapon, object& debris, const vm_vector& point) {
    // A dying ship's mines must not go off on its own wreckage.
    if (is_player_mine(weapon) &&
        Game_clock < weapon.ctype.laser_info.creation_time + MINE_IGNORES_DEBRIS_TIME)
        return;
    if (!is_weapon_of(weapon, OBJ_PLAYER) || (debris.flags & OF_BLOWING_UP))
        return;
    play_sound_at(SOUND_ROBOT_HIT, weapon.segnum, point);
    object_explode(debris, 0);
    if (weapon_has_blast(weapon))
        weapon_area_explosion(weapon, point);
    // Set directly, without weapon_spent_on_hit, so a persistent weapon ends here as well.
    weapon.flags |= OF_DEAD;
}

void collide_weapon_reactor(object& weapon, object& core, const vm_vector& point) {
    if constexpr (SHOTS_CAN_BE_INERT)
        if (weapon_is_inert(weapon))
            return;
    const bool by_player = is_weapon_of(weapon, OBJ_PLAYER);
    // Set before any damage is worked out, so it holds even when reactor_take_damage turns the hit
    // away because the reactor is still protected.
    if (by_player && fired_by_local_ship(weapon))
        Reactor_been_hit = true;
    if (by_player && weapon_has_blast(weapon))
        weapon_area_explosion(weapon, point);
    else
        explosion_create(core.segnum, point, reactor_hit_explosion_size(core.size),
                         VCLIP_SMALL_EXPLOSION);
    // Shots that are not a player's only show the small explosion and do no damage.
    if (by_player) {
        play_sound_at(SOUND_REACTOR_HIT, core.segnum, point);
        reactor_take_damage(core, weapon_damage(weapon), weapon.ctype.laser_info.parent_num);
    }
    weapon_spent_on_hit(weapon, core);
}

void collide_weapon_clutter(object& weapon, object& clutter, const vm_vector& point) {
    // Takes the weapon's plain shields, without the multiplier that weapon_damage applies. Once
    // below zero they are not lowered further.
    if (clutter.shields >= 0)
        clutter.shields -= weapon.shields;
    play_sound_at(SOUND_REACTOR_HIT, weapon.segnum, point);
    explosion_create(clutter.segnum, point, clutter.size / 3 * 3 / 4, VCLIP_SMALL_EXPLOSION);
    // Clutter that is already blowing up is not set off a second time by later hits.
    if (clutter.shields < 0 && !is_wrecked(clutter))
        object_explode(clutter, STANDARD_EXPLOSION_DELAY);
    weapon_spent_on_hit(weapon, clutter);
}
