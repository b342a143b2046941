/*
 * Decides what a boss does when a weapon hits it and whether the hit may hurt. The traits for its
 * boss_flag lead the way: a player's shot may first bring out robots, then either the weak spot or
 * the immunities to matter and energy settle the result. A shot that misses the weak spot can draw
 * a hint from the guide and, if it is energy, is thrown back.
 */
#include "world/boss_hits.h"

#include "data/tables.h"
#include "flow/clock.h"
#include "robots/boss.h"
#include "robots/guide.h"
#include "weapons/scatter.h"
#include "world/contact.h"
#include "world/damage.h"
#include "world/geometry.h"

namespace {

constexpr fix HINT_INTERVAL = 20.0_fix;
constexpr const char* WEAK_SPOT_HINTS[] = {"Hit him in the back!", "He's invulnerable there!",
                                           "Get behind him and fire!", "Hit the glowing spot!"};

// Never refilled, so at most five hints are given in one run of the program.
int Boss_hints_left = 5;
fix Boss_hint_time;  // 0 before the first

void spew_robots(object& boss, const boss_traits& traits, const vm_vector& point) {
    // The gate timer is run down, or the second robot could not follow the first at once.
    if (traits.spews_second_robot && rand_coin() && boss_spew_robot(boss, point) != -1)
        Boss_last_gate_time = Game_clock - Boss_gate_interval - 1;
    boss_spew_robot(boss, point);
}

void hint_at_weak_spot() {
    // 0x8000 << 5 is 16 seconds, so with HINT_INTERVAL the first hint waits until the game clock
    // has passed 36 seconds plus the random part.
    if (Boss_hint_time == 0)
        Boss_hint_time = (rand_next() + 0x8000) << 5;
    if (Boss_hints_left == 0 || Boss_hint_time + HINT_INTERVAL >= Game_clock)
        return;
    Boss_hints_left--;
    Boss_hint_time = Game_clock;
    // The 4 must match the number of entries in WEAK_SPOT_HINTS.
    buddy_message("%s", WEAK_SPOT_HINTS[rand_below(4)]);
}

// The shot itself is spent; a copy flies back at a quarter of its speed.
void reflect_shot(const object& weapon, const vm_vector& outwards) {
    const int objnum =
        object_create(weapon.type, weapon.id, weapon.segnum, weapon.pos, &weapon.orient,
                      weapon.size, weapon.control_type, weapon.movement_type, weapon.render_type);
    // With no object to be had, the shot is simply not thrown back.
    if (objnum == -1)
        return;
    object& copy = Objects[objnum];
    const weapon_info& type = Weapon_info[weapon.id];
    if (copy.render_type == RT_POLYOBJ && model_exists(type.model_num)) {
        copy.rtype.pobj_info.model_num = type.model_num;
        copy.size = fix_div_guarded(Polygon_models[type.model_num].rad, type.po_len_to_width_ratio);
    }
    vm_vector course = weapon.mtype.phys_info.velocity;
    const fix speed = vm_vec_normalize(course);
    phys_info& phys = copy.mtype.phys_info;
    phys.mass = type.mass;
    phys.drag = type.drag;
    phys.thrust = {};
    phys.velocity = vm_vec_copy_scale(vm_vec_scale_add(outwards, course, -2.0_fix), speed / 4);
}

bool hits_weak_spot(const object& boss, const object& weapon, const vm_vector& point) {
    const vm_vector outwards = vm_vec_copy_normalize(point - boss.pos);
    // The dot product is 1 for a hit straight ahead of the boss and -1 for one straight behind, so
    // a lower limit means a smaller spot at its back.
    if (vm_vec_dot(outwards, boss.orient.fvec) <= Boss_weak_spot_dot)
        return true;
    // The point may lie in no segment, and then there is no sound, but the hint and the reflection
    // still follow.
    if (const int segnum = find_point_segment(point, boss.segnum); segnum != -1)
        play_sound_at(SOUND_SHOT_BLOCKED, segnum, point);
    hint_at_weak_spot();
    if (!Weapon_info[weapon.id].matter)
        reflect_shot(weapon, outwards);
    return false;
}

}  // namespace

bool boss_weapon_hit_check(object& boss, const object& weapon, const vm_vector& point) {
    const boss_traits& traits = boss_traits_of(Robot_info[boss.id].boss_flag);
    const bool matter = Weapon_info[weapon.id].matter;
    // Comes before the immunity tests, so even a shot that does no damage can bring robots out.
    if (is_weapon_of(weapon, OBJ_PLAYER) &&
        (matter ? traits.spews_on_matter : traits.spews_on_energy))
        spew_robots(boss, traits, point);
    // For a boss with a weak spot the immunity traits are never consulted.
    if (traits.has_weak_spot)
        return hits_weak_spot(boss, weapon, point);
    const bool immune = matter ? traits.immune_to_matter : traits.immune_to_energy;
    if (immune)
        play_sound_at(SOUND_SHOT_BLOCKED, boss.segnum, point);
    return !immune;
}
