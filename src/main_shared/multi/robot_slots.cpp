/*
 * Shares the robots of a game out among the machines, each running those it holds in its slots.
 * multi_robot_may_act takes a slot for a robot agitated enough; multi_robot_position_due and
 * multi_send_robot_fire mark news as pending in that slot, and multi_send_robot_updates sends it,
 * slot by slot in turn. The handlers at the end apply what other machines claim, release and
 * report. A robot counts as held here when its owner field and the slot table agree, so both have
 * to change together.
 */
#include "multi/robot_slots.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "data/tables.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "multi/handlers.h"
#include "multi/multi_robots.h"
#include "multi/network.h"
#include "robots/boss.h"
#include "world/packed_position.h"
#include "world/physics.h"
#include "world/player_death.h"

namespace {

constexpr int LEAST_AGITATION_TO_CLAIM = 60;
constexpr int LEAST_AGITATION_TO_HOLD_ON = 70;
constexpr int AGITATION_OF_ANY_MACHINE = 94;  // the action is taken whoever runs the robot
constexpr int BOSS_CLAIM_WEIGHT = 3;
// About 53 in 100, since 17409 / 32768 is 0.531.
constexpr int HOLD_ON_CHANCE = 17409;  // of 32768
constexpr int CLAIMS_SKIPPED_AFTER_HIT = 5;
constexpr int CLAIMS_SKIPPED_AFTER_GIVING_UP = 4;
constexpr int POSITIONS_THAT_WIN_A_ROBOT = 4;
constexpr fix TIMEOUT_CHECK_PERIOD = 1.0_fix;

per_robot_slot<std::optional<Message>> Robot_slot_fire_message;
int Robot_slot_last_sent;
fix Robot_timeout_check_time;

bool is_boss(const object& robot) {
    return Robot_info[robot.id].boss_flag != 0;
}

// A restored game can name this machine as the owner of a robot that no slot holds.
std::optional<int> slot_of(const object& robot) {
    // The field is a slot number just while the robot is owned; otherwise it is a count, so the
    // owner is tested first. The range test has to come before the table is read.
    const int slot = robot.ctype.ai_info.REMOTE_SLOT_NUM;
    if (robot_owner(robot) != Player_num || !index_in_range(slot, MAX_ROBOTS_CONTROLLED) ||
        Robot_slot_object[slot] != object_number(robot))
        return std::nullopt;
    return slot;
}

void empty_slot(int slot) {
    Robot_slot_object[slot] = -1;
    Robot_slot_pos_pending[slot] = Robot_slot_fire_pending[slot] = 0;
}

void release_slot(int slot) {
    const int objnum = Robot_slot_object[slot];
    if (Robot_slot_pos_pending[slot] != 0)
        multi_robot_position_due(objnum, 1);
    multi_send_robot_release(objnum);
    empty_slot(slot);
}

// A free slot, one whose robot has fallen idle, or that of the calmest robot if it is calmer.
std::optional<int> choose_slot(int claim_value) {
    std::optional<int> calmest;
    for (int slot = 0; slot < MAX_ROBOTS_CONTROLLED; slot++) {
        if (!object_of_type(Robot_slot_object[slot], OBJ_ROBOT) ||
            Game_clock - Robot_slot_last_request[slot] > ROBOT_SLOT_TIMEOUT)
            return slot;
        const bool has_had_its_turn =
            Game_clock - Robot_slot_claim_time[slot] > ROBOT_SLOT_SHORTEST_STAY;
        if (has_had_its_turn &&
            (!calmest || Robot_slot_agitation[slot] < Robot_slot_agitation[*calmest]))
            calmest = slot;
    }
    // A claim of 60 displaces a robot of at most 59. Higher claims are held down by
    // HIGHEST_REPLACEABLE_AGITATION, above which no claim displaces a robot that is still active.
    if (calmest &&
        Robot_slot_agitation[*calmest] <= std::min(claim_value - 1, HIGHEST_REPLACEABLE_AGITATION))
        return calmest;
    return std::nullopt;
}

// One lost copy then does no harm. Extra copies change nothing at the receiver: a player has no
// better claim than himself, and a released robot no longer has the sender as its owner.
void send_repeatedly(int type, int objnum) {
    for (int i = 0; i < ROBOT_CLAIM_REPEATS; i++)
        Message(type).sender().shared_object(objnum).send();
}

// Every machine judges alike. The robot's number turns the order, so that no player always wins.
bool has_better_claim(int challenger, int owner, int robot_number) {
    const int turn = robot_number % 4;
    return (challenger + turn) % N_players > (owner + turn) % N_players;
}

void hurry_next_frame() {
    multi_queue_message({}, true);
}

void send_slot_updates(int slot, const object& robot) {
    if (std::exchange(Robot_slot_pos_pending[slot], 0) != 0)
        Message(MULTI_ROBOT_POSITION)
            .sender()
            .shared_object(object_number(robot))
            .position(robot, false)
            .send();
    if (std::exchange(Robot_slot_fire_pending[slot], 0) != 0 && Robot_slot_fire_message[slot])
        Robot_slot_fire_message[slot]->send();
}

}  // namespace

RandomGenerator& shared_robot_dice() {
    static RandomGenerator own_dice;
    return SHARED_ROBOTS_HAVE_OWN_DICE ? own_dice : Shared_random;
}

void multi_robot_clear_slots() {
    for (int slot = 0; slot < MAX_ROBOTS_CONTROLLED; slot++)
        empty_slot(slot);
    Robot_slot_agitation = {};
}

// A robot held here may act, an unowned one if the claim succeeds, and another player's just for
// AGITATION_OF_ANY_MACHINE. objnum is not tested, so it has to be a valid index.
bool multi_robot_may_act(int objnum, int agitation) {
    object& robot = Objects[objnum];
    if (Player_exploded || (is_boss(robot) && Boss_dying))
        return false;

    if (const auto slot = slot_of(robot)) {
        // A waiting shot holds the robot back until multi_send_robot_updates has sent it.
        if (Robot_slot_fire_pending[*slot] != 0)
            return false;
        Robot_slot_agitation[*slot] = agitation;
        Robot_slot_last_request[*slot] = Game_clock;
        return true;
    }
    if (robot_owner(robot) == Player_num)
        robot_set_owner(robot, NO_OWNER);
    if (robot_owner(robot) == NO_OWNER)
        return agitation >= LEAST_AGITATION_TO_CLAIM && multi_robot_claim(objnum, agitation);
    return agitation == AGITATION_OF_ANY_MACHINE;
}

bool multi_robot_claim(int objnum, int agitation) {
    object& robot = Objects[objnum];
    // Agitation 60 becomes 182 for player 2. The slot stores the weighted value, so a boss is also
    // harder to displace.
    if (BOSS_CLAIMS_WEIGH_MORE && is_boss(robot))
        agitation = agitation * BOSS_CLAIM_WEIGHT + Player_num;
    // The field is read as a count, so the robot must be unowned here. A count of 5 turns down
    // five claims, and the sixth goes on to look for a slot.
    if (robot.ctype.ai_info.REMOTE_SLOT_NUM > 0) {
        robot.ctype.ai_info.REMOTE_SLOT_NUM--;
        return false;
    }
    const auto slot = choose_slot(agitation);
    if (!slot)
        return false;

    // The old robot is let go before the slot is overwritten, or the others would go on taking
    // this machine for its owner.
    release_slot(*slot);
    send_repeatedly(MULTI_ROBOT_CLAIM, objnum);
    Robot_slot_object[*slot] = objnum;
    Robot_slot_agitation[*slot] = agitation;
    // Left at the previous robot's times, the slot could time out at once.
    Robot_slot_claim_time[*slot] = Robot_slot_last_request[*slot] = Robot_slot_last_send[*slot] =
        Game_clock;
    robot_set_owner(robot, Player_num, *slot);
    return true;
}

void multi_robot_free_slot(int objnum) {
    object* robot = object_of_type(objnum, OBJ_ROBOT);
    for (int slot = 0; robot && slot < MAX_ROBOTS_CONTROLLED; slot++) {
        if (Robot_slot_object[slot] != objnum ||
            (FREEING_CHECKS_SLOT_NUMBER && slot != robot->ctype.ai_info.REMOTE_SLOT_NUM))
            continue;
        robot_set_owner(*robot, NO_OWNER);
        return empty_slot(slot);
    }
}

void multi_send_robot_release(int objnum) {
    if (!object_of_type(objnum, OBJ_ROBOT))
        return;
    multi_robot_free_slot(objnum);
    send_repeatedly(MULTI_ROBOT_RELEASE, objnum);
}

void multi_robot_check_timeouts() {
    // The clock starts anew on every level.
    if (Game_clock >= Robot_timeout_check_time &&
        Game_clock - Robot_timeout_check_time <= TIMEOUT_CHECK_PERIOD)
        return;
    Robot_timeout_check_time = Game_clock;
    for (int slot = 0; slot < MAX_ROBOTS_CONTROLLED; slot++) {
        const int objnum = Robot_slot_object[slot];
        if (objnum == -1 || Game_clock - Robot_slot_last_send[slot] <= ROBOT_SLOT_TIMEOUT)
            continue;
        if (robot_owner(Objects[objnum]) != Player_num)
            return empty_slot(slot);
        release_slot(slot);
    }
}

void multi_robot_offer_release(object& robot, int player_num) {
    const int objnum = object_number(robot);
    const int number = multi_remote_objnum_of(objnum).number;
    const auto slot = slot_of(robot);
    if (!game_is(GM_MULTI_ROBOTS) || !slot || number < 0)
        return;
    // The robot is kept if it is agitated, the other player has no better claim and the draw
    // favours staying. The draw comes last, so none is made when the first two settle it.
    if (Robot_slot_agitation[*slot] >= LEAST_AGITATION_TO_HOLD_ON &&
        !has_better_claim(player_num, Player_num, number) &&
        shared_robot_dice().next() < HOLD_ON_CHANCE)
        return;
    // This has to come before the release, because it does nothing for a robot without a slot.
    // Force -1 leaves no position pending and hurries the frame.
    multi_robot_position_due(objnum, -1);
    multi_send_robot_release(objnum);
    // This comes last, because freeing the slot set the count to 0. This machine's next five
    // claims now fail, which leaves room for another's.
    robot_set_owner(robot, NO_OWNER, CLAIMS_SKIPPED_AFTER_HIT);
}

// No release is sent: the handlers of other machines call this for the same player when they hear
// that he cloaked, blew up or left the level.
void multi_robot_drop_all_of_player(int player_num) {
    if (!game_is(GM_MULTI_ROBOTS))
        return;
    const bool local = player_num == Player_num;
    if (local) {
        for (const int objnum : Robot_slot_object)
            multi_robot_free_slot(objnum);
    }
    // The table is empty after a level that could not be read.
    for (object& robot : object_slots() | std::views::drop(1)) {
        if (robot.type == OBJ_ROBOT && robot_owner(robot) == player_num)
            robot_set_owner(robot, NO_OWNER, local ? CLAIMS_SKIPPED_AFTER_GIVING_UP : 0);
    }
}

void multi_robot_position_due(int objnum, int force) {
    const object* robot = game_is(GM_MULTI) ? object_of_type(objnum, OBJ_ROBOT) : nullptr;
    const auto slot = robot ? slot_of(*robot) : std::nullopt;
    if (!slot)
        return;
    Robot_slot_last_send[*slot] = Game_clock;
    // Force 0 gives 1 and force 1 gives 2, the pressing mark; -1 gives 0, which is no mark at all.
    Robot_slot_pos_pending[*slot] = force + 1;
    if (force < 0)
        hurry_next_frame();
}

int multi_send_robot_updates(bool force) {
    const int first = Robot_slot_last_sent + 1;
    // Unforced, marks 1 and 2 both pass; forced, just the 2 of a pressing position does.
    int threshold = force;
    int served = 0;
    for (int i = 0; i < MAX_ROBOTS_CONTROLLED; i++) {
        const int slot = (first + i) % MAX_ROBOTS_CONTROLLED;
        const object* robot = object_of_type(Robot_slot_object[slot], OBJ_ROBOT);
        if (!robot ||
            std::max(Robot_slot_pos_pending[slot], Robot_slot_fire_pending[slot]) <= threshold)
            continue;
        send_slot_updates(slot, *robot);
        Robot_slot_last_sent = slot;
        served++;
        // Outside a network game each slot sent raises the bar, so an unforced call sends at most
        // two slots, the second of them pressing.
        if (!game_is(GM_NETWORK))
            threshold++;
    }
    return served;
}

// An own robot's shot waits for its position, so that the others fire it from the right place.
void multi_send_robot_fire(int objnum, int gun, const vm_vector& direction) {
    const Message shot =
        Message(MULTI_ROBOT_FIRE).sender().shared_object(objnum).byte(gun).vector(direction);
    const auto slot = slot_of(Objects[objnum]);
    if (!slot)
        return shot.send();
    if (ROBOT_SHOTS_HURRY_THE_FRAME && Robot_slot_fire_pending[*slot] != 0)
        return;
    Robot_slot_fire_message[*slot] = shot;
    Robot_slot_fire_pending[*slot] = 1;
    if (ROBOT_SHOTS_HURRY_THE_FRAME)
        hurry_next_frame();
}

object* multi_read_live_robot(ReceivedMessage& msg) {
    object* robot = object_of_type(multi_local_objnum_of(msg.shared_object()), OBJ_ROBOT);
    return robot && !(robot->flags & OF_BLOWING_UP) ? robot : nullptr;
}

void multi_on_robot_claim(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    const remote_object remote = msg.shared_object();
    object* robot = object_of_type(multi_local_objnum_of(remote), OBJ_ROBOT);
    if (!robot || (robot_owner(*robot) != NO_OWNER &&
                   !has_better_claim(msg.sender, robot_owner(*robot), remote.number)))
        return;
    // The slot is freed before the new owner is set, as freeing writes NO_OWNER. No release is
    // sent, since the others judge the same claim.
    if (robot_owner(*robot) == Player_num)
        multi_robot_free_slot(object_number(*robot));
    robot_set_owner(*robot, msg.sender);
}

void multi_on_robot_release(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    object* robot = object_of_type(multi_local_objnum_of(msg.shared_object()), OBJ_ROBOT);
    if (robot && robot_owner(*robot) == msg.sender)
        robot_set_owner(*robot, NO_OWNER);
}

void multi_on_robot_position(ReceivedMessage& msg) {
    object* robot = msg.names_sender() ? multi_read_live_robot(msg) : nullptr;
    packed_position packed{};
    packed_position_fields(msg.in, packed, false);
    if (!robot || !segment_exists(packed.segment))
        return;

    // The claim of a robot that keeps being reported has been lost on the way.
    if (robot_owner(*robot) == NO_OWNER) {
        // Four positions raise the count from 0 to 4 and the fifth makes the sender the owner. The
        // first four move the robot too.
        if (robot->ctype.ai_info.REMOTE_SLOT_NUM < POSITIONS_THAT_WIN_A_ROBOT)
            robot->ctype.ai_info.REMOTE_SLOT_NUM++;
        else
            robot_set_owner(*robot, msg.sender);
    } else if (robot_owner(*robot) != msg.sender) {
        return;
    }
    physics_thrust_from_velocity(*robot);
    position_unpack(*robot, packed);
}
