/*
 * Takes damage off the shields of ships, the reactor and clutter, passes it on for robots, and
 * starts what follows when shields run out. A bump enters through object_collision_damage, which
 * turns force into damage and picks the routine for the object's type; weapon hits call those
 * routines themselves. For ships, the reactor and clutter, shields of exactly zero still survive,
 * and only a value below zero destroys.
 */
#include "world/damage.h"

#include "data/game_text.h"
#include "data/tables.h"
#include "hud/messages.h"
#include "hud/score.h"
#include "multi/netgame.h"
#include "render/palette_flash.h"
#include "robots/ai.h"
#include "weapons/explosion.h"
#include "world/contact.h"
#include "world/player_death.h"
#include "world/reactor.h"
#include "world/world_rules.h"

namespace {

constexpr int REACTOR_SCORE = 5000;

// Charges a melee robot a quarter of the damage and others half: 8.0 costs 2.0 or 4.0. When a
// weapon did the bumping, its firer counts as the killer, and points come only if that was the
// local ship. A robot killed by ramming adds no score here.
void bump_damage_robot(object& robot, const object& other, fix damage) {
    const robot_info& type = Robot_info[robot.id];
    const bool shot = other.type == OBJ_WEAPON;
    const int killer = shot ? other.ctype.laser_info.parent_num : object_number(other);
    const bool died =
        robot_take_damage(robot, damage / (type.attack_type == ROBOT_ATTACK_MELEE ? 4 : 2), killer);
    if (died && shot && other.ctype.laser_info.parent_signature == ConsoleObject->signature)
        add_score_points(type.score_value);
}

void bump_damage_clutter(object& clutter, fix damage) {
    // Below zero it has already been set off, so it must not explode again.
    if (clutter.shields < 0)
        return;
    clutter.shields -= damage;
    if (clutter.shields < 0)
        object_explode(clutter, 0);
}

// A competitive netgame can protect its reactor for the first minutes.
fix reactor_safe_time_left() {
    if (!game_is(GM_MULTI) || game_is(GM_MULTI_COOP))
        return 0;
    // Turns negative once the level has run longer than the safe time, so callers test for more
    // than zero.
    return Netgame.reactor_safe_time - local_player().level_time;
}

void blow_up_reactor(object& core) {
    play_sound_at(SOUND_WRECK_EXPLOSION, core.segnum, core.pos);
    object_explode(core, 0);
}

}  // namespace

void object_collision_damage(object& obj, fix force, object& other) {
    if (obj.flags & (OF_BLOWING_UP | OF_DEAD))
        return;
    const fix mass = obj.mtype.phys_info.mass;
    // A force of 80.0 on a mass of 4.0 gives 20.0, and so 2.5 damage.
    std::optional<fix> damage = fix_div_guarded(force, mass) / 8;
    if constexpr (BUMP_DAMAGE_IS_ADJUSTED)
        damage = collision_damage_adjusted(obj, other, *damage);
    if (!damage)
        return;
    if (obj.type == OBJ_ROBOT)
        bump_damage_robot(obj, other, *damage);
    else if (obj.type == OBJ_PLAYER)
        player_take_damage(obj, &other, *damage);
    else if (obj.type == OBJ_CNTRLCEN)
        reactor_take_damage(obj, *damage, object_number(other));
    else if (obj.type == OBJ_CLUTTER)
        bump_damage_clutter(obj, *damage);
}

// Each machine keeps its own ship's shields.
void player_take_damage(object& ship, object* killer, fix damage) {
    // The shields are those of the local player's record, which is why a ship with another id is
    // turned away below.
    player& victim = local_player();
    if (Player_is_dead || victim.has(PLAYER_FLAGS_INVULNERABLE) || Endlevel_sequence ||
        ship.id != Player_num)
        return;
    victim.shields -= damage;
    // Damage of 10.0 adds 40 to the first colour and takes 5 from each of the other two.
    palette_flash_accumulate(fix_to_int(damage) * 4, -fix_to_int(damage / 2),
                             -fix_to_int(damage / 2));
    if (victim.shields < 0) {
        victim.killer = static_cast<int16_t>(killer ? object_number(*killer) : -1);
        ship.flags |= OF_DEAD;
        if constexpr (GUIDE_WATCHES_PLAYER)
            if (killer)
                player_killed_by(*killer);
    }
    // The record leads and the ship object only mirrors it, so the copy comes after every change.
    ship.shields = victim.shields;
}

void reactor_take_damage(object& core, fix damage, int attacker_objnum) {
    // Only a player's ship can harm the reactor. A weapon's damage arrives under the number of its
    // firer, never its own.
    if (!object_exists(attacker_objnum) || Objects[attacker_objnum].type != OBJ_PLAYER)
        return;
    const object& attacker = Objects[attacker_objnum];
    if (const fix left = reactor_safe_time_left(); left > 0) {
        if (object_is_local_ship(attacker))
            hud_post_message("%s %d:%02d.", game_text(TXT_REACTOR_INVULNERABLE),
                             fix_to_int(left) / 60, fix_to_int(left) % 60);
        return;
    }
    if (object_is_local_ship(attacker)) {
        Reactor_been_hit = true;
        ai_note_player_position();
    }
    if (core.shields >= 0)
        core.shields -= damage;
    if (core.shields >= 0 || is_wrecked(core))
        return;

    reactor_destroyed(&core);
    // In a netgame only the attacker's own machine adds the points.
    if (!game_is(GM_MULTI) || object_is_local_ship(attacker))
        add_score_points(REACTOR_SCORE);
    if (game_is(GM_MULTI))
        multi_send_cntrlcen_destroyed(object_number(core), attacker.id);
    blow_up_reactor(core);
}

void reactor_destroyed_remote(object* core) {
    // The destruction may already have begun on this machine, so starting it and blowing up the
    // core are tested apart. A null core still starts it.
    if (!Control_center_destroyed)
        reactor_destroyed(core);
    if (core && !is_wrecked(*core))
        blow_up_reactor(*core);
}
