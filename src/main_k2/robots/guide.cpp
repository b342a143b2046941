/*
 * Runs one frame of the guide's thinking and its missile attacks. buddy_frame notes whether the
 * player is seen, then has the guide stay away under GOAL_SCRAM, turn back to the player or lead
 * on to a goal. An old route is dropped by clearing the goal, so that lead_on chooses afresh. The
 * Buddy_last_ stamps hold Game_clock times that are compared through time_since, and
 * buddy_init_level sets them back to 0.
 */
#include "robots/guide.h"

#include "flow/clock.h"
#include "flow/player.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "robots/path_following.h"
#include "robots/robot_kinds.h"
#include "weapons/laser.h"
#include "world/fvi.h"
#include "world/geometry.h"
#include "world/player_death.h"
#include "world/station.h"

namespace {

constexpr fix PATIENCE = 4.0_fix;  // with a player who is out of sight
constexpr fix PATH_LIFETIME = 5.0_fix;
constexpr fix COMPANY_RANGE = 40.0_fix;
constexpr fix CAGED_DOZING_RANGE = 100.0_fix;
constexpr int CAGED_PATH_LENGTH = 3;
constexpr fix ATTACK_INTERVAL = 2.0_fix;

fix Buddy_last_seen_player;
fix Buddy_last_return_time;
fix Buddy_last_coming_back_time;
fix Buddy_last_attack_time;

// A time in the future was set before the clock wrapped, or in another game, and counts as 0.
fix time_since(fix time) {
    return time > Game_clock ? Game_clock : Game_clock - time;
}

void mind_headlight() {
    const int energy = fix_to_int(local_player().energy);
    // Halving the energy and testing one bit makes the reminder come and go as energy drains: it
    // may speak at 36 to 39, is silent at 32 to 35 and may speak again at 28 to 31.
    if (local_player().has(PLAYER_FLAGS_HEADLIGHT_ON) && energy < 40 && ((energy / 2) & 2) &&
        !Player_is_dead)
        buddy_message("Hey, your headlight's on!");
}

void apologise() {
    if (Game_clock - Buddy_sorry_time >= F1_0)
        return;
    buddy_open_message_gap();
    buddy_message("Oops, sorry 'bout that...");
    // Two seconds before zero is over a second old at any clock reading from 0 up, so one hit
    // brings one apology.
    Buddy_sorry_time = -2.0_fix;
}

void stay_away(object& guide, bool seen) {
    if (!seen || time_since(Buddy_last_path_time) <= 3.0_fix)
        return;
    // For draws below 0x8000 the length is 10 to 25; a draw of 0x4000 gives 8 + 10 = 18.
    aipath_wander_route(guide, (rand_next() * 16 >> 15) + 10);
    Buddy_last_path_time = Game_clock;
}

// Two separate reasons: the player has been out of sight too long, tried again at most once a
// second, or the guide is halfway along its path and the player is not in its segment. With a path
// of 10, the second applies from index 5.
bool should_turn_back(const object& guide) {
    if (time_since(Buddy_last_seen_player) > PATIENCE && time_since(Buddy_last_return_time) > F1_0)
        return true;
    const ai_info& ai = guide.ctype.ai_info;
    return ai_local(guide).mode != AIM_GUIDE_TO_PLAYER && guide.segnum != ConsoleObject->segnum &&
           ai.path_index >= ai.path_length / 2;
}

void turn_back(object& guide, bool seen) {
    Buddy_last_return_time = Game_clock;
    if (!seen && time_since(Buddy_last_coming_back_time) >= F1_0) {
        buddy_message("Coming back to get you.");
        Buddy_last_coming_back_time = Game_clock;
    }
    // The mode decides which doors the route may use, and building the route changes it.
    ai_local(guide).mode = AIM_GUIDE_TO_PLAYER;
    // While still caged it gets only a very short route, so it stirs without going far.
    aipath_route_to_player(guide, Buddy_released ? Buddy_max_path_length : CAGED_PATH_LENGTH, true);
    aipath_trim_start(guide);
    ai_local(guide).mode = AIM_GUIDE_TO_PLAYER;
}

// Asked only after should_turn_back has said no. A guide on its way back must first come within
// COMPANY_RANGE; otherwise a new start needs the goal to have been cleared.
bool should_lead_on(const object& guide, fix dist_to_player) {
    if (time_since(Buddy_last_seen_player) > PATIENCE)
        return false;
    if (ai_local(guide).mode == AIM_GUIDE_TO_PLAYER)
        return dist_to_player < COMPANY_RANGE;
    return Buddy_goal_kind == GOAL_NONE;
}

void lead_on(object& guide) {
    // This is GOAL_NONE while the player's order stands, and buddy_choose_goal then puts the order
    // in its place.
    Buddy_goal_kind = buddy_next_goal();
    ai_local(guide).mode = AIM_GUIDE_TO_GOAL;
    buddy_choose_goal(guide);
    // A route this short leads nowhere, so the guide wanders a little instead. The mode is set
    // again because building a route changes it.
    if (guide.ctype.ai_info.path_length < 3) {
        aipath_wander_route(guide, 5, Ai_player_seg);
        ai_local(guide).mode = AIM_GUIDE_TO_GOAL;
    }
}

// The player gets the credit, and is not hit by it.
void buddy_weapon_to_player(object& weapon) {
    laser_info& laser = weapon.ctype.laser_info;
    laser.parent_type = OBJ_PLAYER;
    laser.parent_num = static_cast<int16_t>(object_number(*ConsoleObject));
    laser.parent_signature = ConsoleObject->signature;
}

// The cheap placement test runs before the line of sight test, which is then made only for robots
// that pass.
bool sees_enemy(const object& guide, auto&& is_well_placed) {
    for (const object& obj : object_slots()) {
        if (obj.type == OBJ_ROBOT && !is_guide_bot(obj) &&
            is_well_placed(vm_vec_direction_quick(guide.pos, obj.pos)) &&
            object_has_line_of_sight(guide, obj, FVI_PASS_TRANSPARENT))
            return true;
    }
    return false;
}

void launch_missile(const object& guide, int weapon_type, const char* cry) {
    buddy_message("%s", cry);
    const int missile = Laser_create_from_object(guide.orient.fvec, guide.pos, object_number(guide),
                                                 weapon_type, true);
    if (missile != -1)
        buddy_weapon_to_player(Objects[missile]);
    // Stamped even when no missile could be made, so a failed launch also waits out
    // ATTACK_INTERVAL.
    Buddy_last_attack_time = Game_clock;
}

}  // namespace

void buddy_init_level() {
    const object* guide = find_guide_bot_object();
    Buddy_object = guide ? object_number(*guide) : -1;
    Buddy_released = false;
    buddy_drop_goals();
    buddy_reset_talk();
    Buddy_goal_target = TARGET_NOT_IN_MINE;
    Buddy_sorry_time = -F1_0;
    Buddy_last_seen_player = Buddy_last_return_time = Buddy_last_coming_back_time = 0;
    Buddy_last_attack_time = Buddy_last_path_time = 0;
}

void buddy_frame(object& guide, fix dist_to_player, int visibility) {
    const bool seen = visibility != VIS_BLOCKED;
    Buddy_object = object_number(guide);
    if (seen) {
        Buddy_last_seen_player = Game_clock;
        mind_headlight();
    }
    if (Buddy_angry)
        buddy_attack_robots();
    apologise();
    // Spreads a distant caged guide's thinking to about four times a second: at 60 frames a second
    // the quotient is 15. The test on FrameTime prevents a division by zero.
    if (!Buddy_released && dist_to_player > CAGED_DOZING_RANGE && FrameTime > 0)
        guide.ctype.ai_info.SKIP_FRAMES = static_cast<uint8_t>(0.25_fix / FrameTime);
    if (seen && ai_local(guide).mode == AIM_STOPPED) {
        aipath_wander_far(guide);
        aipath_trim_start(guide);
    }
    // Returning here keeps the order to stay away from being timed out or overruled by the steps
    // below.
    if (Buddy_goal_kind == GOAL_SCRAM) {
        stay_away(guide, seen);
        return;
    }

    // Clearing only the present goal lets lead_on search again from where things now stand. An
    // order from the player survives in Buddy_special_goal.
    if (time_since(Buddy_last_path_time) > PATH_LIFETIME) {
        buddy_forget_goal();
        Buddy_last_path_time = Game_clock;
    }
    if (should_turn_back(guide))
        turn_back(guide, seen);
    else if (should_lead_on(guide, dist_to_player))
        lead_on(guide);
}

void buddy_attack_robots() {
    // buddy_may_talk must come first: when true it guarantees that Buddy_object is not -1, which
    // the indexing below relies on.
    if (!buddy_may_talk() || time_since(Buddy_last_attack_time) <= ATTACK_INTERVAL)
        return;
    const object& guide = Objects[Buddy_object];
    const auto suits_mega = [&](const Direction& to_guide) {
        return to_guide.distance <= 100.0_fix &&
               vm_vec_dot(to_guide.unit, guide.orient.fvec) >= 0.5_fix;
    };
    const auto suits_smart = [](const Direction& to_guide) {
        return to_guide.distance <= 80.0_fix;
    };

    // At most one missile goes out per call, and the mega missile has first choice. An enemy 90
    // units off is beyond the smart missile's range but not the mega's.
    if (sees_enemy(guide, suits_mega))
        launch_missile(guide, WEAPON_MEGA, "GAHOOGA!");
    else if (sees_enemy(guide, suits_smart))
        launch_missile(guide, WEAPON_SMART, "WHAMMO!");
}

// Uses the first robot type marked as a companion, and does nothing if the tables have none.
void cheat_create_guide_bot() {
    for (int type = 0; type < N_robot_types; type++) {
        if (Robot_info[type].companion) {
            robot_create_morphing(ConsoleObject->segnum, segment_center(ConsoleObject->segnum),
                                  type);
            return;
        }
    }
}
