/*
 * Decides what happens when the player's ship, a robot or a weapon runs into a side of a segment.
 * A ship is jolted, makes noise or takes damage, a robot may open a door, and a weapon may burst,
 * splash or bounce. Sides with a damaging base texture are skipped by player_hits_wall and charged
 * through player_scrapes_wall and side_volatile_damage instead. weapon_hits_wall has the longest
 * path: monitor, trigger and wall are dealt with first, then the visible hit, then the sounds that
 * depend on the wall's answer.
 */
#include "world/wall_hits.h"

#include "data/ids.h"
#include "flow/clock.h"
#include "flow/levels.h"
#include "render/palette_flash.h"
#include "robots/ai.h"
#include "robots/guide.h"
#include "weapons/explosion.h"
#include "weapons/scatter.h"
#include "weapons/shake.h"
#include "world/collide_weapon.h"
#include "world/contact.h"
#include "world/damage.h"
#include "world/door.h"
#include "world/physics.h"
#include "world/trigger.h"

namespace {

constexpr fix LEAST_WALL_DAMAGE = F1_0 / 3;
constexpr int FORCE_FIELD_DAMAGE_FACTOR = 9;
// About -0.167. Between unit vectors, a dot product below this means that the weapon meets the
// surface at more than roughly 10 degrees, and does not just graze it.
constexpr fix HEAD_ON_DOT = -F1_0 / 6;
constexpr fix BLAST_THAT_DWARFS_LAVA = 15.0_fix;  // a damage radius

void force_field_jolts_ship(object& ship, int segnum, const vm_vector& point) {
    palette_flash_accumulate(0, 0, 60);
    physics_push_rotation(ship, draw_vector([] { return rand_centred() * 40; }));
    play_and_send_sound_at(SOUND_FORCE_FIELD_BOUNCES_SHIP, segnum, point);
}

bool tries_doors(const object& robot) {
    const ai_behaviour behaviour = robot.ctype.ai_info.behaviour;
    return robot.id == ROBOT_BRAIN || behaviour == AIB_FLEE || behaviour == AIB_SNIPER ||
           is_guide_bot(robot);
}

// The guide and the thief borrow the player's keys.
bool robot_may_open(const object& robot, const wall& w) {
    const bool needs_key = w.keys != KEY_NOT_NEEDED;
    // With a keyed door the local player's keys decide alone, whatever the lock flag says; a
    // keyless one is refused only if locked. Outside these two modes the guide falls through to
    // the thief's rule.
    if (is_guide_bot(robot) && w.type == WALL_DOOR &&
        (ai_local(robot).mode == AIM_GUIDE_TO_PLAYER || Buddy_special_goal == GOAL_SCRAM))
        return needs_key ? local_player().has(w.keys) : !(w.flags & WALL_DOOR_LOCKED);
    return Robot_info[robot.id].thief && needs_key && local_player().has(w.keys);
}

void weapon_hits_lava(object& weapon, int segnum, const vm_vector& point) {
    const weapon_info& type = Weapon_info[weapon.id];
    play_sound_at(SOUND_LAVA_HIT, segnum, point);
    if (type.damage_radius >= BLAST_THAT_DWARFS_LAVA)
        weapon_area_explosion(weapon, point);
    else
        weapon_burst_in_lava(weapon,
                             weapon.id == WEAPON_MEGA ? type.robot_hit_vclip : VCLIP_LAVA_HIT,
                             segnum, point);
}

// Water muffles a blast.
void weapon_hits_water(object& weapon, int segnum, const vm_vector& point) {
    const weapon_info& type = Weapon_info[weapon.id];
    play_sound_at(type.matter ? SOUND_MATTER_HITS_WATER : SOUND_ENERGY_HITS_WATER, segnum, point);
    if (type.matter && weapon_has_blast(weapon)) {
        const fix strength = type.strength[Difficulty_level];
        digi_attach_to_object(SOUND_BIG_EXPLOSION, object_number(weapon), false, F1_0);
        // The blast goes in weakened: a strength of 40 is passed as 10 and 20, and the impact size
        // is halved, but the damage radius stays whole.
        area_explosion_and_weapon(
            &weapon, segnum, point, type.impact_size / 2, type.robot_hit_vclip,
            {strength / 4, type.damage_radius, strength / 2}, weapon.ctype.laser_info.parent_num);
    } else if (const int clip = type.matter ? type.wall_hit_vclip : VCLIP_WATER_HIT; clip >= 0) {
        // Reached by energy weapons and by matter weapons without a blast. A negative
        // wall_hit_vclip means there is nothing to show.
        explosion_create(weapon.segnum, weapon.pos, type.impact_size, clip);
    }
}

void weapon_meets_surface(object& weapon, int segnum, int sidenum, const vm_vector& point,
                          bool with_sound) {
    if (side_has_texture_flag(segnum, sidenum, TMI_LAVA)) {
        weapon_hits_lava(weapon, segnum, point);
        // Marked here because weapon_hits_wall spares a weapon that bounces, and lava and water
        // must end that one too.
        weapon.flags |= OF_DEAD;
    } else if (side_has_texture_flag(segnum, sidenum, TMI_WATER)) {
        weapon_hits_water(weapon, segnum, point);
        weapon.flags |= OF_DEAD;
    } else if (!bounces(weapon)) {
        weapon_burst_on_wall(weapon, point, with_sound);
    }
}

// Robots hear the player's shots, and he hears what kind of wall they have hit.
void report_friendly_hit(const object& weapon, wall_hit_result result) {
    // This also keeps the robots from noticing the shot, as the awareness event comes after it.
    if (weapon.flags & OF_NO_HIT_SOUND)
        return;
    if (fired_by_local_ship(weapon))
        ai_add_awareness_event(weapon, AIE_PLAYER_NOISE);
    if (result == WHP_NO_KEY)
        play_and_send_sound_at(SOUND_SHOT_BLOCKED, weapon.segnum, weapon.pos);
    else if (result == WHP_BLASTABLE && Weapon_info[weapon.id].wall_hit_sound >= 0)
        play_sound_at(SOUND_BIG_EXPLOSION, weapon.segnum, weapon.pos);
}

}  // namespace

bool fired_by_guide(const object& weapon) {
    // The parent is tested before it is dereferenced, so a robot's shot without a parent object
    // does not count as the guide's.
    return is_weapon_of(weapon, OBJ_ROBOT) && weapon_parent(weapon) &&
           is_guide_bot(*weapon_parent(weapon));
}

void player_hits_wall(object& ship, fix hit_speed, int segnum, int sidenum,
                      const vm_vector& point) {
    if (base_texture_of(segnum, sidenum).damage > 0)
        return;
    const bool force_field = side_is_force_field(segnum, sidenum);
    if (force_field)
        force_field_jolts_ship(ship, segnum, point);
    else
        wall_hit_by(segnum, sidenum, SHIP_WALL_NUDGE, Player_num, ship);

    // The factor can lift a soft touch over the threshold: a quotient of 0.1 is ignored at a plain
    // wall, but becomes 0.9 at a force field, above the least damage of 1/3.
    const fix damage =
        hit_speed / HIT_SPEED_PER_DAMAGE * (force_field ? FORCE_FIELD_DAMAGE_FACTOR : 1);
    // The wall has been nudged or the ship jolted by now; what is dropped is the noise, the crash
    // sound and the damage.
    if (side_has_texture_flag(segnum, sidenum, TMI_LAVA | TMI_WATER) || damage < LEAST_WALL_DAMAGE)
        return;
    ai_add_awareness_event(ship, AIE_PLAYER_NOISE);
    if (!force_field)
        ship_crash_sound(hit_speed, segnum, point);
    // Plain walls stop hurting once the shields are down to SHIELDS_SAFE_FROM_WALLS. A force field
    // has no such floor.
    if (force_field || local_player().shields > SHIELDS_SAFE_FROM_WALLS)
        player_take_damage(ship, &ship, damage);
}

volatile_contact side_volatile_damage(object& obj, int segnum, int sidenum, const vm_vector&) {
    const tmap_info& texture = base_texture_of(segnum, sidenum);
    // Damage outranks the flags: a texture that hurts is reported as lava even if it is also
    // marked as water.
    const bool hot = texture.damage > 0;
    if (!hot && !(texture.flags & TMI_WATER))
        return TOUCHED_NOTHING;
    if (object_is_local_ship(obj)) {
        // Scaled by FrameTime, so the burn follows the time in contact and not the number of
        // frames. A texture damage of 10 in a frame of 0.05 burns 0.5, or 0.25 at difficulty 0.
        if (hot)
            ship_burn(obj, fix_mul(FrameTime, texture.damage) / (Difficulty_level == 0 ? 2 : 1));
        ship_tumble(obj);
    }
    return hot ? TOUCHED_LAVA : TOUCHED_WATER;
}

void player_scrapes_wall(object& ship, int segnum, int sidenum, const vm_vector& point) {
    const volatile_contact contact = side_volatile_damage(ship, segnum, sidenum, point);
    if (contact != TOUCHED_NOTHING)
        ship_recoil_from_side(ship,
                              contact == TOUCHED_LAVA ? SOUND_LAVA_SCRAPE : SOUND_WATER_SCRAPE,
                              segnum, sidenum, point);
}

void robot_hits_wall(const object& robot, int segnum, int sidenum) {
    const wall* w = wall_of(segnum, sidenum);
    // The key rules are asked only when robot_opens_plain_door gives false. A thief gets this far
    // only if its id or behaviour passes tries_doors, which does not look at the thief flag.
    if (w && tries_doors(robot) && !robot_opens_plain_door(segnum, sidenum) &&
        robot_may_open(robot, *w))
        door_open(segnum, sidenum);
}

void weapon_hits_wall(object& weapon, int segnum, int sidenum, const vm_vector& point) {
    if (weapon_is_inert(weapon))
        return;
    phys_info& phys = weapon.mtype.phys_info;
    if (weapon.id == WEAPON_GUIDED &&
        vm_vec_dot(weapon.orient.fvec, side_of(segnum, sidenum).normals[0]) < HEAD_ON_DOT)
        phys.flags &= ~PF_BOUNCE;
    const bool force_field = side_is_force_field(segnum, sidenum);
    // A shot that costs energy leaves the wall, its trigger and any monitor untouched, and stays
    // alive. Shots with no energy cost go on below.
    if (force_field && Weapon_info[weapon.id].energy_usage != 0) {
        play_and_send_sound_at(SOUND_FORCE_FIELD_BOUNCES_SHOT, segnum, point);
        return;
    }
    if (phys.velocity == vm_vector{})
        return;

    const bool blew = side_blow_up_monitor(segnum, sidenum, point, &weapon, false);
    const bool by_player = is_weapon_of(weapon, OBJ_PLAYER);
    const bool by_guide = fired_by_guide(weapon);
    if (by_guide && game_is(GM_MULTI))
        return;
    // The guide's shots are credited to the local player.
    const int player_num = by_guide ? Player_num : weapon_owner(weapon);
    if (blew) {
        // The watch is made before the trigger runs, so that it can tell whether the level was
        // left. If it was, the segment and the weapon no longer belong to the current level, and
        // nothing below may use them.
        const LevelWatch level;
        trigger_side_crossed(segnum, sidenum, weapon.ctype.laser_info.parent_num, true);
        if (level.left())
            return;
    }
    if (weapon.id == WEAPON_EARTHSHAKER)
        earthshaker_note_detonation();
    const wall_hit_result result = wall_hit_by(segnum, sidenum, weapon.shields, player_num, weapon);

    // A player's shot that broke a monitor or met a special wall skips the ordinary burst sound,
    // so that two do not overlap.
    const bool has_other_sound = by_player && (result != WHP_NOT_SPECIAL || blew);
    weapon_meets_surface(weapon, segnum, sidenum, point, !has_other_sound);

    const bool flare = weapon.id == WEAPON_FLARE;
    // A player's flare is the one weapon that is spared here without bouncing; a force field still
    // ends it below.
    if (!bounces(weapon) && !(by_player && flare))
        weapon.flags |= OF_DEAD;
    if (by_player || by_guide) {
        if (flare && force_field)
            weapon.flags |= OF_DEAD;
        report_friendly_hit(weapon, result);
    }
}
