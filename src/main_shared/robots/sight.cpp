/*
 * Finds out for one robot at a time whether it can see the player, and in which direction, and
 * makes it call out when it does. A look casts a ray from the eye to Ai_player_pos, then compares
 * the robot's facing with the direction to him, which gives blocked, in sight or in view. For a
 * cloaked player that direction leads to a remembered, drifting guess. The result goes into the
 * caller's robot_sight, while timers and the previous visibility stay in the robot's local state
 * and decide which sounds are due.
 */
#include "robots/sight.h"

#include "flow/clock.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "robots/awareness.h"
#include "robots/movement.h"
#include "robots/robot_kinds.h"
#include "robots/robots_rules.h"
#include "sound/digi.h"
#include "world/geometry.h"
#include "world/player_death.h"
#include "world/random_vector.h"

namespace {

constexpr fix SIGHT_RADIUS = 0.25_fix;
constexpr fix VIEW_GAIN_PER_AGITATION = 512;
constexpr fix GUESS_LIFETIME = 2.0_fix;
constexpr int GUESS_DRIFT_SPEED = 8;
constexpr fix CLOAKED_TAUNT_RANGE = 20.0_fix;

void call_out(const object& robot, int sound) {
    digi_attach_to_position(sound, robot.segnum, 0, robot.pos, false, F1_0);
}

fix taunt_pause() {
    // The factor runs from 7 on the lowest difficulty to 3 on the highest, so robots call out more
    // often on harder ones.
    return (7 - Difficulty_level) * (F1_0 + rand_next());
}

int look_along(object& robot, const robot_sight& sight) {
    return ai_check_player_visibility(robot, sight.eye, robot_field_of_view(robot),
                                      sight.vec_to_player);
}

// The longer the player stays hidden, the further the guess strays from where he was.
void look_for_cloaked_player(object& robot, robot_sight& sight) {
    player_sighting& guess = ai_sighting_of(robot);
    // The guess moves only once it is over two seconds old, by 8 units for each second of its age:
    // 2.5 seconds give a jump of 20 units.
    if (const fix age = Game_clock - guess.time; age > GUESS_LIFETIME) {
        guess.time = Game_clock;
        vm_vec_scale_add_to(guess.pos, vec_random_unit(), age * GUESS_DRIFT_SPEED);
    }
    const Direction to_guess = vm_vec_direction_quick(guess.pos, sight.eye);
    sight.vec_to_player = to_guess.unit;
    // Only the angle test uses the guess; the ray still goes to Ai_player_pos.
    sight.visibility = look_along(robot, sight);

    ai_local_state& local = ai_local(robot);
    if (local.next_taunt_time < Game_clock && ai_time_to_fire(local) < F1_0 &&
        to_guess.distance < CLOAKED_TAUNT_RANGE) {
        local.next_taunt_time = Game_clock + taunt_pause();
        call_out(robot, robot_info_of(robot).see_sound);
    }
}

void catch_sight_of_player(object& robot) {
    ai_info& ai = robot.ctype.ai_info;
    if (ai.GOAL_STATE == AIS_REST || ai.CURRENT_STATE == AIS_REST)
        ai.GOAL_STATE = ai.CURRENT_STATE = AIS_FIRE;
    if (!ROBOTS_CALL_AT_WRECKS && Player_exploded)
        return;

    ai_local_state& local = ai_local(robot);
    // prev_visibility and last_seen_time still hold the earlier look here, because the callers
    // update them afterwards. A player who was lost for half a second or less brings no new call.
    if (local.prev_visibility == VIS_BLOCKED) {
        if (Game_clock - local.last_seen_time > 0.5_fix) {
            call_out(robot, robot_info_of(robot).see_sound);
            local.last_sound_time = Game_clock;
            local.next_taunt_time = Game_clock + F1_0 + rand_next() * 4;
        }
    } else if (Game_clock - local.last_sound_time > 0.25_fix) {
        call_out(robot, robot_info_of(robot).attack_sound);
        local.last_sound_time = Game_clock;
    }
}

void look_for_player(object& robot, robot_sight& sight) {
    sight.vec_to_player = vm_vec_direction_quick(Ai_player_pos, sight.eye).unit;
    // With the player exactly at the eye there is no direction, so the x axis stands in and the
    // vector keeps its unit length.
    if (sight.vec_to_player == vm_vector{})
        sight.vec_to_player.x = F1_0;
    sight.visibility = look_along(robot, sight);

    ai_local_state& local = ai_local(robot);
    if (sight.visibility == VIS_IN_VIEW) {
        if (local.prev_visibility != VIS_IN_VIEW)
            catch_sight_of_player(robot);
        if (local.next_taunt_time < Game_clock) {
            local.next_taunt_time = Game_clock + taunt_pause() / 2;
            call_out(robot, robot_info_of(robot).attack_sound);
        }
    }
    // Stored before ai_compute_vis_and_vec widens the view, so it keeps what the look itself
    // found.
    local.prev_visibility = sight.visibility;
}

bool reaches_player(const fvi_info& hit) {
    return hit.hit_type == HIT_NONE ||
           (hit.hit_type == HIT_OBJECT && hit.hit_object == local_player().objnum);
}

}  // namespace

void ai_compute_vis_and_vec(object& robot, robot_sight& sight) {
    if (sight.computed)
        return;
    if (ai_player_is_cloaked())
        look_for_cloaked_player(robot, sight);
    else
        look_for_player(robot, sight);
    sight.computed = true;

    ai_local_state& local = ai_local(robot);
    if (AWARENESS_WIDENS_VIEW && local.player_awareness_type != AIE_NONE &&
        sight.visibility == VIS_IN_SIGHT)
        sight.visibility = VIS_IN_VIEW;
    if (sight.visibility != VIS_BLOCKED)
        local.last_seen_time = Game_clock;
}

int ai_check_player_visibility(object& obj, const vm_vector& from, fix field_of_view,
                               const vm_vector& vec_to_player) {
    fvi_query query{.p0 = from,
                    .p1 = Ai_player_pos,
                    .startseg = from == obj.pos ? obj.segnum : find_point_segment(from, obj.segnum),
                    .rad = SIGHT_RADIUS,
                    .thisobjnum = object_number(obj),
                    .flags = SIGHT_CAST_FLAGS};
    const bool eye_in_rock = query.startseg == -1;
    // An eye that lies in no segment, as a gun's may when it pokes into a wall, gives the cast no
    // place to start, so the look begins at the object's centre.
    if (eye_in_rock) {
        query.p0 = obj.pos;
        query.startseg = obj.segnum;
    }
    ai_note_eye_segment(obj, query.startseg != obj.segnum);
    if (eye_in_rock && obj.type == OBJ_ROBOT)
        ai_move_to_segment_center(obj);

    const fvi_info hit = fvi_cast(query);
    Ai_hit_type = hit.hit_type;
    Ai_hit_pos = hit.hit_pnt;
    Ai_hit_seg = hit.hit_seg;
    if (!reaches_player(hit))
        return VIS_BLOCKED;
    // Each point of agitation takes 512/65536, or 1/128, off the least cosine: 64 points turn 0.5
    // into 0, a view of 90 degrees to either side.
    const fix least_dot = field_of_view - Ai_agitation * VIEW_GAIN_PER_AGITATION;
    return vm_vec_dot(vec_to_player, obj.orient.fvec) > least_dot ? VIS_IN_VIEW : VIS_IN_SIGHT;
}
