/*
 * Settles what happens when a weapon meets another weapon, a ship or a robot. Each of the three
 * handlers first drops omega blobs too far from their ship. The robot's is the longest: a boss may
 * refuse the hit, and that verdict is carried on as hurt through the blast, the sound and the
 * damage, until the weapon is spent. Earthshaker hits on ships and robots are also reported to the
 * quake code.
 */
#include "world/collide_weapon.h"

#include <algorithm>

#include "data/ids.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "robots/boss.h"
#include "robots/guide.h"
#include "weapons/explosion.h"
#include "weapons/laser.h"
#include "weapons/scatter.h"
#include "weapons/shake.h"
#include "world/boss_hits.h"
#include "world/collide.h"
#include "world/contact.h"

namespace {

constexpr fix MAX_NET_OMEGA_REACH = 80.0_fix;
constexpr fix MAX_GAUSS_STUN = 1.0_fix;

// The weapons that knock energy blobs out of a robot.
constexpr auto Weapon_energy_type = [] {
    // Built at compile time and indexed by weapon type; a type not listed stays false.
    std::array<bool, MAX_WEAPON_TYPES> energy{};
    for (const int type : {0,  1,  2,  3,  4,  5,  6,  7,  9,  10, 12, 13, 14, 16,
                           19, 20, 23, 24, 25, 26, 27, 29, 30, 31, 33, 34, 35})
        energy[type] = true;
    return energy;
}();

bool weapon_parent_near_enough(const object& weapon) {
    const object* parent = weapon_parent(weapon);
    // A differing signature means the parent's slot now holds another object. With no true parent
    // to measure from, the blob counts as near.
    if (!game_is(GM_MULTI) || !parent ||
        parent->signature != weapon.ctype.laser_info.parent_signature)
        return true;
    return vm_vec_dist_quick(parent->pos, weapon.pos) <= MAX_NET_OMEGA_REACH;
}

void detonate_each_other(object& first, object& second, const vm_vector& point) {
    // The second weapon is checked only if the first one's check succeeds.
    if (Weapon_info[first.id].destroyable && weapon_detonate_check(first, second, point))
        weapon_detonate_check(second, first, point);
}

void knock_blobs_loose(object& robot, const object& weapon) {
    const int blobs = Robot_info[robot.id].energy_blobs;
    if (!is_weapon_of(weapon, OBJ_PLAYER) || blobs == 0 || robot.shields <= 0 ||
        !Weapon_energy_type[weapon.id])
        return;
    // Damage beyond the robot's remaining shields earns no extra blobs. With 25 damage, difficulty
    // 2 and 4 blobs, 25 * 16 / 160 gives 2.5, which rand_round makes whole.
    const fix damage = std::min(weapon.shields, robot.shields);
    Laser_release_children(robot,
                           rand_round(fix_mul_div(damage, (Difficulty_level + 2) * blobs, 160)));
}

// For a boss that shrugs the hit off.
void explode_without_hurting(object& weapon, const vm_vector& point) {
    const weapon_info& type = Weapon_info[weapon.id];
    const fix strength = type.strength[Difficulty_level];
    area_explosion_and_weapon(&weapon, weapon.segnum, point, type.impact_size, type.robot_hit_vclip,
                              {strength, type.damage_radius, strength},
                              weapon.ctype.laser_info.parent_num);
}

void show_hit_on_robot(object& robot, const object& weapon, const vm_vector& point) {
    const weapon_info& type = Weapon_info[weapon.id];
    object* explosion = nullptr;
    // The robot's own hit effect goes before the weapon's; with neither, nothing is shown.
    if (Robot_info[robot.id].exp1_vclip_num >= 0)
        explosion = robot_hit_explosion(robot, weapon.segnum, point);
    else if (type.robot_hit_vclip >= 0)
        explosion = explosion_create(weapon.segnum, point, type.impact_size, type.robot_hit_vclip);
    if (explosion)
        object_attach_explosion(robot, *explosion);
}

fix damage_to_robot(const object& robot, const object& weapon) {
    // Gauss rounds lose a tenth of their damage to bosses for each difficulty level: full at 0,
    // six tenths at 4.
    if (weapon.id == WEAPON_GAUSS && Robot_info[robot.id].boss_flag)
        return fix_mul_div(weapon_damage(weapon), 10 - Difficulty_level, 10);
    return weapon_damage(weapon);
}

// Each gauss round stuns for a frame more, and spins the robot harder.
void rattle_robot(object& robot) {
    auto& skipped_frames = robot.ctype.ai_info.SKIP_FRAMES;
    // At 32 frames a second the stun stops growing at 32 skipped frames, which is one second.
    if (skipped_frames * FrameTime >= MAX_GAUSS_STUN)
        return;
    skipped_frames++;
    phys_info& phys = robot.mtype.phys_info;
    // The count has just been raised, so even the first round gives some spin, and the range grows
    // with each one.
    phys.rot_thrust =
        draw_vector([&] { return fix_mul(rand_centred(), skipped_frames * FrameTime); });
    phys.flags |= PF_USES_THRUST;
}

void shoot_robot(object& robot, object& weapon, const vm_vector& point, bool hurt) {
    const robot_info& type = Robot_info[robot.id];
    robot_notice_shot(robot, weapon);
    show_hit_on_robot(robot, weapon, point);
    if (hurt)
        play_sound_at(type.exp1_sound_num, robot.segnum, point);
    // A refused hit is still passed on, with damage 0.
    if (!(weapon.flags & OF_NO_DAMAGE) &&
        weapon_wounds_robot(robot, weapon, hurt ? damage_to_robot(robot, weapon) : 0))
        buddy_goal_reached(object_number(robot));
    // Guides and bosses are not stunned.
    if (weapon.id == WEAPON_GAUSS && !type.companion && !type.boss_flag)
        rattle_robot(robot);
}

}  // namespace

// In a netgame the omega's blobs count only near the ship that fires them.
bool weapon_is_inert(const object& weapon) {
    return weapon.id == WEAPON_OMEGA && !weapon_parent_near_enough(weapon);
}

void weapon_spent_on_hit(object& weapon, const object&) {
    const bool mine = is_player_mine(weapon) || weapon.id == WEAPON_PLACED_MINE;
    // Mines die on a hit even if flagged persistent; other persistent weapons fly on.
    if (mine || !(weapon.mtype.phys_info.flags & PF_PERSISTENT))
        weapon.flags |= OF_DEAD;
}

void collide_weapon_weapon(object& a, object& b, const vm_vector& point) {
    if (a.id == WEAPON_PLACED_MINE && b.id == WEAPON_PLACED_MINE)
        return;
    if (weapon_is_inert(a) || weapon_is_inert(b) || !weapons_can_clash(a, b))
        return;
    // Done both ways round because only the first weapon's destroyable flag is looked at.
    detonate_each_other(a, b, point);
    detonate_each_other(b, a, point);
}

void collide_player_weapon(object& ship, object& weapon, const vm_vector& point) {
    if (weapon_is_inert(weapon))
        return;
    const bool own_smart_mine = weapon.id == WEAPON_SMART_MINE && weapon_parent(weapon) == &ship;
    // A ship's own smart mine touches it only where the contact lies within the ship's radius.
    if (own_smart_mine && vm_vec_dist_quick(point, ship.pos) > ship.size)
        return;
    if (weapon.id == WEAPON_EARTHSHAKER)
        earthshaker_note_detonation();
    fix damage = weapon_damage(weapon);
    if (game_is(GM_MULTI))
        damage = fix_mul(damage, Weapon_info[weapon.id].multi_damage_scale);
    weapon_strikes_ship(ship, weapon, point, damage);
}

void collide_robot_weapon(object& robot, object& weapon, const vm_vector& point) {
    if (weapon_is_inert(weapon))
        return;
    const robot_info& type = Robot_info[robot.id];
    // Noted for each hit on a boss, even one that then does no damage.
    if (type.boss_flag)
        Boss_hit_time = Game_clock;
    // The order matters: boss_weapon_hit_check can bring out robots, give hints and throw shots
    // back, so it must not run for ordinary robots or for bosses below BOSS_K2, which can be hurt
    // by each hit.
    const bool hurt = type.boss_flag < BOSS_K2 || boss_weapon_hit_check(robot, weapon, point);
    // The guide ignores shots that are not a robot's unless robots fight each other. The weapon is
    // not spent.
    if (type.companion && !is_weapon_of(weapon, OBJ_ROBOT) && !Robots_fight_robots)
        return;
    if (weapon.id == WEAPON_EARTHSHAKER)
        earthshaker_note_detonation();
    if (!weapon_strikes_anew(weapon, robot) ||
        weapon.ctype.laser_info.parent_signature == robot.signature)
        return;

    // Must come before the blast and the damage: both could lower the shields it measures, and a
    // robot already killed would yield no blobs.
    knock_blobs_loose(robot, weapon);
    if (weapon_has_blast(weapon) && hurt)
        weapon_area_explosion(weapon, point);
    else if (weapon_has_blast(weapon))
        explode_without_hurting(weapon, point);
    // Without Robots_fight_robots, another robot's shot does no direct damage here, yet its blast
    // has gone off and it is still spent below.
    if ((is_weapon_of(weapon, OBJ_PLAYER) || Robots_fight_robots) && !(robot.flags & OF_BLOWING_UP))
        shoot_robot(robot, weapon, point, hurt);
    weapon_spent_on_hit(weapon, robot);
}
