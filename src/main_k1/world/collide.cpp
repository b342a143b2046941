// The first game's contacts of robots, ships and weapons.
#include "world/collide.h"

#include <algorithm>

#include "flow/cheats.h"
#include "robots/ai.h"
#include "robots/boss.h"
#include "weapons/explosion.h"
#include "world/collide_weapon.h"
#include "world/contact.h"

namespace {

// The weapon that sets another off is spent on it.
void set_off(object& target, object& weapon, const vm_vector& point) {
    // A target that is not destroyable, or that the check does not set off, costs the weapon
    // nothing.
    if (Weapon_info[target.id].destroyable && weapon_detonate_check(target, weapon, point))
        weapon_spent_on_hit(weapon, target);
}

void shoot_robot(object& robot, object& weapon, const vm_vector& point) {
    robot_notice_shot(robot, weapon);
    // There may be no explosion to attach, so the pointer is tested.
    if (object* explosion = robot_hit_explosion(robot, weapon.segnum, point))
        object_attach_explosion(robot, *explosion);
    play_sound_at(Robot_info[robot.id].exp1_sound_num, robot.segnum, point);
    // A weapon marked as harmless still makes the robot notice, burst and sound; only the wound is
    // left out.
    if (!(weapon.flags & OF_NO_DAMAGE))
        weapon_wounds_robot(robot, weapon, weapon_damage(weapon));
}

}  // namespace

void collide_robot_player(object& robot, object& ship, const vm_vector& point) {
    robot_notice_bump(robot, ship, point);
    play_sound_at(SOUND_SHIP_COLLISION, ship.segnum, point);
    objects_bump(robot, ship, true);
}

void collide_robot_weapon(object& robot, object& weapon, const vm_vector& point) {
    // This is noted before the returns below, so a shot that is then disregarded still counts as a
    // hit on the boss.
    if (Robot_info[robot.id].boss_flag)
        Boss_hit_this_frame = true;
    // The test for zero textures keeps the remainder from dividing by zero.
    if (Robot_texture_cheat && NumTextures > 0)
        robot.rtype.pobj_info.tmap_override = Robot_texture_cheat_number % NumTextures;
    // A robot's own shots pass through it, as do those that do not strike it anew.
    if (!weapon_strikes_anew(weapon, robot) ||
        weapon.ctype.laser_info.parent_signature == robot.signature)
        return;

    // The blast goes off whoever fired the weapon. Only a player's weapon also wounds directly,
    // and not a robot that is already blowing up, but the weapon is spent either way.
    if (weapon_has_blast(weapon))
        weapon_area_explosion(weapon, point);
    if (is_weapon_of(weapon, OBJ_PLAYER) && !(robot.flags & OF_BLOWING_UP))
        shoot_robot(robot, weapon, point);
    weapon_spent_on_hit(weapon, robot);
}

void collide_player_weapon(object& ship, object& weapon, const vm_vector& point) {
    weapon_strikes_ship(ship, weapon, point, weapon_damage(weapon));
}

void collide_weapon_weapon(object& a, object& b, const vm_vector& point) {
    if (!weapons_can_clash(a, b))
        return;
    set_off(a, b, point);
    // The second call sees the shields that the first one left.
    set_off(b, a, point);
}

// Two shots wear each other down; a mine goes off at the first touch.
void weapon_spent_on_hit(object& weapon, const object& other) {
    if (!is_player_mine(weapon)) {
        if (weapon.mtype.phys_info.flags & PF_PERSISTENT)
            return;
        if (other.type == OBJ_WEAPON) {
            // Half the other's shields are taken off: 30 against 40 leaves 10 and the shot flies
            // on, while 20 against 40 leaves nothing and it dies.
            weapon.shields = std::max(weapon.shields - other.shields / 2, 0);
            if (weapon.shields > 0)
                return;
        }
    }
    weapon.flags |= OF_DEAD;
}
