// Which objects collide, which handler a pair goes to, and the contacts of ships and robots.
#include "world/collide.h"

#include <algorithm>
#include <utility>

#include "data/ids.h"
#include "data/tables.h"
#include "hud/score.h"
#include "multi/multi_robots.h"
#include "robots/ai.h"
#include "weapons/explosion.h"
#include "weapons/powerup.h"
#include "world/collide_weapon.h"
#include "world/contact.h"
#include "world/damage.h"
#include "world/geometry.h"
#include "world/hostage.h"
#include "world/physics.h"
#include "world/player_death.h"
#include "world/random_vector.h"
#include "world/reactor.h"
#include "world/wall.h"
#include "world/world_rules.h"

namespace {

constexpr int HOSTAGE_SCORE = 1000;

// Each pair stands here once, and collision_table_init enters it both ways round. Listing a pair
// only lets it collide; what happens then needs a case in collide_in_order, in either order.
constexpr std::pair<object_type, object_type> COLLIDING_PAIRS[] = {
    {OBJ_WALL, OBJ_ROBOT},      {OBJ_WALL, OBJ_PLAYER},     {OBJ_WALL, OBJ_WEAPON},
    {OBJ_WALL, OBJ_POWERUP},    {OBJ_ROBOT, OBJ_ROBOT},     {OBJ_ROBOT, OBJ_PLAYER},
    {OBJ_ROBOT, OBJ_WEAPON},    {OBJ_ROBOT, OBJ_CNTRLCEN},  {OBJ_HOSTAGE, OBJ_PLAYER},
    {OBJ_HOSTAGE, OBJ_WEAPON},  {OBJ_PLAYER, OBJ_PLAYER},   {OBJ_PLAYER, OBJ_WEAPON},
    {OBJ_PLAYER, OBJ_POWERUP},  {OBJ_PLAYER, OBJ_CNTRLCEN}, {OBJ_PLAYER, OBJ_CLUTTER},
    {OBJ_PLAYER, OBJ_MARKER},   {OBJ_WEAPON, OBJ_WEAPON},   {OBJ_WEAPON, OBJ_DEBRIS},
    {OBJ_WEAPON, OBJ_CNTRLCEN}, {OBJ_WEAPON, OBJ_CLUTTER},
};

// Dividing the raw fixed-point parts by a plain integer keeps their scale.
vm_vector divided(const vm_vector& v, int divisor) {
    return {v.x / divisor, v.y / divisor, v.z / divisor};
}

// A ship feels a quarter of a bump, and a boss none.
void object_bump_with_force(object& obj, object& other, vm_vector force, bool with_damage) {
    // Persistent objects are neither pushed nor damaged.
    if (obj.mtype.phys_info.flags & PF_PERSISTENT)
        return;
    if (obj.type == OBJ_PLAYER) {
        // The reduced force is also what the damage below is reckoned from. A ship is pushed
        // without being turned.
        force = divided(force, 4);
        physics_push(obj, force);
    } else if (obj.type == OBJ_ROBOT ? !Robot_info[obj.id].boss_flag
                                     : obj.type == OBJ_CNTRLCEN || obj.type == OBJ_CLUTTER) {
        physics_push(obj, force);
        // The spin weakens as the game gets harder: a quarter of the force at difficulty 0, an
        // eighth at 4.
        physics_push_rotation(obj, divided(force, Difficulty_level + 4));
    } else {
        return;
    }
    if (with_damage)
        object_collision_damage(obj, vm_vec_mag_quick(force), other);
}

void stop_dead(object& obj) {
    // Mass times velocity, reversed, is just the push that takes away the momentum it has.
    object_push_scaled(obj, obj.mtype.phys_info.velocity, -obj.mtype.phys_info.mass);
}

void collide_player_player(object& a, object& b, const vm_vector& point) {
    play_sound_at(SOUND_SHIP_COLLISION, a.segnum, point);
    objects_bump(a, b, true);
}

void collide_player_clutter(object& ship, object& clutter, const vm_vector& point) {
    play_sound_at(SOUND_SHIP_COLLISION, ship.segnum, point);
    objects_bump(clutter, ship, true);
}

void collide_player_reactor(object& core, object& ship, const vm_vector& point) {
    // Only the ship of this machine's player wakes the reactor here; any ship gets the sound and
    // the bump.
    if (object_is_local_ship(ship)) {
        Reactor_been_hit = true;
        ai_note_player_position();
    }
    // Apart from that, the reactor is bumped like clutter.
    collide_player_clutter(ship, core, point);
}

void remove_for_everyone(object& obj) {
    // The flag removes it here, and the message does so for the other machines, which must not be
    // left with a copy.
    obj.flags |= OF_DEAD;
    if (game_is(GM_MULTI))
        multi_send_delete_object(object_number(obj));
}

void collide_player_hostage(object& hostage, const object& ship) {
    // Score and rescue belong to the local player, so another's ship touching a hostage changes
    // nothing here.
    if (&ship != ConsoleObject)
        return;
    if constexpr (GUIDE_WATCHES_PLAYER)
        hostage_reached(hostage);
    add_score_points(HOSTAGE_SCORE);
    rescue_hostage();
    remove_for_everyone(hostage);
}

int key_flag_of(int powerup_id) {
    switch (powerup_id) {
    case POW_KEY_BLUE:
        return PLAYER_FLAGS_BLUE_KEY;
    case POW_KEY_RED:
        return PLAYER_FLAGS_RED_KEY;
    case POW_KEY_GOLD:
        return PLAYER_FLAGS_GOLD_KEY;
    default:
        // No bits, so that adding the result to a player's flags is harmless for a powerup that is
        // no key.
        return 0;
    }
}

constexpr int pair_of(object_type a, object_type b) {
    // The order counts: types 2 and 4 give 516, but 4 and 2 give 1026. Being constexpr, it can
    // serve as a case label.
    return a << 8 | b;
}

// False when the pair has no handler in this order.
bool collide_in_order(object& a, object& b, const vm_vector& point) {
    switch (pair_of(a.type, b.type)) {
    case pair_of(OBJ_ROBOT, OBJ_ROBOT):
        objects_bump(a, b, true);
        return true;
    case pair_of(OBJ_ROBOT, OBJ_PLAYER):
        collide_robot_player(a, b, point);
        return true;
    case pair_of(OBJ_ROBOT, OBJ_WEAPON):
        collide_robot_weapon(a, b, point);
        return true;
    case pair_of(OBJ_PLAYER, OBJ_HOSTAGE):
        // The handler takes the hostage first, so the two are swapped; the reactor and marker
        // cases do the same.
        collide_player_hostage(b, a);
        return true;
    case pair_of(OBJ_PLAYER, OBJ_PLAYER):
        collide_player_player(a, b, point);
        return true;
    case pair_of(OBJ_PLAYER, OBJ_WEAPON):
        collide_player_weapon(a, b, point);
        return true;
    case pair_of(OBJ_PLAYER, OBJ_POWERUP):
        collide_player_powerup(a, b, point);
        return true;
    case pair_of(OBJ_PLAYER, OBJ_CNTRLCEN):
        collide_player_reactor(b, a, point);
        return true;
    case pair_of(OBJ_PLAYER, OBJ_CLUTTER):
        collide_player_clutter(a, b, point);
        return true;
    case pair_of(OBJ_PLAYER, OBJ_MARKER):
        if constexpr (SHIPS_TOUCH_MARKERS)
            collide_player_marker(b, a);
        // Counts as handled even where markers are not touched, so the pair is not tried the other
        // way round.
        return true;
    case pair_of(OBJ_WEAPON, OBJ_WEAPON):
        collide_weapon_weapon(a, b, point);
        return true;
    case pair_of(OBJ_WEAPON, OBJ_DEBRIS):
        collide_weapon_debris(a, b, point);
        return true;
    case pair_of(OBJ_WEAPON, OBJ_CNTRLCEN):
        collide_weapon_reactor(a, b, point);
        return true;
    case pair_of(OBJ_WEAPON, OBJ_CLUTTER):
        collide_weapon_clutter(a, b, point);
        return true;
    default:
        return false;
    }
}

// Towards the last open side of the object's segment; zero when there is none.
vm_vector way_out_of_segment(const object& obj, bool scatter) {
    vm_vector direction{};
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++) {
        // Only sides that can be flown through count, so a closed door is no way out.
        if (!(side_passability(obj.segnum, sidenum) & WID_FLY))
            continue;
        direction = vm_vec_copy_normalize(side_center(obj.segnum, sidenum) - obj.pos);
        // A random vector a quarter as long as the direction turns it a little, so that the push
        // is not the same each time.
        if (scatter)
            direction = vm_vec_copy_normalize(direction + divided(vec_random_unit(), 4));
    }
    return direction;
}

}  // namespace

void collision_table_init() {
    // Cleared first, so calling this again leaves no old pairs. Setting both orders lets a lookup
    // use either.
    collision_table = {};
    for (const auto& [a, b] : COLLIDING_PAIRS)
        collision_table[a][b] = collision_table[b][a] = true;
}

void collide_two_objects(object& a, object& b, const vm_vector& point) {
    // Only `a` is examined, so the order of the arguments matters for this test. A reactor meeting
    // a weapon is let through in any case.
    const bool fixture_moves =
        a.type == OBJ_CLUTTER || (a.type == OBJ_CNTRLCEN && b.type != OBJ_WEAPON);
    if (fixture_moves && !MOVING_FIXTURES_COLLIDE)
        return;
    // Trying the reverse order means that each pair needs just one case. A pair with no case in
    // either order has no effect.
    if (!collide_in_order(a, b, point))
        collide_in_order(b, a, point);
}

bool is_player_mine(const object& obj) {
    return obj.type == OBJ_WEAPON && std::ranges::count(PLAYER_MINE_TYPES, obj.id) != 0;
}

void object_push_scaled(object& obj, const vm_vector& direction, fix magnitude) {
    physics_push(obj, vm_vec_copy_scale(direction, magnitude));
}

void objects_bump(object& a, object& b, bool with_damage) {
    if (a.movement_type != MT_PHYSICS || b.movement_type != MT_PHYSICS) {
        // What does not move by physics cannot take a push, so the other one stops instead of
        // bouncing, and no damage is done.
        stop_dead(a.movement_type != MT_PHYSICS ? b : a);
        return;
    }
    const phys_info& pa = a.mtype.phys_info;
    const phys_info& pb = b.mtype.phys_info;
    // Two massless objects would make the ratio below divide by zero.
    if (pa.mass + pb.mass == 0)
        return;
    // The momentum that a full bounce exchanges. With masses of 4 each, `a` at speed 10 and `b` at
    // rest, it is 10 * 32 / 8 = 40, all that `a` had. It must be worked out before either push,
    // since pa and pb refer to the live velocities.
    const vm_vector force = vm_vec_scale_ratio(pa.velocity - pb.velocity,
                                               2 * fix_mul(pa.mass, pb.mass), pa.mass + pb.mass);
    // Equal and opposite, but each object then scales or ignores its share by its own kind.
    object_bump_with_force(b, a, force, with_damage);
    object_bump_with_force(a, b, -force, with_damage);
}

void collide_player_powerup(object& ship, object& powerup, const vm_vector&) {
    // Another's ship does not use up the powerup here. In co-op its keys are still noted in that
    // player's flags.
    if (ship.id != Player_num) {
        if (game_is(GM_MULTI_COOP))
            Players[ship.id].flags |= key_flag_of(powerup.id);
    } else if (!Endlevel_sequence && !Player_is_dead && powerup_collect(powerup)) {
        // A refused powerup is not removed and stays in the mine.
        remove_for_everyone(powerup);
    }
}

void robot_notice_bump(object& robot, object& ship, const vm_vector& point) {
    // A robot that bumps into another's ship is not set on the local player; multiplayer code is
    // told whose ship it was.
    if (!object_is_local_ship(ship)) {
        multi_robot_offer_release(robot, ship.id);
        return;
    }
    ai_add_awareness_event(ship, AIE_PLAYER_BUMP);
    ai_melee_attack(robot, ship, point);
    ai_react_to_attack(robot, AIE_PLAYER_HIT);
}

void robot_claw_hits_player(object& ship, object& robot, const vm_vector& point) {
    play_sound_at(Robot_info[robot.id].claw_sound, ship.segnum, point);
    ship_hit_explosion(ship, point);
    // Without damage from the bump, because the claw deals its own amount below: 1 shield at
    // difficulty 0, 5 at 4.
    objects_bump(ship, robot, false);
    player_take_damage(ship, &robot, fix_from_int(Difficulty_level + 1));
}

void collide_player_robot_maker(object& ship) {
    play_sound_at(SOUND_PLAYER_HIT, ship.segnum, ship.pos);
    ship_hit_explosion(ship, ship.pos);
    // Everyone sees and hears the hit, but push and damage are only for the ship flown on this
    // machine.
    if (!object_is_local_ship(ship))
        return;
    // In a segment without an open side the direction is zero, and so is the push.
    object_push_scaled(ship, way_out_of_segment(ship, true), 64.0_fix);
    player_take_damage(ship, ROBOT_MAKER_DEATH_IS_SUICIDE ? &ship : nullptr, 4.0_fix);
}

void collide_robot_robot_maker(object& robot) {
    play_sound_at(SOUND_ROBOT_HIT, robot.segnum, robot.pos);
    robot_hit_explosion(robot, robot.segnum, robot.pos);
    // Without scatter, unlike a ship, so a robot is pushed straight at the centre of the open
    // side.
    object_push_scaled(robot, way_out_of_segment(robot, false), 8.0_fix);
    robot_take_damage(robot, 1.0_fix, -1);
}
