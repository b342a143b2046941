/*
 * Applies the effects of an object meeting a side of the mine. Hits and slides enter separately,
 * and each picks a reaction by object type, with ships reacting only when they are the local one.
 * The other functions are the steps for such reactions: sounds, damage, pushes, explosions and
 * changes of overlay texture. Two things outlast a call: the time of the last scrape sound, and
 * the entries of Effects, which record the side they are running on.
 */
#include "world/wall_hits.h"

#include <algorithm>

#include "data/piggy.h"
#include "flow/clock.h"
#include "misc/error.h"
#include "render/palette_flash.h"
#include "weapons/explosion.h"
#include "weapons/scatter.h"
#include "world/collide.h"
#include "world/contact.h"
#include "world/damage.h"
#include "world/door.h"
#include "world/fvi.h"
#include "world/random_vector.h"
#include "world/texel.h"

namespace {

// Measured on Game_clock; a recoil that follows the last sound within this gap is silent.
constexpr fix SCRAPE_SOUND_GAP = 0.25_fix;

// Shared by all recoils, whichever side or sound they involve.
fix Scrape_sound_time;

// The effect that shows a monitor breaking can run on one side at a time.
bool start_breaking_effect(const effect_clip& effect, int segnum, int sidenum) {
    // Each false return leaves the side untouched, so the caller still has to change the overlay.
    if (effect.dest_eclip == -1)
        return false;
    effect_clip& breaking = Effects[effect.dest_eclip];
    // A segnum other than -1 marks the entry as taken by another side; overwriting it would
    // abandon that side halfway through its animation.
    if (breaking.segnum != -1 || breaking.changing_wall_texture == -1)
        return false;
    breaking.flags |= EFFECT_ONE_SHOT;
    breaking.time_left = breaking.vc.frame_time;
    breaking.frame_count = 0;
    breaking.segnum = segnum;
    breaking.sidenum = sidenum;
    breaking.dest_bm_num = effect.dest_bm_num;
    overlay_replace(side_of(segnum, sidenum), breaking.changing_wall_texture);
    return true;
}

}  // namespace

// A type without a case is fatal, so a new object type has to be listed here even if walls do
// nothing to it.
void collide_object_wall(object& obj, fix hit_speed, int segnum, int sidenum,
                         const vm_vector& point) {
    switch (obj.type) {
    case OBJ_PLAYER:
        if (object_is_local_ship(obj))
            player_hits_wall(obj, hit_speed, segnum, sidenum, point);
        break;
    case OBJ_ROBOT:
        robot_hits_wall(obj, segnum, sidenum);
        break;
    case OBJ_WEAPON:
        weapon_hits_wall(obj, segnum, sidenum, point);
        break;
    case OBJ_DEBRIS:
        object_explode(obj, 0);
        break;
    case OBJ_FIREBALL:
    case OBJ_HOSTAGE:
    case OBJ_CAMERA:
    case OBJ_POWERUP:
    case OBJ_GHOST:
        break;
    case OBJ_NONE:
        fatal_error("A object of type NONE hit a wall!\n");
    default:
        fatal_error("Unhandled object type hit wall in collide\n");
    }
}

// Slides are far more lenient than hits: types not named here, robots and remote ships among them,
// are ignored instead of being fatal.
void collide_player_wall(object& obj, int segnum, int sidenum, const vm_vector& point) {
    if (object_is_local_ship(obj))
        player_scrapes_wall(obj, segnum, sidenum, point);
    else if (obj.type == OBJ_WEAPON)
        weapon_hits_wall(obj, segnum, sidenum, point);
    else if (obj.type == OBJ_DEBRIS)
        object_explode(obj, 0);
}

// One matching bit of `tmi_flags` is enough. An overlay number of 0 means that there is no
// overlay, so entry 0 of the table must not be consulted for it.
bool side_has_texture_flag(int segnum, int sidenum, int tmi_flags) {
    const side& s = side_of(segnum, sidenum);
    return (Tmap_info[s.tmap_num].flags & tmi_flags) ||
           (s.tmap_num2 != 0 && (Tmap_info[s.overlay_texture()].flags & tmi_flags));
}

void ship_crash_sound(fix hit_speed, int segnum, const vm_vector& point) {
    // Volume grows linearly above the harmful speed: about 52.67 is 10 over and gives 0.5, and
    // from about 62.67 on it stays at full. Slower hits come out zero or negative and make no
    // sound.
    const fix volume = std::min((hit_speed - HARMFUL_HIT_SPEED) / 20, F1_0);
    if (volume > 0)
        play_and_send_sound_at(SOUND_SHIP_HITS_WALL, segnum, point, volume);
}

// The glow shows even when the ship is invulnerable.
void ship_burn(object& ship, fix damage) {
    player_take_damage(ship, &ship, damage);
    // The flash grows by four per point of damage, so 2.5 points add 10 to the first component.
    palette_flash_accumulate(fix_to_int(damage * 4), 0, 0);
}

// Replaces the spin about x and z instead of adding to it, so repeated calls don't build up; y
// keeps its value.
void ship_tumble(object& ship) {
    vm_vector& spin = ship.mtype.phys_info.rot_velocity;
    spin.x = rand_centred() / 2;
    spin.z = rand_centred() / 2;
}

// Only the sound is limited in rate; the push is applied on every call.
void ship_recoil_from_side(object& ship, int sound, int segnum, int sidenum,
                           const vm_vector& point) {
    // A clock behind the stored time has been set back. Without the second test the sound would
    // stay off until the clock caught up again.
    if (Game_clock > Scrape_sound_time + SCRAPE_SOUND_GAP || Game_clock < Scrape_sound_time) {
        play_and_send_sound_at(sound, segnum, point);
        Scrape_sound_time = Game_clock;
    }
    // The random part is an eighth as long as the unit normal, so the direction varies a little
    // but still leads away from the side.
    const vm_vector away =
        vm_vec_scale_add(side_of(segnum, sidenum).normals[0], vec_random_unit(), 0.125_fix);
    object_push_scaled(ship, vm_vec_copy_normalize_quick(away), 8.0_fix);
}

bool robot_opens_plain_door(int segnum, int sidenum) {
    const wall* w = wall_of(segnum, sidenum);
    // `w` is null for a side without a wall, so that test has to come first.
    if (!w || w->type != WALL_DOOR || w->state != WALL_DOOR_CLOSED ||
        (w->flags & WALL_DOOR_LOCKED) || w->keys != KEY_NOT_NEEDED)
        return false;
    door_open(segnum, sidenum);
    return true;
}

// A shot whose parent is gone, or is something other than a player, gives -1.
int weapon_owner(const object& weapon) {
    const object* parent = weapon_parent(weapon);
    return parent && parent->type == OBJ_PLAYER ? parent->id : -1;
}

// Uses the weapon's strength at the current difficulty, with fixed amounts added so that even a
// weak shot makes a noticeable blast. A strength of 40 gives 20 damage and a force of 25.
void weapon_burst_in_lava(object& weapon, int vclip_num, int segnum, const vm_vector& point) {
    const weapon_info& type = Weapon_info[weapon.id];
    const fix strength = type.strength[Difficulty_level];
    area_explosion_and_weapon(&weapon, segnum, point, type.impact_size + 3.0_fix, vclip_num,
                              {.max_damage = strength / 4 + 10.0_fix,
                               .max_distance = type.damage_radius + 30.0_fix,
                               .max_force = strength / 2 + 5.0_fix},
                              weapon.ctype.laser_info.parent_num);
}

void weapon_burst_on_wall(object& weapon, const vm_vector& point, bool with_sound) {
    const weapon_info& type = Weapon_info[weapon.id];
    // The sound comes before the test for a clip, so a weapon without an impact clip is still
    // heard. That test then skips the area damage as well as the visible explosion.
    if (with_sound && type.wall_hit_sound >= 0 && !(weapon.flags & OF_NO_HIT_SOUND))
        play_sound_at(type.wall_hit_sound, weapon.segnum, weapon.pos);
    if (type.wall_hit_vclip < 0)
        return;
    if (type.damage_radius != 0)
        weapon_area_explosion(weapon, point);
    else
        explosion_create(weapon.segnum, weapon.pos, type.impact_size, type.wall_hit_vclip);
}

const effect_clip* overlay_breakable_effect(const side& s) {
    const int effect_num = Tmap_info[s.overlay_texture()].eclip_num;
    if (s.tmap_num2 == 0 || effect_num == -1)
        return nullptr;
    const effect_clip& effect = Effects[effect_num];
    // An effect flagged as one-shot is already playing its breaking animation, so it can't be
    // broken again.
    return effect.dest_bm_num == -1 || (effect.flags & EFFECT_ONE_SHOT) ? nullptr : &effect;
}

// Expects a side that has an overlay; overlay 0 is not checked for here. The top two bits of
// tmap_num2 are the rotation, so 0xC005 is looked up with rotation 3.
bool overlay_covers_point(int segnum, int sidenum, const vm_vector& point) {
    const side& s = side_of(segnum, sidenum);
    return !texel_is_transparent(resident_bitmap(Textures[s.overlay_texture()]),
                                 face_hit_uv(point, segnum, sidenum, 0), s.tmap_num2 >> 14);
}

// Keeps the old rotation. `tmap_num` must not reach into the rotation bits, because it is merged
// with a plain OR.
void overlay_replace(side& s, int tmap_num) {
    s.tmap_num2 = static_cast<uint16_t>((s.tmap_num2 & OVERLAY_ROTATION_MASK) | tmap_num);
}

// Expects an effect that overlay_breakable_effect accepted: its dest_bm_num is then not -1, which
// would set every bit of the overlay number.
void monitor_explode(const effect_clip& effect, int segnum, int sidenum, const vm_vector& point) {
    if (effect.dest_vclip >= 0) {
        explosion_create(segnum, point, effect.dest_size, effect.dest_vclip);
        play_sound_at(Vclips[effect.dest_vclip].sound_num, segnum, point);
    }
    if (effect.sound_num != SOUND_NONE)
        digi_unlink_side_sounds(segnum, sidenum, effect.sound_num);
    // Without a free breaking animation the side goes straight to its destroyed texture.
    if (!start_breaking_effect(effect, segnum, sidenum))
        overlay_replace(side_of(segnum, sidenum), effect.dest_bm_num);
}
