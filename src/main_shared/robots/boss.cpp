/*
 * Carries out the steps of a boss fight: cloaking, teleporting under the cloak, gating in robots,
 * and dying. The steps are paced by comparing Game_clock with the shared Boss_ times, which each
 * step sets as it succeeds. Gating checks the request and the interval, looks for room, and then
 * creates, equips and morphs in the robot. In a multiplayer game the cloak and the teleport are
 * also sent to the other players.
 */
#include "robots/boss.h"

#include <algorithm>

#include "flow/clock.h"
#include "flow/player.h"
#include "misc/bytes.h"
#include "misc/rand.h"
#include "render/morph.h"
#include "robots/ai_multi.h"
#include "robots/animation.h"
#include "robots/robot_kinds.h"
#include "robots/robots_rules.h"
#include "sound/digi.h"
#include "weapons/drops.h"
#include "weapons/explosion.h"
#include "world/geometry.h"
#include "world/reactor.h"
#include "world/segment.h"

namespace {

// As matcen_creator.
constexpr int8_t GATED_BY_BOSS = -1;

constexpr fix GATE_FLASH_SIZE = 10.0_fix;

// The fade at either end of a cloak, during which the boss stays where it is.
constexpr fix CLOAK_FADE_TIME = 0x25555;

void play_appearance_sound(int segnum, const vm_vector& pos) {
    digi_attach_to_position(Vclips[VCLIP_ROBOT_APPEARS].sound_num, segnum, 0, pos, false, F1_0);
}

bool too_many_gated_robots() {
    const auto alive = std::ranges::count_if(object_slots(), [](const object& obj) {
        return obj.type == OBJ_ROBOT && obj.matcen_creator == GATED_BY_BOSS;
    });
    // The count is taken before the new robot exists and may equal the limit, so one more than
    // this sum can be alive.
    return alive > GATED_ROBOT_ALLOWANCE + 2 * Difficulty_level;
}

bool spot_is_occupied(int segnum, const vm_vector& pos, fix radius) {
    // Walks the list of objects linked to this segment; something close by in a neighbouring
    // segment is not seen.
    for (int objnum = Segments[segnum].objects; objnum != -1; objnum = Objects[objnum].next) {
        const object& obj = Objects[objnum];
        const bool solid =
            obj.type == OBJ_PLAYER || obj.type == OBJ_ROBOT || obj.type == OBJ_CNTRLCEN;
        if (solid && vm_vec_dist_quick(pos, obj.pos) < obj.size + radius)
            return true;
    }
    return false;
}

int create_robot_if_room(int segnum, int robot_type, const std::optional<vm_vector>& place) {
    if (too_many_gated_robots())
        return -1;
    const vm_vector pos = place ? *place : segment_random_point(segnum);
    const fix radius = Polygon_models[Robot_info[robot_type].model_num].rad;
    if (spot_is_occupied(segnum, pos, radius))
        return -1;
    return object_create(OBJ_ROBOT, robot_type, segnum, pos, &vm_identity_matrix, radius, CT_AI,
                         MT_PHYSICS, RT_POLYOBJ);
}

void equip_gated_robot(object& robot) {
    const robot_info& type = robot_info_of(robot);
    robot.rtype.pobj_info.model_num = type.model_num;
    robot.rtype.pobj_info.subobj_flags = 0;
    robot.mtype.phys_info.mass = type.mass;
    robot.mtype.phys_info.drag = type.drag;
    robot.mtype.phys_info.flags |= PF_LEVELLING;
    robot.shields = type.strength;
    // This mark is what too_many_gated_robots counts by, so a robot without it would escape the
    // limit.
    robot.matcen_creator = GATED_BY_BOSS;
    boss_init_gated_robot(robot);
}

}  // namespace

void boss_clamp_times() {
    Boss_last_teleport_time = std::min(Boss_last_teleport_time, Game_clock);
    Boss_last_gate_time = std::min(Boss_last_gate_time, Game_clock);
}

bool boss_teleport_is_due() {
    // With the default cloak of 7 seconds and a fade of about 2.33, this leaves the stretch from
    // 2.33 to 4.67 seconds into the cloak, provided that the last teleport is also long enough
    // ago.
    return Game_clock - Boss_cloak_start_time > CLOAK_FADE_TIME &&
           Boss_cloak_end_time - Game_clock > CLOAK_FADE_TIME &&
           Game_clock - Boss_last_teleport_time > Boss_teleport_interval;
}

void boss_cloak(object& boss) {
    Boss_cloak_start_time = Game_clock;
    Boss_cloak_end_time = Game_clock + Boss_cloak_duration;
    boss.ctype.ai_info.IS_CLOAKED = 1;
    if (game_is(GM_MULTI))
        multi_send_boss_action(object_number(boss), BOSS_ACTION_CLOAK, 0, 0);
}

void boss_teleport(object& boss) {
    if (Num_boss_teleport_segs == 0)
        return;
    const int objnum = object_number(boss);
    // The shift by 15 scales the random number to the list: 0x4000 with 10 entries gives 5.
    const int entry = rand_next() * Num_boss_teleport_segs >> 15;
    // The index into the list is sent, not the segment, so both ends need the same list in the
    // same order.
    if (game_is(GM_MULTI))
        multi_send_boss_action(objnum, BOSS_ACTION_TELEPORT, entry, 0);

    const int segnum = Boss_teleport_segs[entry];
    boss.pos = segment_center(segnum);
    object_move_to_segment(objnum, segnum);
    Boss_last_teleport_time = Game_clock;
    // Faces the player from the new place, so the position has to be set before this.
    vm_vector_to_matrix(boss.orient, Objects[local_player().objnum].pos - boss.pos);

    play_appearance_sound(segnum, boss.pos);
    // The old sounds go before the drone is attached again; the other way round, the new drone
    // would be cut off too.
    digi_unlink_object_sounds(objnum);
    digi_attach_to_object_range(boss_drone_sound(boss), objnum, true, F1_0, 512.0_fix);
    boss_load_weapons(boss);
}

int boss_create_gated_robot(int segnum, int robot_type, const std::optional<vm_vector>& pos) {
    // These checks come first because both numbers are used as array indexes further on. A refusal
    // here or for the interval leaves the gate timer alone.
    if (!segment_exists(segnum) || !index_in_range(robot_type, N_robot_types) ||
        !model_exists(Robot_info[robot_type].model_num))
        return -1;
    if (Game_clock - Boss_last_gate_time < Boss_gate_interval)
        return -1;

    const int objnum = create_robot_if_room(segnum, robot_type, pos);
    if (objnum == -1) {
        // Setting the time three quarters of an interval back leaves one quarter to wait: 1.5
        // seconds of the default 6.
        Boss_last_gate_time = Game_clock - 3 * Boss_gate_interval / 4;  // the next try comes soon
        return -1;
    }
    net_created_objnums[0] = objnum;

    object& robot = Objects[objnum];
    equip_gated_robot(robot);
    explosion_create(segnum, robot.pos, GATE_FLASH_SIZE, VCLIP_ROBOT_APPEARS);
    play_appearance_sound(segnum, robot.pos);
    morph_begin(robot);

    Boss_last_gate_time = Game_clock;
    local_player().robots_level++;
    local_player().robots_total++;
    return objnum;
}

int boss_gate_in_robot(int robot_type, int segnum) {
    // With no gate segments listed the number stays negative, and boss_create_gated_robot is left
    // to turn it down.
    if (segnum < 0 && Num_boss_gate_segs > 0)
        segnum = Boss_gate_segs[rand_next() * Num_boss_gate_segs >> 15];
    return boss_create_gated_robot(segnum, robot_type, std::nullopt);
}

void boss_start_dying(object& boss) {
    if (!robot_is_boss(boss))
        return;
    Boss_dying = true;
    Boss_dying_start_time = Game_clock;
}

void boss_finish_dying(object& boss) {
    // This is called again while the boss is going, and the flags keep the reactor countdown and
    // the explosion from being started a second time.
    if (boss.flags & (OF_BLOWING_UP | OF_DEAD))
        return;
    reactor_destroyed(nullptr);
    ai_death_explosion(boss);
}
