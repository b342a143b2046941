// What the guide robot looks for, and how it tells when the player has found it.

#include <algorithm>
#include <array>

#include "data/sound_numbers.h"
#include "flow/player.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "robots/boss.h"
#include "robots/guide.h"
#include "robots/mine_search.h"
#include "robots/path_following.h"
#include "robots/robot_kinds.h"
#include "robots/sniper.h"
#include "sound/digi.h"
#include "world/markers.h"
#include "world/player_death.h"
#include "world/reactor.h"
#include "world/segment.h"

namespace {

// One row per buddy_goal. A null announcement means that buddy_goal_message says nothing from the
// table, as for the silent exit, while the name is still used to report failure.
struct goal_info {
    const char* name;
    const char* announcement = nullptr;
    wanted_object wanted = {};  // for the goals that are a fixed kind of object
};

// Indexed directly by buddy_goal, so rows must keep the order of the enum. The empty first row
// fills index 0, since the goals begin at 1. A row left out would still compile but shift the ones
// after it.
constexpr std::array<goal_info, NUM_BUDDY_GOALS> Goal_info{{
    {""},
    {"BLUE KEY", "Finding BLUE KEY", {OBJ_POWERUP, POW_KEY_BLUE}},
    {"YELLOW KEY", "Finding YELLOW KEY", {OBJ_POWERUP, POW_KEY_GOLD}},
    {"RED KEY", "Finding RED KEY", {OBJ_POWERUP, POW_KEY_RED}},
    {"REACTOR", "Finding REACTOR", {OBJ_CNTRLCEN}},
    {"EXIT", "Finding EXIT"},
    {"ENERGY", "Finding ENERGY", {OBJ_POWERUP, POW_ENERGY}},
    {"ENERGYCEN", "Finding ENERGY CENTER"},
    {"SHIELD", "Finding a SHIELD", {OBJ_POWERUP, POW_SHIELD}},
    {"POWERUP", "Finding a POWERUP", {OBJ_POWERUP}},
    {"ROBOT", "Finding a ROBOT", {OBJ_ROBOT}},
    {"HOSTAGES", "Finding a HOSTAGE", {OBJ_HOSTAGE}},
    {"SPEW", "Finding your powerups", {.dropped_by_player = true}},
    {"SCRAM", "Staying away..."},
    {"EXIT"},
    {"BOSS", "Finding BOSS robot"},
    {"MARKER 1"},
    {"MARKER 2"},
    {"MARKER 3"},
    {"MARKER 4"},
    {"MARKER 5"},
    {"MARKER 6"},
    {"MARKER 7"},
    {"MARKER 8"},
    {"MARKER 9"},
}};

struct key_goal {
    buddy_goal kind;
    int player_flag;
};

// In the order in which a mine is meant to be opened.
constexpr std::array<key_goal, 3> Key_goals{{{GOAL_BLUE_KEY, PLAYER_FLAGS_BLUE_KEY},
                                             {GOAL_GOLD_KEY, PLAYER_FLAGS_GOLD_KEY},
                                             {GOAL_RED_KEY, PLAYER_FLAGS_RED_KEY}}};

// Relies on the three key goals standing next to each other in the enum.
bool is_key_goal(buddy_goal kind) {
    return kind >= GOAL_BLUE_KEY && kind <= GOAL_RED_KEY;
}

// Tells how to read Buddy_goal_target: as a segment number for these goals, otherwise as an object
// number. Using the wrong reading would index Objects with a segment.
bool target_is_segment(buddy_goal kind) {
    return kind == GOAL_EXIT || kind == GOAL_SILENT_EXIT || kind == GOAL_ENERGY_CENTRE;
}

// The first boss among the object slots supplies the robot id, and the search of the mine then
// looks for that id, so the result may also say that it cannot be reached.
int find_boss(int start) {
    const std::span<const object> objects = object_slots();
    const auto boss = std::ranges::find_if(objects, robot_is_boss);
    return boss == objects.end() ? TARGET_NOT_IN_MINE
                                 : object_find_in_mine(start, {OBJ_ROBOT, boss->id});
}

// Gives an object or segment number from 0 up, or one of the negative TARGET_ values. Markers are
// found by id: GOAL_FIRST_MARKER + 2 looks for the marker with id 2, shown to the player as 3.
int find_target(buddy_goal kind, int start) {
    if (kind >= GOAL_FIRST_MARKER)
        return object_find_in_mine(start, {OBJ_MARKER, kind - GOAL_FIRST_MARKER});
    switch (kind) {
    case GOAL_EXIT:
    case GOAL_SILENT_EXIT:
        return exit_find_in_mine();
    case GOAL_ENERGY_CENTRE:
        return energy_centre_find_in_mine(start);
    case GOAL_BOSS:
        return find_boss(start);
    case GOAL_SCRAM:
        return TARGET_STAY_AWAY;
    default:
        return object_find_in_mine(start, Goal_info[kind].wanted);
    }
}

// Takes the name from Buddy_goal_kind, so it must run before the goal is changed or dropped. The
// gap is opened first, or a recent remark would swallow the report.
void report_failure(int target) {
    const char* name = Goal_info[Buddy_goal_kind].name;
    buddy_open_message_gap();
    if (target == TARGET_NOT_IN_MINE)
        buddy_message("No %s in mine.", name);
    else
        buddy_message("Can't reach %s.", name);
}

// Needs a Buddy_goal_target of 0 or more.
void route_to_target(object& guide) {
    const int segnum =
        target_is_segment(Buddy_goal_kind) ? Buddy_goal_target : Objects[Buddy_goal_target].segnum;
    aipath_route_to_segment(guide, segnum, Buddy_max_path_length, true);
    aipath_trim_start(guide);
    // A route may stop short of the target, so success is judged by where it ends.
    if (aipath_ends_in(guide, segnum))
        return;

    report_failure(TARGET_UNREACHABLE);
    // Under GOAL_SCRAM buddy_frame goes no further than stay_away, so the guide does not try the
    // same unreachable target again in the next frame.
    Buddy_goal_kind = GOAL_SCRAM;
    if (ai_path_distance_to_player(guide, 100) > 40.0_fix)
        aipath_route_to_player(guide, Buddy_max_path_length, true);
    else
        aipath_wander_route(guide, rand_next() * 8 + 8);
}

// The existence test matters because entries of children can be numbers that are no segment, and
// is_near_target_segment passes them on unchecked.
bool is_neighbour(int segnum, int other) {
    return segment_exists(segnum) && std::ranges::count(Segments[segnum].children, other) > 0;
}

// True within two steps of the target: if A joins B and B joins the target, both A and B count.
bool is_near_target_segment(int segnum) {
    if (!segment_exists(segnum) || !segment_exists(Buddy_goal_target))
        return false;
    return is_neighbour(segnum, Buddy_goal_target) ||
           std::ranges::any_of(Segments[segnum].children,
                               [](int child) { return is_neighbour(child, Buddy_goal_target); });
}

// Any object like the one that the guide had in mind will do.
bool meets_special_goal(const object& obj) {
    if (Buddy_special_goal == GOAL_POWERUP && obj.type == OBJ_POWERUP)
        return true;
    // Past this point the target is used as an index into Objects, so segment targets and objects
    // that are gone must be turned away first.
    if (target_is_segment(Buddy_special_goal) || !object_exists(Buddy_goal_target))
        return false;
    const object& target = Objects[Buddy_goal_target];
    return obj.type == target.type && obj.id == target.id;
}

bool meets_goal(int objnum) {
    // GOAL_REACHED_ENERGY_CENTRE is negative and names no object, so it has to be handled before
    // the object test below.
    if (Buddy_special_goal == GOAL_ENERGY_CENTRE)
        return objnum == GOAL_REACHED_ENERGY_CENTRE || is_near_target_segment(objnum);
    if (!object_exists(objnum))
        return false;

    const object& obj = Objects[objnum];
    // Any key of the right colour will do, not just the one the route led to. Without an order,
    // other goals are met only by the very object that was chosen.
    if (is_key_goal(Buddy_goal_kind) && obj.type == OBJ_POWERUP &&
        obj.id == Goal_info[Buddy_goal_kind].wanted.id)
        return true;
    return Buddy_special_goal == GOAL_NONE ? objnum == Buddy_goal_target : meets_special_goal(obj);
}

}  // namespace

// The search starts from the player, not the guide. A key that is in the mine but cannot be
// reached is still chosen, since only TARGET_NOT_IN_MINE passes it over.
buddy_goal buddy_next_goal() {
    if (Buddy_special_goal != GOAL_NONE)
        return GOAL_NONE;
    for (const auto [kind, player_flag] : Key_goals) {
        if (!local_player().has(player_flag) &&
            find_target(kind, ConsoleObject->segnum) != TARGET_NOT_IN_MINE)
            return kind;
    }
    if (Control_center_destroyed)
        return GOAL_EXIT;
    return Num_boss_teleport_segs > 0 ? GOAL_BOSS : GOAL_REACTOR;
}

// The order is copied into the present goal each time, which is how it comes back after
// buddy_forget_goal.
void buddy_choose_goal(object& guide) {
    if (Buddy_special_goal != GOAL_NONE)
        Buddy_goal_kind = Buddy_special_goal;
    if (Buddy_goal_kind == GOAL_NONE)
        return;

    Buddy_goal_target = find_target(Buddy_goal_kind, guide.segnum);
    if (Buddy_goal_target >= 0) {
        route_to_target(guide);
    } else if (Buddy_goal_target == TARGET_STAY_AWAY) {
        aipath_wander_far(guide);
    } else {
        report_failure(Buddy_goal_target);
        buddy_drop_goals();
    }
    ai_local(guide).mode = AIM_GUIDE_TO_GOAL;
    // Silent after a failed search, as the goal is then GOAL_NONE. After a failed route the goal
    // is GOAL_SCRAM, but its announcement falls within the gap that the failure report has just
    // begun.
    buddy_goal_message(Buddy_goal_kind);
}

void buddy_goal_message(buddy_goal kind) {
    constexpr size_t MARKER_TEXT_SHOWN = 24;
    if (Player_is_dead || kind == GOAL_NONE)
        return;
    if (kind >= GOAL_FIRST_MARKER) {
        const int marker = kind - GOAL_FIRST_MARKER;
        const FixedText<MARKER_TEXT_SHOWN> text(Marker_message[marker].view());
        buddy_message("Finding marker %i: '%s'", marker + 1, text.c_str());
    } else if (const char* announcement = Goal_info[kind].announcement) {
        buddy_message("%s", announcement);
    }
}

// Under GOAL_SCRAM there is nothing to find, so nothing counts as reached.
void buddy_goal_reached(int objnum) {
    if (!Buddy_released || Buddy_special_goal == GOAL_SCRAM || !meets_goal(objnum) ||
        !buddy_may_talk())
        return;
    digi_play_sound_2d_single(SOUND_GOAL_REACHED, F1_0);
    buddy_drop_goals();
    // Without this the same object number would still match the old target on a later call.
    Buddy_goal_target = TARGET_NOT_IN_MINE;
}

// Leaves Buddy_special_goal alone, unlike buddy_drop_goals, so the guide soon takes up the
// player's order again.
void buddy_forget_goal() {
    Buddy_goal_kind = GOAL_NONE;
}

void buddy_drop_goals() {
    Buddy_goal_kind = Buddy_special_goal = GOAL_NONE;
    Buddy_marker_goal = -1;
}
