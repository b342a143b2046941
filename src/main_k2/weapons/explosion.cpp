// The second game's own effects of explosions: flash weapons, mines, dying robots, exhaust.
#include "weapons/explosion.h"

#include <algorithm>
#include <string_view>

#include "data/tables.h"
#include "flow/clock.h"
#include "render/palette_flash.h"
#include "robots/boss.h"
#include "robots/guide.h"
#include "robots/thief.h"
#include "weapons/blast.h"
#include "weapons/debris.h"
#include "weapons/laser.h"
#include "weapons/scatter.h"
#include "weapons/shake.h"
#include "weapons/weapons_rules.h"
#include "world/geometry.h"
#include "world/markers.h"
#include "world/physics.h"

namespace {

constexpr int SMART_CHILDREN = 6;
constexpr fix MINE_SHOCK_LIMIT = 8000.0_fix;  // of force times distance
constexpr fix MAX_BLINDNESS = 4.0_fix;
constexpr int HIDDEN_PART_SUBMODEL = 5;

// 0 unless the blast is a flash weapon's.
int flash_strength(const blast_hit& hit) {
    return hit.source && hit.source->type == OBJ_WEAPON ? Weapon_info[hit.source->id].flash : 0;
}

// A second for each 128 units of force times flash strength, and two frames more.
int stun_frames(fix force, int flash) {
    // Force and F1_0 both carry 16 fraction bits, so the product needs 64 bits. With force 32.0,
    // flash 4 and a frame of 1/64 second it comes to 2^29; shifted by 23 that is 64 frames, one
    // second, and the result is 66. A frame time of zero would divide by zero, hence the separate
    // case.
    const int64_t per_frame = FrameTime == 0 ? 1 : int64_t{force} * flash * F1_0 / FrameTime;
    return static_cast<int>(std::min<int64_t>((per_frame >> 23) + 2, UINT8_MAX));
}

object* create_puff(const object& obj, const vm_vector& pos, fix size) {
    // The point can fall outside the mine when the object is close to a wall. Then there is no
    // puff and the result is null.
    const int segnum = find_point_segment(pos, obj.segnum);
    return segnum < 0 ? nullptr : explosion_create(segnum, pos, size, VCLIP_AFTERBURNER_BLOB);
}

}  // namespace

void weapon_note_detonation(const object& weapon) {
    if (weapon.id == WEAPON_EARTHSHAKER || weapon.id == WEAPON_ROBOT_EARTHSHAKER)
        earthshaker_note_detonation();
}

void weapon_burst(object& weapon) {
    Laser_release_children(weapon, SMART_CHILDREN);
}

bool blast_moves_weapon(const object& weapon) {
    return weapon_is_ship_mine(weapon.id) || weapon.id == WEAPON_PLACED_MINE;
}

void blast_hit_mine(object& mine, const blast_hit& hit) {
    physics_push(mine, hit.push);
    // Force and distance must multiply to more than 8000: a force of 200 at 50 units gives 10000
    // and sets the mine off, while at 30 units it gives 6000 and only pushes it. Placed mines are
    // pushed but not set off here.
    if (weapon_is_ship_mine(mine.id) && fix_mul(hit.force, hit.distance) > MINE_SHOCK_LIMIT) {
        mine.flags |= OF_DEAD;
        weapon_area_explosion(mine, mine.pos);
    }
}

void blast_stun_robot(object& robot, const blast_hit& hit) {
    const int flash = flash_strength(hit);
    if (flash == 0 || Robot_info[robot.id].boss_flag)
        return;
    uint8_t& skip_frames = robot.ctype.ai_info.SKIP_FRAMES;
    // A robot already stunned for a second or more gains nothing from another hit and loses one
    // frame of its stun instead, so steady flashes cannot add up without end. At 1/64 second a
    // frame, that point is 64 skipped frames.
    if (skip_frames * FrameTime >= F1_0) {
        --skip_frames;
        return;
    }
    const int frames = stun_frames(vm_vec_mag(hit.push), flash);
    // The sum is formed as an int and capped at 255 before it goes into the byte, where a larger
    // one would wrap round to a short stun.
    skip_frames = static_cast<uint8_t>(std::min(skip_frames + frames, UINT8_MAX));
    // The random thrust grows with the length of the stun, so a stronger flash turns the robot
    // harder.
    robot.mtype.phys_info.rot_thrust = draw_vector([=] { return rand_centred() * frames / 16; });
    robot.mtype.phys_info.flags |= PF_USES_THRUST;
}

void blast_blind_local_player(const blast_hit& hit) {
    const int flash = flash_strength(hit);
    if (flash == 0)
        return;
    // A flash strength other than 0 means that hit.source is a weapon, so it can be read without a
    // test for null. The player's own flash counts half.
    const int divisor =
        hit.source->ctype.laser_info.parent_signature == ConsoleObject->signature ? 2 : 1;
    const fix glare = hit.force / divisor;
    if (glare <= F1_0)
        return;
    // The limit is applied before the division, so a player's own flash blinds for at most 2.0 and
    // another's for 4.0. Flash 4 with force 40.0 works out at 5.0 and is cut to 4.0, or 2.0 if it
    // was his own.
    Screen_flash_time = std::min(fix_mul_div(flash, hit.force, 32), MAX_BLINDNESS) / divisor;
    const int white = 1 + fix_to_int(glare * 8);
    palette_flash_accumulate(white, white, white);
}

fix blast_damage_to_robot(const object& robot, fix damage) {
    const int boss_flag = Robot_info[robot.id].boss_flag;
    // These bosses are not wholly immune: a quarter of the damage still counts.
    return boss_flag != 0 && boss_traits_of(boss_flag).immune_to_matter ? damage / 4 : damage;
}

void blast_robot_complains(const object& robot, const blast_hit& hit) {
    constexpr std::string_view OUCH = "ouch! ";
    constexpr fix DAMAGE_PER_OUCH = 8.0_fix;
    constexpr int MOST_OUCHES = 4;
    if (!hit.source || !Robot_info[robot.id].companion || flash_strength(hit) != 0)
        return;
    FixedText<OUCH.size() * MOST_OUCHES> complaint;
    // Dividing one fix by another gives a plain count, so damage of 20.0 makes two ouches. The
    // clamp gives one even for a scratch and stops at four, which is what the text has room for.
    for (int i = std::clamp(hit.damage / DAMAGE_PER_OUCH, 1, MOST_OUCHES); i > 0; --i)
        complaint.append(OUCH);
    buddy_message("%s", complaint.c_str());
}

blast_strength robot_death_blast(const object& robot) {
    // A badass of 10 gives 10.0, 40.0 and 350.0. It must not exceed 936, because 35 times the
    // value has to fit in a fix.
    const fix damage = fix_from_int(Robot_info[robot.id].badass);
    return {damage, 4 * damage, 35 * damage};
}

void robot_leave_keepsakes(object& robot) {
    if (Robot_info[robot.id].thief)
        thief_drop_stolen_items(robot);
    if (Robot_info[robot.id].companion)
        automap_drop_guidebot_marker(robot);
}

bool submodel_leaves_debris(const object& obj, int submodel) {
    return !(obj.type == OBJ_ROBOT && obj.id == ROBOT_WITH_HIDDEN_PART &&
             submodel == HIDDEN_PART_SUBMODEL);
}

void debris_set_tumbling(object& debris) {
    // The fixed part on each axis keeps a piece turning even when the random part is 0.
    debris.mtype.phys_info.rot_velocity = {rand_next() + 0x1000, 2 * rand_next() + 0x4000,
                                           3 * rand_next() + 0x2000};
    debris.lifeleft = 1.5_fix + 2 * rand_next();
}

void object_create_small_explosions(const object& obj, int count, fix size, fix lifetime) {
    // The trail starts one radius behind the centre, with the puffs a quarter of a radius to each
    // side of the axis. For a size of 4 that is 4 units back and 1 unit left and right; a single
    // puff goes midway between them.
    const vm_vector tail = vm_vec_scale_add(obj.pos, obj.orient.fvec, -obj.size);
    const vm_vector left = vm_vec_scale_add(tail, obj.orient.rvec, -obj.size / 4);
    const vm_vector right = vm_vec_scale_add(left, obj.orient.rvec, obj.size / 2);

    create_puff(obj, count == 1 ? vm_vec_avg(left, right) : left, size);
    if (count == 1)
        return;
    if (object* puff = create_puff(obj, right, size); puff && lifetime != -1)
        puff->lifeleft = lifetime;
}
