/*
 * Makes the powerups and robots that an object releases, and brings powerups back in netgames.
 * object_create_contained chooses between drop_robot and drop_powerup and repeats the choice for
 * the count asked. In a netgame both note each new object in net_created_objnums, and both refuse
 * once net_drop_is_full says so, which is why Net_create_loc must be cleared before a new drop. A
 * respawn goes through the same path with the local ship as a temporary carrier, then moves the
 * powerup to its real place.
 */
#include "weapons/drops.h"

#include <algorithm>
#include <cstdint>

#include "data/ids.h"
#include "data/tables.h"
#include "flow/game.h"
#include "misc/error.h"
#include "multi/network.h"
#include "multi/senders.h"
#include "robots/ai.h"
#include "weapons/explosion.h"
#include "weapons/scatter.h"
#include "weapons/weapons_rules.h"
#include "world/geometry.h"
#include "world/reactor.h"

namespace {

constexpr fix POWERUP_DRAG = 512;
constexpr fix POWERUP_SCATTER_SPEED = 32.0_fix;
constexpr fix ROBOT_RELEASE_SPEED = 64.0_fix;
constexpr fix RELEASED_ROBOT_ALERT_TIME = 3.0_fix;
constexpr fix RESPAWN_FLASH_SIZE = 5.0_fix;

// note_for_peers does not check its index. This bound, together with the net_drop_is_full test
// made before each creation, keeps it inside the array.
static_assert(MAX_OBJECTS_PER_NET_DROP <= MAX_NET_CREATE_OBJECTS);

void note_for_peers(int objnum) {
    if (game_is(GM_MULTI))
        net_created_objnums[Net_create_loc++] = objnum;
}

// A type with a negative clip number counts as absent. powerup_create relies on this, as it goes
// on to index Vclips with that number.
bool powerup_type_exists(int id) {
    return id >= 0 && id < N_powerup_types && Powerup_info[id].vclip_num >= 0;
}

bool powerup_expires(int id) {
    return id == POW_ENERGY || id == POW_SHIELD || id == POW_CONCUSSION_1 || id == POW_CONCUSSION_4;
}

// 192 to 224 seconds, or half of that in a netgame.
fix random_powerup_lifetime() {
    const fix lifetime = (rand_next() + 3.0_fix) * 64;
    return game_is(GM_MULTI) ? lifetime / 2 : lifetime;
}

// Where players fight only each other, an extra life becomes invulnerability and the scatter is
// twice as wide. The scatter scales with the object's speed plus 32, so that even the contents of
// a motionless object spread out.
int drop_powerup(int id, const vm_vector& velocity, const vm_vector& pos, int segnum) {
    const bool players_only = game_is(GM_MULTI) && !game_is(GM_MULTI_ROBOTS);
    if (players_only && id == POW_EXTRA_LIFE)
        id = POW_INVULNERABILITY;
    const int spread = players_only ? 4 : 2;
    const fix speed = vm_vec_mag(velocity) + POWERUP_SCATTER_SPEED;
    const vm_vector scatter = draw_vector([=] { return fix_mul(rand_centred() * spread, speed); });

    const bool level_is_over =
        NET_DROPS_STOP_AT_LEVEL_END && game_is(GM_MULTI) && Network_status == NETSTAT_LEVEL_END;
    if (net_drop_is_full() || level_is_over)
        return -1;
    const int objnum = powerup_create(id, segnum, pos, velocity + scatter);
    if (objnum >= 0)
        note_for_peers(objnum);
    return objnum;
}

// The incoming velocity is normalised before the scatter is added, so the spread in direction does
// not depend on speed. The result has twice the old speed plus 64: a source moving at 10 releases
// a robot at 84.
vm_vector random_release_velocity(const vm_vector& velocity) {
    const vm_vector scatter = draw_vector([] { return rand_centred() * 2; });
    const vm_vector direction =
        vm_vec_copy_normalize_quick(vm_vec_copy_normalize_quick(velocity) + scatter);
    return vm_vec_copy_scale(direction, 2 * vm_vec_mag(velocity) + ROBOT_RELEASE_SPEED);
}

// The robot starts out as alert as if the player had just hit it, and that awareness is timed for
// three seconds.
void wake_released_robot(object& robot) {
    ai_info& mind = robot.ctype.ai_info;
    mind.behaviour = AIB_NORMAL;
    mind.CURRENT_STATE = mind.GOAL_STATE = AIS_LOCK;
    mind.REMOTE_OWNER = -1;
    ai_local(robot).player_awareness_type = AIE_PLAYER_HIT;
    ai_local(robot).awareness_timer = RELEASED_ROBOT_ALERT_TIME;
}

int drop_robot(int id, const vm_vector& velocity, const vm_vector& pos, int segnum) {
    // The id is checked before it indexes Robot_info, and the room in the netgame's list before
    // anything is created.
    if (id < 0 || id >= N_robot_types || !model_exists(Robot_info[id].model_num) ||
        net_drop_is_full())
        return -1;
    const robot_info& info = Robot_info[id];
    const vm_vector release_velocity = random_release_velocity(velocity);
    const int objnum =
        object_create(OBJ_ROBOT, id, segnum, pos, &vm_identity_matrix,
                      Polygon_models[info.model_num].rad, CT_AI, MT_PHYSICS, RT_POLYOBJ);
    if (objnum < 0)
        return -1;
    note_for_peers(objnum);

    object& robot = Objects[objnum];
    robot.shields = info.strength;
    robot.rtype.pobj_info.model_num = info.model_num;
    robot.rtype.pobj_info.subobj_flags = 0;
    phys_info& motion = robot.mtype.phys_info;
    motion.velocity = release_velocity;
    motion.mass = info.mass;
    motion.drag = info.drag;
    motion.flags |= PF_LEVELLING;
    wake_released_robot(robot);
    return objnum;
}

// Powerups return only in competitive netgames, and no longer once the reactor is destroyed or the
// end sequence runs.
bool net_respawn_allowed(int powerup_id) {
    if (!game_is(GM_MULTI) || game_is(GM_MULTI_COOP) || Control_center_destroyed ||
        Endlevel_sequence)
        return false;
    if constexpr (NET_RESPAWNS_ARE_LIMITED)
        return net_powerup_below_limit(powerup_id);
    return true;
}

}  // namespace

// Outside netgames this is false whatever the count, since nothing is noted there.
bool net_drop_is_full() {
    return game_is(GM_MULTI) && Net_create_loc >= MAX_OBJECTS_PER_NET_DROP;
}

int powerup_create(int powerup_id, int segnum, const vm_vector& pos, const vm_vector& velocity) {
    if (!powerup_type_exists(powerup_id))
        return -1;
    const powerup_type_info& info = Powerup_info[powerup_id];
    const int objnum = object_create(OBJ_POWERUP, powerup_id, segnum, pos, &vm_identity_matrix,
                                     info.size, CT_POWERUP, MT_PHYSICS, RT_POWERUP);
    if (objnum < 0)
        return -1;

    // A key that drifted would come to rest in a different place on each machine.
    const bool stays_put =
        game_is(GM_MULTI) && powerup_id >= POW_KEY_BLUE && powerup_id <= POW_KEY_GOLD;
    object& powerup = Objects[objnum];
    phys_info& motion = powerup.mtype.phys_info;
    motion.velocity = stays_put ? vm_vector{} : velocity;
    motion.flags = PF_BOUNCE;
    motion.drag = POWERUP_DRAG;
    motion.mass = F1_0;
    powerup.rtype.vclip_info = {info.vclip_num, Vclips[info.vclip_num].frame_time, 0};
    // Only energy, shields and the two concussion packs are given a time limit here. Other
    // powerups keep the lifetime that object_create set.
    if (powerup_expires(powerup_id))
        powerup.lifeleft = random_powerup_lifetime();
    return objnum;
}

// A result of -1 does not mean that nothing was made: if the second of three drops fails, the
// first stays in the mine and in the netgame's list. A count of zero also gives -1.
int object_create_contained(object_type type, int id, int count, const vm_vector& velocity,
                            const vm_vector& pos, int segnum) {
    if (type != OBJ_POWERUP && type != OBJ_ROBOT) {
        if (game_is(GM_MULTI))
            return -1;  // a peer must not be able to end this program
        fatal_error("Error: Illegal type (%i) in object spawning.\n", type);
    }

    const auto drop = type == OBJ_ROBOT ? drop_robot : drop_powerup;
    int objnum = -1;
    for (int i = 0; i < count; ++i) {
        objnum = drop(id, velocity, pos, segnum);
        if (objnum < 0)
            return -1;
    }
    // This bonus shield is noted for the peers like any drop, but the number returned is still
    // that of the last robot.
    if (ROBOT_DROPS_MAY_ADD_SHIELD && type == OBJ_ROBOT && rand_coin())
        drop_powerup(POW_SHIELD, velocity, pos, segnum);
    return objnum;
}

// Overwrites whatever the object held before, unless the count is zero or less, which leaves it
// untouched. The count and id are stored in eight bits, so a count must not exceed 127.
int object_set_contents_and_drop(object& obj, int count, object_type type, int id) {
    if (count <= 0)
        return -1;
    obj.contains_count = static_cast<int8_t>(count);
    obj.contains_type = type;
    obj.contains_id = static_cast<int8_t>(id);
    return object_drop_contents(obj);
}

// The chance is contains_prob in 16, so 4 succeeds one time in four and 16 or more every time. The
// count is then drawn evenly from 1 to the type's contains_count. Testing for zero first keeps
// rand_below from being asked for a number below zero choices.
bool robot_roll_contents(object& robot) {
    constexpr int CHANCES = 16;
    const robot_info& info = Robot_info[robot.id];
    if (info.contains_count == 0 || rand_below(CHANCES) >= info.contains_prob)
        return false;
    robot.contains_count = rolled_contents_count(rand_below(info.contains_count) + 1);
    robot.contains_type = static_cast<object_type>(info.contains_type);
    robot.contains_id = info.contains_id;
    return true;
}

int8_t rolled_contents_count(int count) {
    return static_cast<int8_t>(std::min(count, int{INT8_MAX}));
}

void net_respawn_powerup(int powerup_id) {
    if (!net_respawn_allowed(powerup_id))
        return;
    const int segnum = net_choose_drop_segment();
    // The list is cleared here so that entries left by an earlier drop cannot make this one count
    // as full.
    Net_create_loc = 0;
    const int objnum = object_set_contents_and_drop(*ConsoleObject, 1, OBJ_POWERUP, powerup_id);
    if (objnum < 0)
        return;

    // The point is drawn once, then both sent and used here, so that the message describes the
    // very place where the powerup goes. Nothing is sent when the drop fails.
    const vm_vector point = segment_random_point(segnum);
    multi_send_spawn_powerup(powerup_id, segnum, objnum, point);
    net_respawn_place(objnum, segnum, point);
}

void net_respawn_place(int objnum, int segnum, const vm_vector& point) {
    Objects[objnum].pos = point;
    // The drop gave the powerup a random scatter velocity, which would carry it away from the
    // chosen point.
    Objects[objnum].mtype.phys_info.velocity = {};
    object_move_to_segment(objnum, segnum);
    explosion_create(segnum, point, RESPAWN_FLASH_SIZE, VCLIP_POWERUP_VANISHES);
}
