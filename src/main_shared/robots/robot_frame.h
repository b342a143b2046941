// One robot's thinking in one frame, and the steps of it that both games share.
#pragma once

#include "flow/clock.h"
#include "robots/ai.h"
#include "robots/ai_multi.h"
#include "robots/robot_kinds.h"
#include "robots/sight.h"
#include "world/object.h"

struct robot_frame {
    object& robot;
    ai_info& ai = robot.ctype.ai_info;
    ai_local_state& local = ai_local(robot);
    const robot_info& type = robot_info_of(robot);

    // Its low bits spread the robots' work over the frames.
    const int phase = object_number(robot) ^ Frame_counter;
    const int prev_visibility = local.prev_visibility;

    fix dist_to_player = 0;
    vm_vector gun_point{};  // zero while no shot is near
    robot_sight sight{.eye = robot.pos};
    bool animates = false;

    // The visibility. Only the first look of a frame costs anything.
    int look() {
        ai_compute_vis_and_vec(robot, sight);
        return sight.visibility;
    }

    bool is_fourth_frame() const { return (phase & 3) == 0; }
    bool has_gun_point() const { return gun_point != vm_vector{}; }
    bool may_act(act_priority priority) const { return ai_multi_may_act(robot, priority); }
    void report_position() const { ai_multi_position_due(robot); }

    void turn_to_player() {
        ai_turn_towards_vector(sight.vec_to_player, robot, robot_turn_time(robot));
    }
};

// What a step tells the steps after it.
enum class [[nodiscard]] frame_flow{go_on, stop};

constexpr fix GUN_RANGE = 200.0_fix;
constexpr fix ANIMATION_RANGE = 100.0_fix;
constexpr fix GUARD_LEASH = 80.0_fix;  // a guard goes home once the player is further than this

// For a timer that may run a little past zero.
void ai_run_fire_timer(fix& timer);
void ai_count_idle_time(ai_local_state& local);
// Staggered, so that distant robots do not all wake in one frame.
void ai_restart_idle_time(robot_frame& frame);

// The next shot leaves from this gun, and so the robot looks from there.
void ai_ready_gun(robot_frame& frame, int gun);

// In a highly agitated mine, robots now and then set out for the player. True when this one does.
bool ai_answer_agitation(robot_frame& frame);
void ai_route_to_player_agitated(object& robot);

// Counts the last move's failures. True when there have been too many of late.
bool ai_is_stuck(ai_local_state& local);
void ai_halt_at_segment_center(object& robot);

void ai_decay_awareness(robot_frame& frame);
// The robots gather at a dead player's wreck, unless they are not free to.
frame_flow ai_visit_wreck(robot_frame& frame, bool free_to_roam);

void ai_animate(robot_frame& frame, bool enabled);
void ai_forbid_flinching(ai_info& ai);
void ai_lock_unless_flinching(ai_info& ai);

// The brain robot, which opens doors.
frame_flow ai_brain_escape(robot_frame& frame);
frame_flow ai_brain_wander(robot_frame& frame);
frame_flow ai_brain_wake(robot_frame& frame);
// A door side of -1 is none.
frame_flow ai_brain_seek_door(robot_frame& frame, int door_side);
frame_flow ai_open_door(robot_frame& frame, bool weighted);

// For a robot that another machine runs. The frame always stops.
frame_flow ai_fire_anyway(robot_frame& frame);
// After a manoeuvre.
void ai_report_dodge(const object& robot);
void ai_report_manoeuvre(const robot_frame& frame);

void ai_raise_guns(robot_frame& frame);
// The player is too far off to bother with.
bool ai_is_left_alone(const robot_frame& frame);
bool ai_is_watchful(const robot_frame& frame);
// Does nothing for any other robot than a guard.
void ai_send_guard_home(robot_frame& frame);
// An idle robot that has the player in view turns to him and minds his shots.
frame_flow ai_face_player_idly(robot_frame& frame);
frame_flow ai_evade_idly(robot_frame& frame);
act_priority ai_path_priority(const robot_frame& frame);

// The steps of a chase.
fix ai_chase_distance(const robot_frame& frame);
frame_flow ai_pursue_vanished_player(robot_frame& frame);
void ai_stir_from_rest(robot_frame& frame);
bool ai_has_lost_player(const robot_frame& frame);
// In a netgame a robot that has lost a distant player gives up. True when it does.
bool ai_abandon_chase(robot_frame& frame);

// The steps of a flight.
void ai_run_from_player(robot_frame& frame, auto&& follow_path) {
    const bool seen = frame.look() != VIS_BLOCKED;
    if (seen && frame.local.player_awareness_type == AIE_NONE)
        frame.local.player_awareness_type = AIE_PLAYER_HIT;
    if ((seen || !game_is(GM_MULTI)) && frame.may_act(PRIORITY_FLEE)) {
        follow_path();
        frame.report_position();
    }
    ai_lock_unless_flinching(frame.ai);
}

// The net gun is what tells the other players the kind of bomb.
constexpr int NET_GUN_PROXIMITY_BOMB = -1;
frame_flow ai_drop_bomb(robot_frame& frame, int weapon_type, int net_gun, fix reload_time);

// Sets the goal state from the awareness, and hands a goal of firing on to the guns.
void ai_choose_goal_state(robot_frame& frame);
// A robot in no state starts to search once it faces the player.
void ai_search_if_facing(robot_frame& frame);
// With its claws. False when it has not got to.
bool ai_strike(robot_frame& frame);
void ai_start_recoil(robot_frame& frame);

// Each game's own.
void ai_robot_fire(robot_frame& frame);
// With `evade_only`, a ranged robot only dodges shots.
void ai_dodge_or_circle(robot_frame& frame, fix circle_distance, bool evade_only);
