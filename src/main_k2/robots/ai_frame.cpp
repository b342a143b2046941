// A robot's frame: its clocks, its senses, its role, its mode, and last its guns.

#include <array>

#include "flow/cheats.h"
#include "flow/player.h"
#include "misc/bytes.h"
#include "misc/rand.h"
#include "robots/ai_modes.h"
#include "robots/ai_setup.h"
#include "robots/awareness.h"
#include "robots/boss.h"
#include "robots/doors.h"
#include "robots/guide.h"
#include "robots/gunnery.h"
#include "robots/mine_search.h"
#include "robots/movement.h"
#include "robots/path_following.h"
#include "robots/sniper.h"
#include "robots/thief.h"
#include "weapons/laser.h"
#include "world/station.h"

using enum frame_flow;

namespace {

constexpr fix NOTICING_RANGE = 100.0_fix;
constexpr fix ROBOT_FIGHT_RANGE = 100.0_fix;
constexpr fix HOMEWARD_GUARD_RANGE = 250.0_fix;
// The most segments that one alarm searches for a robot to rouse.
constexpr int ALARM_SEGMENTS = 70;

// The boss flags up to this one are the first game's, which this game has no bosses for.
constexpr int LAST_FOREIGN_BOSS_FLAG = 2;

bool is_ready_to_fire(const robot_frame& frame) {
    return ai_ready_to_fire(frame.type, frame.local);
}

bool has_special_role(const object& robot) {
    return is_guide_bot(robot) || robot_is_thief(robot);
}

// A stunned or hurled robot spins down.
bool skips_frame(object& robot) {
    uint8_t& frames = robot.ctype.ai_info.SKIP_FRAMES;
    if (frames == 0)
        return false;
    frames--;
    phys_info& phys = robot.mtype.phys_info;
    // Each skipped frame takes a sixteenth off the turning thrust, so 16 of them leave (15/16)^16,
    // about 36 per cent. The flag goes with the last skipped frame, however much thrust is left.
    if (phys.flags & PF_USES_THRUST) {
        phys.rot_thrust = vm_vec_scale_ratio(phys.rot_thrust, 15, 16);
        if (frames == 0)
            phys.flags &= ~PF_USES_THRUST;
    }
    return true;
}

void run_clocks(robot_frame& frame) {
    ai_run_fire_timer(frame.local.fire_timer);
    // Without a second weapon the timer is pinned at 8 seconds, so that it never runs out.
    if (robot_has_second_weapon(frame.type))
        ai_run_fire_timer(frame.local.fire_timer2);
    else
        frame.local.fire_timer2 = 8.0_fix;
    ai_count_idle_time(frame.local);
}

const object* nearest_robot_in_sight(const object& robot) {
    const object* nearest = nullptr;
    fix nearest_distance = ROBOT_FIGHT_RANGE;
    for (const object& other : object_slots()) {
        if (other.type != OBJ_ROBOT || &other == &robot)
            continue;
        // The cheap distance test comes first and tightens with each find: once a robot at 40
        // units is in sight, one at 60 is passed over without a sight test. Null means that nobody
        // nearer than the range can be seen.
        const fix distance = vm_vec_dist_quick(robot.pos, other.pos);
        if (distance < nearest_distance &&
            object_has_line_of_sight(robot, other, FVI_PASS_TRANSPARENT)) {
            nearest = &other;
            nearest_distance = distance;
        }
    }
    return nearest;
}

bool turns_on_other_robot(robot_frame& frame) {
    if (!Robots_fight_robots || frame.look() == VIS_BLOCKED)
        return false;
    const object* enemy = nearest_robot_in_sight(frame.robot);
    if (!enemy)
        return false;
    // The enemy is written over the shared player position and segment, and the direction is
    // turned towards it, so that later steps aim at it without knowing that it is not the player.
    Ai_player_pos = enemy->pos;
    Ai_player_seg = enemy->segnum;
    frame.sight.vec_to_player = vm_vec_direction_quick(enemy->pos, frame.robot.pos).unit;
    return true;
}

// Whatever the robot is after counts as the player for the rest of its frame.
void place_player(robot_frame& frame) {
    // Ai_player_pos is shared between robots, so each one sets it anew: the object whose view it
    // noticed comes first, then an enemy robot, then the player, or the robot's own sighting of
    // him while he is cloaked.
    if ((frame.ai.MISC_FLAGS & AI_CHASES_MISSILE) && Robots_target_missile != -1) {
        Ai_player_pos = Objects[Robots_target_missile].pos;
    } else if (!turns_on_other_robot(frame)) {
        // A look taken while deciding whether to fight used the old position, so it must not be
        // reused.
        frame.sight.computed = false;
        Ai_player_pos =
            ai_player_is_cloaked() ? ai_sighting_of(frame.robot).pos : ConsoleObject->pos;
    }
    // Measured last, since the branches above move the target.
    frame.dist_to_player = vm_vec_dist_quick(Ai_player_pos, frame.robot.pos);
}

bool is_attentive(const robot_frame& frame) {
    // A robot that saw nothing last frame looks closely only on every fourth one, which spares
    // sight tests.
    return frame.prev_visibility != VIS_BLOCKED || frame.is_fourth_frame();
}

bool can_be_agitated(const robot_frame& frame) {
    const ai_behaviour behaviour = frame.ai.behaviour;
    return behaviour != AIB_SNIPER && behaviour != AIB_FLEE && behaviour != AIB_HOLD &&
           !has_special_role(frame.robot);
}

bool stands_in_working_maker(const object& robot) {
    const segment_extra& here = segment_data(robot.segnum);
    return !game_is(GM_MULTI) && here.special == SEGMENT_IS_ROBOTMAKER &&
           Stations[here.value].enabled;
}

frame_flow get_bearings(robot_frame& frame) {
    if (frame.ai.GOAL_STATE == AIS_FLINCH && is_ready_to_fire(frame))
        frame.ai.GOAL_STATE = AIS_FIRE;
    ai_repair_behaviour(frame.ai);
    run_clocks(frame);
    place_player(frame);
    // The clocks have to run first, or the gun would be judged by last frame's timers. While the
    // first timer still runs, gun 0 is readied, whichever one GUN_NUM names.
    if (is_attentive(frame) && is_ready_to_fire(frame))
        ai_ready_gun(frame, frame.local.fire_timer <= 0 ? frame.ai.GUN_NUM : 0);

    if (can_be_agitated(frame) && ai_answer_agitation(frame))
        return stop;
    if (ai_is_stuck(frame.local))
        ai_unstick(frame);
    // Inside a working maker a robot does nothing but follow its path; stopping here keeps it from
    // firing as well.
    if (stands_in_working_maker(frame.robot)) {
        aipath_follow(frame.robot, VIS_IN_SIGHT, VIS_IN_SIGHT, std::nullopt);
        return stop;
    }
    return go_on;
}

bool happens_to_notice(const robot_frame& frame) {
    if (!frame.is_fourth_frame() || frame.prev_visibility != VIS_BLOCKED ||
        frame.dist_to_player >= NOTICING_RANGE)
        return false;
    // A larger value makes noticing less likely: at difficulty 0 it is 1.0 at 64 units and 0.5 at
    // 32. Measuring against FrameTime keeps the chance per second much the same at high and low
    // frame rates. A headlight that is on gives the player away at once.
    const fix odds = (Difficulty_level + 1) * frame.dist_to_player / 64;
    return fix_mul(rand_next(), odds) < FrameTime || local_player().has(PLAYER_FLAGS_HEADLIGHT_ON);
}

void notice_player(robot_frame& frame) {
    if (frame.local.player_awareness_type < AIE_PLAYER_BUMP) {
        if (!happens_to_notice(frame))
            return;
        ai_set_awareness(frame.local, AIE_PLAYER_BUMP);
    }
    // To an aware robot a player in sight counts as in view, which is what waking, turning and
    // aiming ask for further on. The change is made in frame.sight itself, so it has to come
    // before those steps.
    if (frame.look() == VIS_IN_SIGHT)
        frame.sight.visibility = VIS_IN_VIEW;
}

void act_as_boss(robot_frame& frame) {
    ai_forbid_flinching(frame.ai);
    const int visibility = frame.look();
    boss_frame(frame.robot, ai_player_is_cloaked() ? VIS_BLOCKED : visibility);
}

// The further off an unaware robot is, the more seldom it thinks: once a second at 128 units.
bool dozes(const robot_frame& frame) {
    const ai_info& ai = frame.ai;
    const ai_local_state& local = frame.local;
    const bool sniping = ai.behaviour == AIB_SNIPER && local.mode != AIM_SNIPER_WAIT;
    if (sniping || has_special_role(frame.robot) || local.player_awareness_type >= AIE_PLAYER_BUMP)
        return false;
    // A guard on its way home ignores the idle clock: it keeps thinking within 250 units of the
    // player and pauses altogether beyond that.
    if (ai.behaviour == AIB_GUARD && local.mode == AIM_FOLLOW_PATH &&
        frame.robot.segnum != ai.hide_segment)
        return frame.dist_to_player > HOMEWARD_GUARD_RANGE;
    return frame.prev_visibility == VIS_BLOCKED && local.idle_time < frame.dist_to_player / 128;
}

frame_flow use_senses(robot_frame& frame) {
    // Decay comes first, so that awareness raised by notice_player is not worn down in the same
    // frame.
    ai_decay_awareness(frame);
    if (ai_visit_wreck(frame, frame.ai.behaviour != AIB_SNIPER) == stop)
        return stop;
    notice_player(frame);
    ai_animate(frame, Ai_animation_enabled);
    // The boss acts before dozes is asked, so it gets its turn even in a frame that ends there.
    if (frame.type.boss_flag > LAST_FOREIGN_BOSS_FLAG)
        act_as_boss(frame);

    if (dozes(frame))
        return stop;
    // Reached only by a robot that stays awake; a dozing one lets its idle time add up until dozes
    // lets it through.
    ai_restart_idle_time(frame);
    return go_on;
}

bool heeds_alarm(const object& obj) {
    const ai_behaviour behaviour = obj.ctype.ai_info.behaviour;
    return obj.type == OBJ_ROBOT && !robot_is_brain(obj) && behaviour != AIB_SNIPER &&
           behaviour != AIB_FLEE && !robot_is_boss(obj) && !is_guide_bot(obj);
}

// The robot nearest to the player becomes a sniper.
void raise_alarm() {
    std::array<int16_t, ALARM_SEGMENTS> room;
    // The first robot found that heeds the alarm ends the search. If there is none, nothing
    // changes, and the brain still waits out its delay.
    for (const int segnum : buddy_segment_search(ConsoleObject->segnum, room)) {
        for (int objnum = Segments[segnum].objects; objnum != -1; objnum = Objects[objnum].next) {
            if (object& obj = Objects[objnum]; heeds_alarm(obj)) {
                obj.ctype.ai_info.behaviour = AIB_SNIPER;
                ai_local(obj).mode = AIM_SNIPER_ATTACK;
                return;
            }
        }
    }
}

frame_flow act_as_brain(robot_frame& frame) {
    if (frame.robot.segnum == ConsoleObject->segnum)
        return ai_brain_escape(frame);
    if (frame.local.mode == AIM_IDLE)
        return ai_brain_wake(frame);
    if (ai_brain_seek_door(frame, ai_door_side(frame.robot.segnum)) == stop)
        return stop;
    if (frame.local.action_timer < 0 && frame.look() != VIS_BLOCKED) {
        raise_alarm();
        // Each step of difficulty takes two seconds off the wait, and two seconds are left at
        // level NUM_DIFFICULTY_LEVELS - 1.
        frame.local.action_timer = (NUM_DIFFICULTY_LEVELS - Difficulty_level) * 2.0_fix;
    }
    return go_on;
}

frame_flow act_as_sniper(robot_frame& frame) {
    const bool thief = robot_is_thief(frame.robot);
    ai_mode& mode = frame.local.mode;
    // A netgame turns snipers other than thieves into ordinary chasers, which takes effect on
    // their next frame.
    if (game_is(GM_MULTI) && !thief) {
        frame.ai.behaviour = AIB_NORMAL;
        mode = AIM_CHASE;
        return stop;
    }
    // Guides and thieves must go on, because play_role calls their own functions after this one;
    // for other snipers the frame is over.
    if (!is_attentive(frame))
        return has_special_role(frame.robot) ? go_on : stop;

    const int visibility = frame.look();
    if (mode == AIM_IDLE &&
        (visibility != VIS_BLOCKED || frame.local.player_awareness_type == AIE_PLAYER_HIT))
        mode = AIM_SNIPER_ATTACK;
    // A thief is left out because thief_frame drives it.
    if (!thief && mode != AIM_IDLE)
        ai_sniper_frame(frame.robot, frame.dist_to_player, visibility, frame.sight.vec_to_player);
    return go_on;
}

bool door_lies_ahead(const object& robot) {
    if (ai_door_side(robot.segnum) != -1)
        return true;
    const ai_info& ai = robot.ctype.ai_info;
    const std::span<const path_point> path = aipath_points(robot);
    for (const int steps : {1, 2}) {
        // With path_index 4 and PATH_DIR -1, points 3 and 2 are looked at. The range check covers
        // both ends of the path and an empty one.
        const int index = ai.path_index + steps * ai.PATH_DIR;
        if (index_in_range(index, std::ssize(path)) && ai_door_side(path[index].segnum) != -1)
            return true;
    }
    return false;
}

// Flares open doors.
void fire_flare(robot_frame& frame, bool in_a_hurry) {
    const object& robot = frame.robot;
    Laser_create_from_object(robot.orient.fvec, robot.pos, object_number(robot), WEAPON_FLARE,
                             true);
    // The flare uses up the gun's turn: the next shot comes after half a second in a hurry,
    // otherwise after a random wait of up to about 2.5 seconds.
    frame.local.fire_timer = 0.5_fix + (in_a_hurry ? 0 : rand_next() * 4);
}

bool comes_up_behind_player(const robot_frame& frame) {
    // The direction runs from the guide to the player, so the product is positive when he faces
    // away. Only a guide within about 75 degrees of where he is looking, whom he can probably see,
    // fails the last test.
    return frame.local.mode == AIM_GUIDE_TO_PLAYER && frame.dist_to_player < 60.0_fix &&
           vm_vec_dot(ConsoleObject->orient.fvec, frame.sight.vec_to_player) > -0.25_fix;
}

void act_as_guide(robot_frame& frame) {
    buddy_frame(frame.robot, frame.dist_to_player, frame.look());
    if (ai_danger_weapon(frame.robot)) {
        const fix distance = frame.type.circle_distance[Difficulty_level] + ConsoleObject->size;
        ai_dodge_or_circle(frame, distance, true);
        ai_report_dodge(frame.robot);
    }
    if (is_ready_to_fire(frame) && (door_lies_ahead(frame.robot) || comes_up_behind_player(frame)))
        fire_flare(frame, Buddy_released);
}

void act_as_thief(robot_frame& frame) {
    const int visibility = frame.look();
    thief_frame(frame.robot, frame.dist_to_player, visibility, frame.sight.vec_to_player);
    if (is_ready_to_fire(frame) && door_lies_ahead(frame.robot))
        fire_flare(frame, Stolen_item_index != 0);
}

frame_flow play_role(robot_frame& frame) {
    // The roles are not exclusive: a thief that behaves as a sniper passes through act_as_sniper
    // and then act_as_thief. The guide and the thief cannot end the frame, so their mode and guns
    // still follow.
    if (robot_is_brain(frame.robot) && act_as_brain(frame) == stop)
        return stop;
    if (frame.ai.behaviour == AIB_SNIPER && act_as_sniper(frame) == stop)
        return stop;
    if (is_guide_bot(frame.robot))
        act_as_guide(frame);
    if (robot_is_thief(frame.robot))
        act_as_thief(frame);
    return go_on;
}

void wake_at_sight(robot_frame& frame) {
    if (frame.look() != VIS_IN_VIEW || frame.ai.behaviour == AIB_PATROL ||
        robot_is_thief(frame.robot) || frame.local.player_awareness_type != AIE_NONE)
        return;
    // What came into view may have been the chased object, so the first sighting only ends the
    // chase. The robot can then wake to the player himself on a later frame.
    if (frame.ai.MISC_FLAGS & AI_CHASES_MISSILE)
        frame.ai.MISC_FLAGS &= ~AI_CHASES_MISSILE;
    else
        frame.local.player_awareness_type = AIE_PLAYER_BUMP;
}

frame_flow track_player(robot_frame& frame, act_priority priority) {
    // Asked before anything changes, so a robot that is refused neither turns nor reports a
    // position.
    if (!frame.may_act(priority))
        return stop;
    if (frame.sight.visibility == VIS_IN_VIEW) {
        frame.turn_to_player();
        frame.report_position();
    }
    return go_on;
}

frame_flow act_on_state(robot_frame& frame) {
    ai_info& ai = frame.ai;
    const bool seen = frame.sight.visibility != VIS_BLOCKED;
    const bool in_view = frame.sight.visibility == VIS_IN_VIEW;
    switch (ai.CURRENT_STATE) {
    case AIS_NONE:
        ai_search_if_facing(frame);
        return go_on;
    case AIS_REST:
        if (ai.GOAL_STATE == AIS_REST && seen && is_ready_to_fire(frame))
            ai.GOAL_STATE = AIS_FIRE;
        return go_on;
    case AIS_SEARCH:
        return track_player(frame, PRIORITY_SEARCH);
    case AIS_LOCK:
        // An unseen player matters only in a netgame, where the robot then goes on without asking
        // to act.
        return seen || !game_is(GM_MULTI) ? track_player(frame, PRIORITY_LOCK) : go_on;
    case AIS_FLINCH:
        return go_on;
    case AIS_FIRE: {
        // The answer is kept until the robot has fired, so being refused the turn does not cost it
        // the shot.
        const frame_flow flow = in_view ? track_player(frame, PRIORITY_AIM) : go_on;
        ai_robot_fire(frame);
        return flow;
    }
    case AIS_RECOIL:
        return in_view && frame.is_fourth_frame() ? track_player(frame, PRIORITY_RECOIL) : go_on;
    default:
        // A state outside the known ones is put back to rest, so the robot recovers on its next
        // frame.
        ai.CURRENT_STATE = ai.GOAL_STATE = AIS_REST;
        return go_on;
    }
}

void work_guns(robot_frame& frame) {
    ai_info& ai = frame.ai;
    wake_at_sight(frame);
    ai_choose_goal_state(frame);
    if (ai.GOAL_STATE == AIS_FIRE && is_ready_to_fire(frame))
        ai.CURRENT_STATE = AIS_FIRE;
    // A stop from the state also skips the change of gun below. Flinching robots and brains bypass
    // the states but can still change guns.
    if (ai.GOAL_STATE != AIS_FLINCH && !robot_is_brain(frame.robot) && act_on_state(frame) == stop)
        return;
    // Another gun may have a line to the player.
    if (frame.sight.visibility == VIS_BLOCKED)
        ai_select_next_gun(frame.robot);
}

}  // namespace

void ai_robot_frame(object& robot) {
    // This timer runs even for stunned and dying robots, since the next line may end the frame.
    ai_local(robot).action_timer -= FrameTime;
    if (skips_frame(robot) || ai_dying_frame(robot))
        return;

    robot_frame frame{robot};
    // The order matters: get_bearings places the target that the senses judge, and the roles and
    // modes rely on the visibility that the senses settle. Whichever step answers stop ends the
    // frame, guns included.
    for (const auto step : {get_bearings, use_senses, play_role, ai_run_mode}) {
        if (step(frame) == stop)
            return;
    }
    work_guns(frame);
}
