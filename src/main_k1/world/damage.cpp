/*
 * Takes damage off a robot's shields and, once they fall below zero, starts its death and tells
 * the caller so. In a multiplayer game the death is left to the multiplayer code and then
 * announced; otherwise the local player gets the kill.
 */
#include "world/damage.h"

#include "data/tables.h"
#include "flow/game.h"
#include "flow/player.h"
#include "multi/multi_robots.h"
#include "robots/boss.h"
#include "weapons/explosion.h"

namespace {

bool destroy_shared_robot(const object& robot, int killer_objnum) {
    if (!multi_destroy_robot(object_number(robot), killer_objnum))
        return false;
    multi_send_robot_destroyed(object_number(robot), killer_objnum);
    return true;
}

}  // namespace

bool robot_take_damage(object& robot, fix damage, int killer_objnum) {
    // A robot already dying is not killed or counted twice.
    if ((robot.flags & OF_BLOWING_UP) || robot.shields < 0)
        return false;
    const bool boss = Robot_info[robot.id].boss_flag;
    if (boss)
        Boss_been_hit = true;
    robot.shields -= damage;
    // Shields of exactly zero still hold: 10 damage against 10 leaves the robot alive.
    if (robot.shields >= 0)
        return false;
    if (game_is(GM_MULTI))
        return destroy_shared_robot(robot, killer_objnum);

    local_player().kills_level++;
    local_player().kills_total++;
    if (boss)
        boss_start_dying(robot);
    else
        object_explode(robot, STANDARD_EXPLOSION_DELAY);
    return true;
}
