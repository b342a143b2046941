// What shared robots do that every machine must repeat: shots, deaths, drops, births, boss tricks.
#include <algorithm>

#include "data/ids.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "hud/score.h"
#include "multi/handlers.h"
#include "multi/items.h"
#include "multi/multi_robots.h"
#include "multi/robot_slots.h"
#include "platform/timer.h"
#include "robots/ai.h"
#include "robots/boss.h"
#include "robots/robot_model.h"
#include "weapons/drops.h"
#include "weapons/laser.h"
#include "weapons/weapons_rules.h"
#include "world/contact.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/station.h"

namespace {

constexpr int MAX_ROBOT_POWERUPS = 4;
constexpr uint32_t ROBOT_DROP_SEED = 1245;
constexpr int DROP_CHANCES = 16;
constexpr fix BOSS_DRONE_RANGE = 512.0_fix;

bool robot_type_exists(int robot_type) {
    return index_in_range(robot_type, N_robot_types) &&
           model_exists(Robot_info[robot_type].model_num);
}

void roll_contents(object& robot) {
    const robot_info& type = Robot_info[robot.id];
    if (robot_owner(robot) == NO_OWNER || type.contains_count == 0)
        return;
    RandomGenerator& dice = shared_robot_dice();
    dice.seed(timer_fix_seconds());
    // Scales a roll below 32768 to 0 to 15: 10000 gives 4, so a contains_prob of 4 yields nothing
    // and one of 5 goes on.
    if (dice.next() * DROP_CHANCES >> 15 >= type.contains_prob)
        return;
    // For a contains_count of 3 a roll of 20000 gives 1, and one more makes 2, so the number
    // handed to rolled_contents_count lies between 1 and contains_count.
    robot.contains_count = rolled_contents_count((dice.next() * type.contains_count >> 15) + 1);
    robot.contains_type = static_cast<object_type>(type.contains_type);
    robot.contains_id = type.contains_id;
}

void decide_contents(object& robot) {
    // Noted before the roll, because afterwards a rolled count looks the same as one that the
    // robot already had.
    const bool fixed = robot.contains_count > 0;
    if (!fixed)
        roll_contents(robot);
    if (robot.contains_count <= 0 || robot.contains_type != OBJ_POWERUP)
        return;
    replace_redundant_powerup(robot);
    if constexpr (NETGAMES_COUNT_POWERUPS) {
        if (!multi_netgame_allows_powerup(robot.contains_id))
            robot.contains_id = POW_SHIELD;
    }
    // Comes after the replacements, so only what is still a key is taken away, and only when the
    // robot had its contents without a roll.
    if (fixed && !game_is(GM_MULTI_COOP) && robot_carries_key(robot))
        robot.contains_count = 0;
}

// A copy, at rest: the message does not carry the robot's motion, and the drops must scatter alike
// on the machines that hear of them.
void drop_alike_everywhere(object robot) {
    robot.mtype.phys_info.velocity = {};
    Net_create_loc = 0;
    rand_seed(ROBOT_DROP_SEED);
    if (robot.contains_count > 0)
        object_drop_contents(robot);
}

// Contents may only be robots or powerups of a known type. A count of zero or less passes, and
// then nothing is dropped.
bool drop_is_sound(const object& source) {
    const bool exists = source.contains_type == OBJ_ROBOT
                            ? robot_type_exists(source.contains_id)
                            : source.contains_type == OBJ_POWERUP &&
                                  index_in_range(source.contains_id, N_powerup_types);
    return exists && source.contains_count <= MAX_OBJECTS_PER_NET_DROP &&
           segment_exists(source.segnum);
}

void teleport_boss(object& boss, int entry, const object& faced_ship) {
    if (!index_in_range(entry, Num_boss_teleport_segs) ||
        !segment_exists(Boss_teleport_segs[entry]))
        return;
    const int objnum = object_number(boss);
    const int segnum = Boss_teleport_segs[entry];
    boss.pos = segment_center(segnum);
    object_move_to_segment(objnum, segnum);
    Boss_last_teleport_time = Game_clock;
    // Turns the boss to the ship from where he now stands, so the position has to be set first.
    vm_vector_to_matrix(boss.orient, faced_ship.pos - boss.pos);

    play_sound_at(Vclips[VCLIP_ROBOT_APPEARS].sound_num, segnum, boss.pos);
    digi_unlink_object_sounds(objnum);
    digi_attach_to_object_range(SOUND_BOSS_DRONE, objnum, true, F1_0, BOSS_DRONE_RANGE);
    ai_local(boss).fire_timer = 0;
    multi_robot_free_slot(objnum);
    robot_set_owner(boss, NO_OWNER);
}

void cloak_boss(object& boss) {
    Boss_cloak_start_time = Game_clock;
    Boss_cloak_end_time = Game_clock + Boss_cloak_duration;
    boss.ctype.ai_info.IS_CLOAKED = 1;
    multi_boss_forget_hit();
}

}  // namespace

void multi_on_robot_fire(ReceivedMessage& msg) {
    const object* robot = msg.names_sender() ? multi_read_live_robot(msg) : nullptr;
    if (!robot)
        return;
    const int gun = msg.i8();
    const vm_vector direction = msg.vector();
    const int objnum = object_number(*robot);
    const robot_info& type = Robot_info[robot->id];
    // Negative gun numbers stand for mines: -1 is entry 0 of ROBOT_MINE_GUNS and -2 is entry 1. An
    // ordinary gun 0 gives -1 here, which is out of range. A type that lists no guns may still
    // fire gun 0.
    if (const int mine = -1 - gun; index_in_range(mine, ROBOT_MINE_GUNS.size()))
        Laser_create_from_object(direction, robot->pos + direction, objnum, ROBOT_MINE_GUNS[mine],
                                 true);
    else if (index_in_range(gun, std::max<int>(type.n_guns, 1)) && type.weapon_type >= 0)
        Laser_create_from_object(direction, robot_gun_position(*robot, gun), objnum,
                                 type.weapon_type, true);
}

// Fields are read in the order of the message, so the killer has to be read before the robot. Each
// machine gives points only to its own player, and only if he is the killer.
void multi_on_robot_destroyed(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    const int killer_objnum = multi_local_objnum_of(msg.shared_object());
    const object* robot = multi_read_live_robot(msg);
    if (robot && multi_destroy_robot_as_told(object_number(*robot), killer_objnum, msg) &&
        killer_objnum == local_player().objnum)
        add_score_points(Robot_info[robot->id].score_value);
}

bool robot_carries_key(const object& robot) {
    return robot.contains_count > 0 && robot.contains_type == OBJ_POWERUP &&
           robot.contains_id >= POW_KEY_BLUE && robot.contains_id <= POW_KEY_GOLD;
}

// Settles the contents here, makes the drop, and then tells the others what to create and under
// which numbers it lies here, so that they repeat the drop and map their objects to these.
void multi_send_robot_drops(int objnum) {
    object& robot = Objects[objnum];
    decide_contents(robot);
    // The receiver refuses a message with a larger count, so it is cut before the local drop too.
    robot.contains_count = std::min<int8_t>(robot.contains_count, MAX_OBJECTS_PER_NET_DROP);
    if (robot.contains_count <= 0)
        return;
    drop_alike_everywhere(robot);
    if (Net_create_loc == 0)
        return;
    Message message(MULTI_ROBOT_DROPS);
    message.sender()
        .byte(robot.contains_count)
        .byte(robot.contains_type)
        .byte(robot.contains_id)
        .i16(robot.segnum)
        .vector(robot.pos);
    multi_list_created_objects(message, MAX_ROBOT_POWERUPS);
    message.send();
}

// Every player of a cooperative game needs the keys. The rest is for the owner to decide.
bool multi_drop_robot_contents(object& robot) {
    if (game_is(GM_MULTI_COOP) && robot_carries_key(robot)) {
        Net_create_loc = 0;
        object_drop_contents(robot);
        return true;
    }
    if (robot_owner(robot) != Player_num)
        return false;
    multi_send_robot_drops(object_number(robot));
    multi_robot_free_slot(object_number(robot));
    return true;
}

void multi_on_robot_drops(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    // Holds only what the drop needs, so the robot itself need not exist here any more.
    object source{};
    source.type = OBJ_ROBOT;
    msg.in.i8(source.contains_count);
    msg.in.u8(source.contains_type);
    msg.in.i8(source.contains_id);
    msg.in.i16(source.segnum);
    msg.in.vector(source.pos);
    if (!drop_is_sound(source))
        return;
    // Repeats the drop first, since the mapping pairs the sender's numbers with the objects that
    // it has just created.
    drop_alike_everywhere(source);
    multi_map_created_objects(msg, MAX_ROBOT_POWERUPS);
}

void multi_send_matcen_robot(int station_num, int objnum, int robot_type) {
    Message(MULTI_MATCEN_ROBOT).sender().byte(station_num).i16(objnum).byte(robot_type).send();
    multi_record_own_objnum(objnum);
}

void multi_on_matcen_robot(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    const int station_num = msg.byte();
    const int number = msg.i16();
    const int robot_type = msg.byte();
    if (station_num >= Num_fuelcenters || !index_in_range(number, MAX_OBJECTS) ||
        !robot_type_exists(robot_type))
        return;

    // The effect, the cost and the timer apply whether or not a robot can be made here; only the
    // numbers and the owner depend on it.
    station& maker = Stations[station_num];
    robot_maker_show_effect(maker);
    maker.capacity -= Robot_maker_cost;
    maker.flag = 0;
    maker.timer = 0;
    if (object* robot = robot_create_morphing(maker.segnum, maker.centre, robot_type)) {
        robot_maker_present_robot(maker, *robot);
        multi_record_remote_objnum(object_number(*robot), {number, msg.sender});
        robot_set_owner(*robot, NO_OWNER);
    }
}

void multi_send_boss_action(int boss_objnum, boss_action action, int secondary, int target) {
    if (action == BOSS_ACTION_TELEPORT) {
        multi_robot_free_slot(boss_objnum);
        if (CLAIMS_SKIPPED_AFTER_TELEPORT > 0)
            Objects[boss_objnum].ctype.ai_info.REMOTE_SLOT_NUM = CLAIMS_SKIPPED_AFTER_TELEPORT;
    }
    // Target is an object number only when a robot is gated in; for other actions it must not
    // index the table, and the segment goes out as 0.
    const int segnum = action == BOSS_ACTION_GATE_IN ? Objects[target].segnum : 0;
    Message(MULTI_BOSS_ACTION)
        .sender()
        .i16(boss_objnum)
        .byte(action)
        .byte(secondary)
        .i16(target)
        .i16(segnum)
        .send();
}

void multi_on_boss_action(ReceivedMessage& msg) {
    // The boss's number is used as it comes, without translation, so it has to be the same on each
    // machine.
    object* boss = msg.names_sender() ? object_of_type(msg.i16(), OBJ_ROBOT) : nullptr;
    if (!boss || !Robot_info[boss->id].boss_flag)
        return;
    const int action = msg.byte();
    // Signed, so a value above 127 comes out negative and fails the range tests on teleport
    // entries and robot types.
    const int secondary = msg.i8();
    const int target = msg.i16();
    const int segnum = msg.i16();
    switch (action) {
    case BOSS_ACTION_TELEPORT:
        return teleport_boss(*boss, secondary, msg.sender_ship());
    case BOSS_ACTION_CLOAK:
        return cloak_boss(*boss);
    case BOSS_ACTION_GATE_IN:
        // The newborn may have another number here, so it is paired with the sender's. A birth
        // that gives a number outside the table is ignored by the recording.
        if (index_in_range(target, MAX_OBJECTS) && segment_exists(segnum) &&
            robot_type_exists(secondary))
            multi_record_remote_objnum(boss_gate_in_robot(secondary, segnum), {target, msg.sender});
        return;
    case BOSS_ACTION_START_EFFECT:
        return effects_restart(EFFECT_BOSS_GATE);
    case BOSS_ACTION_STOP_EFFECT:
        return effects_stop(EFFECT_BOSS_GATE);
    }
}
