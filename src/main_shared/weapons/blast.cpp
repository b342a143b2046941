/*
 * Applies an explosion to the objects around it. blast_surroundings picks those that feel blasts,
 * are in range and have a line of sight to it, weakens force and damage with distance, and hands
 * the result to hit_object as a blast_hit. Robots and players are then pushed, spun and damaged,
 * while the reactor only takes damage. Compile-time rules switch further effects on or off.
 */
#include "weapons/blast.h"

#include "data/tables.h"
#include "flow/game.h"
#include "flow/player.h"
#include "hud/score.h"
#include "weapons/laser.h"
#include "weapons/weapons_rules.h"
#include "world/damage.h"
#include "world/fvi.h"
#include "world/physics.h"

namespace {

// Spares the robot that caused the blast and all others with the same id; a negative parent spares
// none.
bool is_parents_kind(const object& robot, int parent_objnum) {
    return parent_objnum >= 0 && Objects[parent_objnum].type == OBJ_ROBOT &&
           Objects[parent_objnum].id == robot.id;
}

bool feels_blast(const object& obj, const object* source, int parent_objnum) {
    if (BLASTS_SPARE_SOURCE_AND_DEAD && (&obj == source || (obj.flags & OF_DEAD)))
        return false;
    if constexpr (BLASTS_MOVE_MINES) {
        if (obj.type == OBJ_WEAPON)
            return blast_moves_weapon(obj);
    }
    if (obj.type == OBJ_ROBOT)
        return !is_parents_kind(obj, parent_objnum);
    return obj.type == OBJ_PLAYER || obj.type == OBJ_CNTRLCEN;
}

vm_vector times_ratio(const vm_vector& v, int numerator, int denominator) {
    // Multiplies before dividing, or the ratio would be cut to a whole number: 80 times -14/8
    // gives -140, not -80.
    return {v.x * numerator / denominator, v.y * numerator / denominator,
            v.z * numerator / denominator};
}

void hit_robot(object& robot, const blast_hit& hit) {
    physics_push(robot, hit.push);
    if constexpr (HAS_FLASH_WEAPONS)
        blast_stun_robot(robot, hit);
    // The ratio goes from -14/8 at difficulty 0 to -6/8 at difficulty 4, so robots spin less on
    // harder ones.
    physics_push_rotation(robot, times_ratio(hit.push, -2 * (7 - Difficulty_level), 8));

    // A robot with shields below 0 is still pushed but takes no more damage, so it cannot score a
    // second time here.
    if (robot.shields >= 0) {
        fix damage = hit.damage;
        if constexpr (BLAST_DAMAGE_DEPENDS_ON_ROBOT)
            damage = blast_damage_to_robot(robot, damage);
        const bool killed = robot_take_damage(robot, damage, hit.parent_objnum);
        if (killed && hit.source && hit.parent_objnum == local_player().objnum)
            add_score_points(Robot_info[robot.id].score_value);
    }
    if constexpr (BLAST_DAMAGE_DEPENDS_ON_ROBOT)
        blast_robot_complains(robot, hit);
}

object* killer_of(const blast_hit& hit) {
    if (hit.parent_objnum >= 0)
        return &Objects[hit.parent_objnum];
    // Without a parent, the source counts as the killer only when it is a player and GM_MULTI is
    // set.
    return hit.source && hit.source->type == OBJ_PLAYER && game_is(GM_MULTI) ? hit.source : nullptr;
}

void hit_player(object& ship, const blast_hit& hit) {
    if constexpr (HAS_FLASH_WEAPONS) {
        if (object_number(ship) == local_player().objnum)
            blast_blind_local_player(hit);
    }
    const bool anothers_blast =
        hit.parent_objnum >= 0 && &Objects[hit.parent_objnum] != ConsoleObject;
    physics_push(ship, hit.push);
    // The player's own blast, or one without a parent, turns the ship twice as hard as somebody
    // else's.
    physics_push_rotation(ship, times_ratio(hit.push, 1, anothers_blast ? 4 : 2));

    const int divisor = Difficulty_level == 0 ? EASIEST_BLAST_DAMAGE_DIVISOR : 1;
    if (ship.shields >= 0)
        player_take_damage(ship, killer_of(hit), hit.damage / divisor);
}

void hit_object(object& obj, const blast_hit& hit) {
    if (obj.type == OBJ_ROBOT) {
        hit_robot(obj, hit);
    } else if (obj.type == OBJ_PLAYER) {
        hit_player(obj, hit);
    } else if (obj.type == OBJ_CNTRLCEN) {
        if (obj.shields >= 0)
            reactor_take_damage(obj, hit.damage, hit.parent_objnum);
    } else if constexpr (BLASTS_MOVE_MINES) {
        // Only weapons can get here, since feels_blast lets no other remaining type through.
        blast_hit_mine(obj, hit);
    }
}

}  // namespace

void blast_surroundings(const object& explosion, object* source, const blast_strength& blast,
                        int parent_objnum) {
    for (int objnum = 0; objnum <= Highest_object_index; ++objnum) {
        object& obj = Objects[objnum];
        if (!feels_blast(obj, source, parent_objnum))
            continue;
        const fix distance = vm_vec_dist_quick(obj.pos, explosion.pos);
        // The range is tested first because it costs less than the line of sight. It also ensures
        // that max_distance is above 0 for the division in faded.
        if (distance >= blast.max_distance ||
            !object_has_line_of_sight(explosion, obj, FVI_PASS_TRANSPARENT))
            continue;

        const auto faded = [&](fix at_centre) {
            // Falls in a straight line to 0 at max_distance: at 10 of 40 units, 80 at the centre
            // becomes 60.
            return at_centre - fix_mul_div(distance, at_centre, blast.max_distance);
        };
        const fix force = faded(blast.max_force);
        const vm_vector push =
            vm_vec_copy_scale(vm_vec_direction_quick(obj.pos, explosion.pos).unit, force);
        hit_object(obj, {source, parent_objnum, distance, faded(blast.max_damage), force, push});
    }
}
