/*
 * Helpers for one frame of a flying weapon: they test its age and speed, bend its course towards a
 * target, and delete it or blow it up. Speed limits come from Weapon_info at the current
 * difficulty, so they are looked up at each use and not stored in the object. The turn per call is
 * fixed while the gain in speed scales with FrameTime, so how often steering is called matters.
 */
#include "weapons/flight.h"

#include <algorithm>

#include "data/tables.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "weapons/explosion.h"
#include "weapons/weapons_rules.h"

namespace {

constexpr fix STRAIGHT_FLIGHT_TIME = 0.125_fix;
constexpr fix MIN_FLYING_SPEED = 2.0_fix;

fix top_speed_of(const object& weapon) {
    return Weapon_info[weapon.id].speed[Difficulty_level];
}

// A negative homing_distance means no warning yet. Otherwise the smallest distance wins, so
// several homing weapons can report in any order.
void warn_local_player(fix distance) {
    fix& nearest = local_player().homing_distance;
    if (nearest < 0 || distance < nearest)
        nearest = distance;
}

// A slow weapon gains half its top speed per second: with a top speed of 100 and a frame of 1/10
// s, it gains 5.
void steer(object& weapon, const vm_vector& to_target, fix top_speed) {
    vm_vector& velocity = weapon.mtype.phys_info.velocity;
    vm_vector course = velocity;
    fix speed = vm_vec_normalize_quick(course);
    if (speed + F1_0 < top_speed)
        speed = std::min(speed + fix_mul(top_speed, FrameTime / 2), top_speed);

    // Blobs have no nose to swing round, and turn twice as hard.
    const bool has_model = Weapon_info[weapon.id].render_type == WEAPON_RENDER_POLYMODEL;
    // Both vectors have length 1.0, so a target at a right angle turns a model by 45 degrees and a
    // blob by about 63.
    course += has_model ? to_target : to_target + to_target;
    vm_vec_normalize_quick(course);
    velocity = vm_vec_copy_scale(course, speed);
    if (has_model)
        vm_vector_to_matrix(
            weapon.orient, vm_vec_copy_normalize_quick(vm_vec_scale_add(
                               weapon.orient.fvec, HOMING_NOSE_FOLLOWS_VELOCITY ? velocity : course,
                               HOMING_NOSE_TURN_RATE * FrameTime)));
}

}  // namespace

void weapon_expire(object& weapon) {
    // The object is only marked dead here, so its id and position still serve the blast below.
    weapon.flags |= OF_DEAD;
    if (Weapon_info[weapon.id].damage_radius != 0)
        weapon_area_explosion(weapon, weapon.pos);
}

// Each weapon is looked at in every fourth frame.
bool weapon_delete_if_stalled(object& weapon) {
    // The low two bits of signature and frame must match: signature 6 is checked in frames 2, 6
    // and 10. Types with a listed speed of 0 are meant to be slow and are spared.
    const bool stalled = ((weapon.signature ^ Frame_counter) & 3) == 0 &&
                         weapon.id != WEAPON_FLARE && top_speed_of(weapon) > 0 &&
                         vm_vec_mag(weapon.mtype.phys_info.velocity) < MIN_FLYING_SPEED;
    if (stalled)
        object_delete(object_number(weapon));
    // After true the object has been deleted, so the caller must not go on using it.
    return stalled;
}

void weapon_keep_full_speed(object& weapon) {
    vm_vector& velocity = weapon.mtype.phys_info.velocity;
    if (weapon.id == WEAPON_FUSION)
        velocity = vm_vec_copy_scale(vm_vec_copy_normalize(velocity), top_speed_of(weapon));
}

bool weapon_is_homing(const object& weapon) {
    return Weapon_info[weapon.id].homing_flag &&
           !weapon_is_no_older_than(weapon, STRAIGHT_FLIGHT_TIME);
}

void weapon_steer_at(object& weapon, const object& target) {
    // Kept, or a target found by a search would be steered at only in the frames that search.
    weapon.ctype.laser_info.track_goal = static_cast<int16_t>(object_number(target));
    const auto [to_target, distance] = vm_vec_direction_quick(target.pos, weapon.pos);
    if (object_number(target) == local_player().objnum)
        warn_local_player(distance);
    steer(weapon, to_target, top_speed_of(weapon));
}

void weapon_limit_speed(object& weapon) {
    vm_vector& velocity = weapon.mtype.phys_info.velocity;
    const fix top_speed = top_speed_of(weapon);
    const fix speed = vm_vec_mag_quick(velocity);
    // A top speed of 0 means no limit.
    if (speed > top_speed && top_speed != 0)
        velocity = vm_vec_scale_ratio(velocity, top_speed, speed);
}

bool weapon_is_child_of(const object& weapon, int objnum) {
    const laser_info& info = weapon.ctype.laser_info;
    // Object slots are reused, so the number alone could name a newcomer; the signature tells them
    // apart.
    return weapon.type == OBJ_WEAPON && info.parent_num == objnum &&
           info.parent_signature == Objects[objnum].signature;
}

bool weapon_is_no_older_than(const object& weapon, fix age) {
    return Game_clock <= weapon.ctype.laser_info.creation_time + age;
}
