// Making a weapon object and sending it on its way.
#include "weapons/laser.h"

#include "data/ids.h"
#include "flow/game.h"
#include "misc/error.h"
#include "misc/rand.h"
#include "platform/timer.h"
#include "render/object_draw.h"
#include "sound/digi.h"
#include "weapons/explosion.h"
#include "weapons/flight.h"
#include "weapons/launch.h"
#include "weapons/weapons_rules.h"
#include "world/fvi.h"
#include "world/geometry.h"

namespace {

constexpr int MAX_PARENT_CHAIN = 10;
constexpr fix SIGHT_RADIUS = 0x10;

// The entry to write next. It wraps round, so the ninth shot overwrites the first.
size_t Next_muzzle_flash;

void note_robot_shot(int segnum, const vm_vector& pos) {
    Muzzle_flashes[Next_muzzle_flash] = {timer_fix_seconds(), static_cast<int16_t>(segnum), pos};
    Next_muzzle_flash = (Next_muzzle_flash + 1) % Muzzle_flashes.size();
}

struct weapon_shape {
    object_render render;
    fix size;
};

// Gives the draw type and the collision size together, as object_create needs both. A model's size
// is its radius divided by its length-to-width ratio: radius 6 and ratio 3 give 2. An unknown
// render type ends the program.
weapon_shape shape_of(const weapon_info& info) {
    switch (info.render_type) {
    case WEAPON_RENDER_NONE:
        return {RT_NONE, F1_0};
    case WEAPON_RENDER_BLOB:
        return {RT_WEAPON_BITMAP, info.blob_size};
    case WEAPON_RENDER_POLYMODEL:
        return {RT_POLYOBJ,
                fix_div_guarded(Polygon_models[info.model_num].rad, info.po_len_to_width_ratio)};
    case WEAPON_RENDER_VCLIP:
        return {RT_WEAPON_VCLIP, info.blob_size};
    default:
        fatal_error("Invalid weapon render type in Laser_create_new\n");
    }
}

// Makes the bare object with its physics constants; launch gives it parent, orientation and
// velocity. Gives -1 when no object could be created.
int weapon_object_create(int weapon_type, int segnum, const vm_vector& pos) {
    const weapon_info& info = Weapon_info[weapon_type];
    const auto [render, size] = shape_of(info);
    const int objnum = object_create(OBJ_WEAPON, weapon_type, segnum, pos, nullptr, size, CT_WEAPON,
                                     MT_PHYSICS, render);
    if (objnum < 0)
        return -1;

    object& weapon = Objects[objnum];
    if (render == RT_POLYOBJ)
        weapon.rtype.pobj_info.model_num = info.model_num;
    phys_info& motion = weapon.mtype.phys_info;
    motion.mass = info.mass;
    motion.drag = info.drag;
    motion.thrust = {};
    // Added to the flags that object_create has set, not put in their place.
    motion.flags |= weapon_bounce_flags(info);
    return objnum;
}

// What a weapon releases is credited to whoever fired that weapon.
const object& shooter_behind(const object& parent, const object& weapon) {
    // Climbs from weapon to weapon until it reaches something that is not a weapon, such as the
    // ship whose missile released this one. If the chain breaks, the last weapon reached gets the
    // credit.
    const object* shooter = &parent;
    for (int step = 0; step < MAX_PARENT_CHAIN && shooter->type == OBJ_WEAPON; ++step) {
        const laser_info& link = shooter->ctype.laser_info;
        if (link.parent_num < 0)
            break;
        const object& next = Objects[link.parent_num];
        // An ancestor may be gone and its slot reused, even by the new weapon itself. These tests,
        // with the step limit, keep a stale link from making a weapon its own shooter or the walk
        // from running for ever.
        if (&next == shooter || &next == &weapon ||
            (PARENT_CHAIN_CHECKS_SIGNATURES && next.signature != link.parent_signature))
            break;
        shooter = &next;
    }
    return *shooter;
}

bool starts_ahead_of_gun(const object& weapon, const object& parent) {
    if (weapon.render_type == RT_NONE || weapon.id == WEAPON_FLARE)
        return false;
    return ROBOT_SHOTS_START_AHEAD ? parent.type != OBJ_WEAPON : parent.type == OBJ_PLAYER;
}

// Its tail, not its middle, then lies at the gun.
void move_ahead_of_gun(object& weapon, const vm_vector& direction) {
    // Only models have a length here; other kinds move ahead by Laser_start_offset alone.
    const fix half_length =
        weapon.render_type == RT_POLYOBJ ? Polygon_models[weapon.rtype.pobj_info.model_num].rad : 0;
    const vm_vector pos = vm_vec_scale_add(weapon.pos, direction, half_length + Laser_start_offset);
    const int segnum = find_point_segment(pos, weapon.segnum);
    // A point outside the level leaves the weapon at the gun, where its segment is known to be
    // right.
    if (segnum < 0)
        return;
    weapon.pos = pos;
    // The position alone is not enough: the object must also be filed under the segment that it
    // now lies in.
    if (segnum != weapon.segnum)
        object_move_to_segment(object_number(weapon), segnum);
}

// Negative when it moves backwards.
fix signed_speed(const object& obj) {
    const vm_vector& velocity = obj.mtype.phys_info.velocity;
    const fix speed = vm_vec_mag(velocity);
    return vm_vec_dot(velocity, obj.orient.fvec) < 0 ? -speed : speed;
}

// The listed speed is adjusted in order: varied, quartered for smart children, halved for types
// with thrust, and only then raised by the ship's speed. So the ship's share is never cut down. A
// listed 80 with thrust starts at 40.
void set_in_motion(object& weapon, const vm_vector& direction, const object& parent) {
    const weapon_info& info = Weapon_info[weapon.id];
    fix speed = info.speed[Difficulty_level];
    if constexpr (WEAPON_SPEEDS_VARY)
        speed = weapon_varied_speed(info, speed);
    if (weapon_is_smart_child(weapon.id))
        speed /= 4;
    if (info.thrust != 0)
        speed /= 2;
    if (weapon_is_ship_mine(weapon.id))
        speed += signed_speed(parent);

    phys_info& motion = weapon.mtype.phys_info;
    motion.velocity = vm_vec_copy_scale(direction, speed);
    // Scaling the velocity by thrust / speed leaves a vector of the length info.thrust: speed 40
    // and thrust 10 give a factor of 0.25. The guarded division covers a speed of 0.
    if (info.thrust != 0)
        motion.thrust = vm_vec_copy_scale(motion.velocity, fix_div_guarded(info.thrust, speed));
}

void launch(object& weapon, const vm_vector& direction, const object& parent, bool make_sound) {
    const weapon_info& info = Weapon_info[weapon.id];
    if (parent.type == OBJ_PLAYER)
        weapon_apply_ship_upgrades(weapon, parent);
    if (weapon_is_smart_child(weapon.id))
        weapon.mtype.phys_info.flags |= PF_BOUNCE;
    if (weapon.id == WEAPON_FLARE)
        weapon.mtype.phys_info.flags |= PF_STICK;
    weapon.shields = info.strength[Difficulty_level];
    weapon.lifeleft = info.lifetime;
    // The credit goes to the shooter at the end of the chain, but the steps below still use the
    // direct parent, since flash, sound and motion depend on where the weapon really came from.
    weapon_set_parent(weapon, shooter_behind(parent, weapon));
    if (weapon.render_type == RT_POLYOBJ || info.homing_flag)
        vm_vector_to_matrix(weapon.orient, direction, parent.orient.uvec);

    // Flash and sound use the weapon's position, so they come before it is moved ahead of the gun.
    weapon_show_muzzle_flash(weapon, parent);
    if (make_sound)
        weapon_play_firing_sound(weapon, parent, weapon.id == WEAPON_VULCAN ? 0.5_fix : F1_0);
    if (starts_ahead_of_gun(weapon, parent))
        move_ahead_of_gun(weapon, direction);
    set_in_motion(weapon, direction, parent);
    // A random change to the lifetime, so flares do not all burn equally long.
    if (weapon.id == WEAPON_FLARE)
        weapon.lifeleft += rand_next() * 4 - F1_0;
}

}  // namespace

void weapon_set_parent(object& weapon, const object& parent) {
    laser_info& info = weapon.ctype.laser_info;
    info.parent_type = parent.type;
    info.parent_num = static_cast<int16_t>(object_number(parent));
    // Kept beside the number so that weapon_is_child_of can tell when the parent's slot has a new
    // owner.
    info.parent_signature = parent.signature;
}

// The viewer's own would fill the view.
void weapon_show_muzzle_flash(const object& weapon, const object& parent) {
    const weapon_info& info = Weapon_info[weapon.id];
    // A weapon released by another weapon shows no flash, and a negative clip number means that
    // the type has none.
    if (&parent != Viewer_object && parent.type != OBJ_WEAPON && info.flash_vclip >= 0)
        explosion_create(weapon.segnum, weapon.pos, info.flash_size, info.flash_vclip);
}

void weapon_play_firing_sound(const object& weapon, const object& parent, fix own_volume) {
    const int sound = Weapon_info[weapon.id].flash_sound;
    if (sound < 0)
        return;
    // The viewer hears his own shot without a position, at the volume given; others are heard from
    // the gun at full volume, so own_volume does not affect them.
    if (&parent == Viewer_object)
        digi_play_sound_2d(sound, own_volume);
    else
        digi_attach_to_position(sound, weapon.segnum, 0, weapon.pos, false, F1_0);
}

int Laser_create_new(const vm_vector& direction, const vm_vector& pos, int segnum,
                     int parent_objnum, int weapon_type, bool make_sound) {
    // The type indexes Weapon_info from here on, so an unknown one is replaced by the first laser.
    if (weapon_type < 0 || weapon_type >= N_weapon_types)
        weapon_type = WEAPON_LASER_1;
    object& parent = Objects[parent_objnum];
    // Noted before the object is made, so the surroundings light up even if no object slot is
    // free.
    if (parent.type == OBJ_ROBOT)
        note_robot_shot(segnum, pos);

    const int objnum = weapon_object_create(weapon_type, segnum, pos);
    if (objnum < 0)
        return -1;
    if constexpr (HAS_OMEGA_CANNON) {
        // When this is true the weapon has been dealt with, and the normal launch must not run on
        // it.
        if (omega_takes_over(Objects[objnum], direction, pos, parent))
            return objnum;
    }
    launch(Objects[objnum], direction, parent, make_sound);
    return objnum;
}

// For shooters whose gun position is already known. Unlike firing_segment, it gives up when
// anything at all, object or wall, lies between the shooter's centre and the gun.
int Laser_create_from_object(const vm_vector& direction, const vm_vector& pos, int shooter_objnum,
                             int weapon_type, bool make_sound) {
    const object& shooter = Objects[shooter_objnum];
    const fvi_info to_gun = fvi_cast({.p0 = shooter.pos,
                                      .p1 = pos,
                                      .startseg = shooter.segnum,
                                      .thisobjnum = shooter_objnum,
                                      .flags = FVI_OBJECTS | FVI_PASS_TRANSPARENT});
    if (to_gun.hit_type != HIT_NONE || to_gun.hit_seg < 0)
        return -1;
    return Laser_create_new(direction, to_gun.hit_pnt, to_gun.hit_seg, shooter_objnum, weapon_type,
                            make_sound);
}

// A cast names the object in its way first and the moving one second.
bool weapon_objects_related(int objnum_a, int objnum_b) {
    // Casts can report no object as a negative number, which must not index Objects.
    if (objnum_a < 0 || objnum_b < 0)
        return false;
    const object& a = Objects[objnum_a];
    const object& b = Objects[objnum_b];
    // If a is the child, its parent is b, the moving one, hence true. In the second case the
    // weapon itself moves into its parent.
    if (weapon_is_child_of(a, objnum_b))
        return weapon_spares_parent(a, true);
    if (weapon_is_child_of(b, objnum_a))
        return weapon_spares_parent(b, false);
    return a.type == OBJ_WEAPON && b.type == OBJ_WEAPON && weapons_pass_each_other(a, b);
}

// True only when the cast reaches the target's centre without a hit. The caller's flags decide
// what can block the view.
bool object_has_line_of_sight(const object& from, const object& to, int fvi_flags) {
    const fvi_query sight{.p0 = from.pos,
                          .p1 = to.pos,
                          .startseg = from.segnum,
                          .rad = SIGHT_RADIUS,
                          .thisobjnum = object_number(from),
                          .flags = fvi_flags};
    return fvi_cast(sight).hit_type == HIT_NONE;
}

// Models and clips are drawn like those of any other object.
void Laser_render(const object& weapon) {
    const weapon_info& info = Weapon_info[weapon.id];
    // The check relies on the render types being numbered in order, with the clip type last.
    const int first_valid =
        INVISIBLE_WEAPONS_MAY_BE_DRAWN ? WEAPON_RENDER_NONE : WEAPON_RENDER_LASER;
    if (info.render_type < first_valid || info.render_type > WEAPON_RENDER_VCLIP)
        fatal_error("Invalid weapon render type in Laser_render\n");
    if (info.render_type == WEAPON_RENDER_BLOB)
        object_draw_bitmap(weapon, info.bitmap);
}
