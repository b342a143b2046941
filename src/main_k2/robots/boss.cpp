/*
 * Runs the second game's bosses: cloaking, teleporting, spewing robots and dying. The boss flag
 * selects a row of a constant table, which supplies both the traits that other code asks for and
 * the robots that boss_spew_robot may create. boss_frame acts only while the boss can see the
 * player or remembers a hit in Boss_hit_time, and it leaves a dying boss to boss_dying_frame. A
 * flag outside the table gives no traits, no spewed robots and no cloaking.
 */
#include "robots/boss.h"

#include <array>

#include "flow/clock.h"
#include "misc/bytes.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "robots/ai_multi.h"
#include "robots/robot_kinds.h"
#include "world/geometry.h"

namespace {

struct boss_type {
    boss_traits traits;
    // How many entries of spew_types count. Shorter rows are padded with zeros, which are robot
    // numbers too, so the draw must stay below this.
    int spew_count;
    std::array<uint8_t, 3> spew_types;
};

// All of them cloak and teleport.
constexpr std::array<boss_type, NUM_K2_BOSSES> Boss_types{{
    // second, on energy, on matter; immune to energy, to matter; weak spot
    {{false, true, false, false, false, false}, 2, {38, 40}},
    {{true, true, false, false, false, false}, 1, {37}},
    {{false, false, true, true, false, false}, 2, {43, 57}},
    {{false, true, true, true, false, false}, 3, {26, 27, 58}},
    {{false, false, true, false, true, false}, 3, {59, 58, 54}},
    {{false, true, true, false, true, true}, 3, {60, 61, 54}},
    {{false, true, false, false, true, false}, 3, {69, 29, 24}},
    {{false, true, true, false, false, true}, 3, {72, 60, 73}},
}};

constexpr fix HIT_MEMORY = 2.0_fix;  // a boss that is hit acts this long without seeing the player
constexpr fix GATED_ROBOT_LIFE = 30.0_fix;
constexpr fix SPEW_SPEED = 128.0_fix;

// Null for a flag that is none of the eight.
const boss_type* boss_type_of(int boss_flag) {
    // Flag 21 gives row 0 and flag 28 row 7; 20 and 29 give null.
    const int index = boss_flag - BOSS_K2;
    return index_in_range(index, NUM_K2_BOSSES) ? &Boss_types[index] : nullptr;
}

void run_cloak(object& boss) {
    // Renewing the hit time each frame keeps boss_frame from returning early when the player is
    // out of sight. Without it a cloaked boss that loses the player would stay cloaked.
    Boss_hit_time = Game_clock;
    if (boss_teleport_is_due() && ai_multi_may_act(boss, PRIORITY_TELEPORT))
        boss_teleport(boss);
    // The second test ends a cloak whose start lies ahead of the clock.
    if (Game_clock > Boss_cloak_end_time || Game_clock < Boss_cloak_start_time)
        boss.ctype.ai_info.IS_CLOAKED = 0;
}

// A cloak that ends further ahead than one lasts was set before the clock wrapped.
bool cloak_is_due() {
    // During an ordinary cloak this lies between -Boss_cloak_duration and 0, so neither test
    // holds.
    const fix since_cloak = Game_clock - Boss_cloak_end_time;
    return since_cloak > Boss_cloak_interval || since_cloak < -Boss_cloak_duration;
}

// It tumbles away for a second before it starts to think.
void hurl(object& robot, const vm_vector& direction) {
    // FrameTime must not be 0 here, which boss_spew_robot checks before the call. A frame of 2184,
    // a thirtieth of a second, gives 30 frames to skip.
    const int frames_a_second = F1_0 / FrameTime;
    robot.ctype.ai_info.SKIP_FRAMES += frames_a_second;

    phys_info& phys = robot.mtype.phys_info;
    // Subtracting 0x4000 centres the draw on zero, so each axis may spin either way. At 30 frames
    // a second the thrust reaches about 30720, or 0.47, in either direction.
    for (fix* thrust : {&phys.rot_thrust.x, &phys.rot_thrust.y, &phys.rot_thrust.z})
        *thrust = (rand_next() - 0x4000) * frames_a_second / 16;
    phys.flags |= PF_USES_THRUST;
    phys.velocity = vm_vec_copy_scale(direction, SPEW_SPEED);
}

}  // namespace

const boss_traits& boss_traits_of(int boss_flag) {
    // Static, because a reference to it is returned.
    static constexpr boss_traits NO_TRAITS{};
    const boss_type* type = boss_type_of(boss_flag);
    return type ? type->traits : NO_TRAITS;
}

void boss_reset_hit_time() {
    // Far enough back that a clock starting at 0 does not count as within HIT_MEMORY of a hit.
    Boss_hit_time = -10.0_fix;
}

int boss_drone_sound(const object& boss) {
    return robot_info_of(boss).see_sound;
}

void boss_load_weapons(object& boss) {
    ai_local(boss).fire_timer = ai_local(boss).fire_timer2 = 0;
}

void boss_init_gated_robot(object& robot) {
    robot.lifeleft = GATED_ROBOT_LIFE;
    ai_init_object(object_number(robot), robot_info_of(robot).behavior, -1);
}

void boss_frame(object& boss, int visibility) {
    boss_clamp_times();
    const bool unprovoked = visibility == VIS_BLOCKED && Game_clock - Boss_hit_time > HIT_MEMORY;
    if (unprovoked || Boss_dying || !boss_type_of(robot_info_of(boss).boss_flag))
        return;

    if (boss.ctype.ai_info.IS_CLOAKED == 1)
        run_cloak(boss);
    else if (cloak_is_due() && ai_multi_may_act(boss, PRIORITY_CLOAK))
        boss_cloak(boss);
}

int boss_spew_robot(object& boss, const vm_vector& pos) {
    const boss_type* type = boss_type_of(robot_info_of(boss).boss_flag);
    const int segnum = find_point_segment(pos, boss.segnum);
    if (!type || segnum == -1)
        return -1;

    // Scales a 15-bit draw to an index below spew_count: with three types a draw of 20000 gives
    // 60000 >> 15 = 1, and the highest, 32767, gives 2.
    const int robot_type = type->spew_types[rand_next() * type->spew_count >> 15];
    const int objnum = boss_create_gated_robot(segnum, robot_type, pos);
    if (objnum != -1 && FrameTime != 0)
        hurl(Objects[objnum], vm_vec_direction(pos, boss.pos).unit);
    return objnum;
}

void boss_dying_frame(object& boss) {
    const death_roll roll{.start_time = Boss_dying_start_time,
                          .duration = 6.0_fix,
                          .sound = robot_info_of(boss).deathroll_sound,
                          .spark_size = 4.0_fix,
                          .volume = 4.0_fix};
    if (ai_death_roll_step(boss, roll, Boss_dying_sound_playing))
        boss_finish_dying(boss);
}
