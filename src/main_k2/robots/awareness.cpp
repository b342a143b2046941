// How the second game's robots keep track of the player.

#include "robots/awareness.h"

#include "flow/clock.h"
#include "flow/controls.h"
#include "flow/game.h"
#include "flow/player.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "robots/ai_path.h"
#include "robots/boss.h"
#include "robots/robot_kinds.h"
#include "robots/sight.h"

namespace {

// Headlight and afterburner give a cloaked ship away.
bool player_is_hidden() {
    const player& me = local_player();
    // Owning the afterburner is not enough: it must be held down and have fuel left.
    const bool burning =
        me.has(PLAYER_FLAGS_AFTERBURNER) && Controls.afterburner_held && Afterburner_fuel != 0;
    return me.has(PLAYER_FLAGS_CLOAKED) && !me.has(PLAYER_FLAGS_HEADLIGHT_ON) && !burning;
}

// Those that still see a missile that is being steered notice it again.
void forget_stale_missile() {
    if (Robots_target_missile == -1)
        return;
    // The target is kept until a frame number divisible by 16, or dropped sooner if its slot no
    // longer holds a weapon. The flag is then cleared on every robot together with the number, so
    // none goes on chasing an object that is gone.
    if (Frame_counter % 16 != 0 && Objects[Robots_target_missile].type == OBJ_WEAPON)
        return;
    Robots_target_missile = -1;
    for (object& obj : object_slots()) {
        if (obj.type == OBJ_ROBOT)
            obj.ctype.ai_info.MISC_FLAGS &= ~AI_CHASES_MISSILE;
    }
}

}  // namespace

bool ai_awareness_is_on() {
    return !game_is(GM_MULTI) || game_is(GM_MULTI_ROBOTS);
}

void ai_note_player_segment(int segnum) {
    Ai_player_seg = segnum;
}

int ai_player_segment() {
    return Ai_player_seg;
}

void ai_note_eye_segment(object& obj, bool in_other_segment) {
    uint8_t& flags = obj.ctype.ai_info.MISC_FLAGS;
    flags &= ~AI_GUN_IN_OTHER_SEGMENT;
    if (in_other_segment)
        flags |= AI_GUN_IN_OTHER_SEGMENT;
}

void ai_track_player() {
    // Measured before the position is noted again, so the distance is to where the robots last
    // believed the player to be. While the player is hidden that belief is left as it is.
    Ai_fired_pos_distance = vm_vec_dist_quick(Last_fired_pos, Ai_player_pos);
    if (!player_is_hidden())
        ai_note_player_position();
}

void ai_process_awareness_events() {
    ai_deliver_awareness_events();
    forget_stale_missile();
    if (!Boss_dying)
        return;
    for (object& obj : object_slots()) {
        if (robot_is_boss(obj))
            boss_dying_frame(obj);
    }
}

// A robot that holds its place may be provoked into leaving it.
void ai_react_to_attack(object& robot, ai_awareness type) {
    ai_info& ai = robot.ctype.ai_info;
    if (robot.control_type != CT_AI || ai.behaviour != AIB_HOLD || type < AIE_PLAYER_BUMP)
        return;
    // The draw runs from 0 to 0x7FFF. One time in eight the robot goes after the player, two in
    // eight it wanders, and otherwise it stays put.
    const int draw = rand_next();
    if (draw < 0x1000) {
        aipath_route_to_player(robot, 10, true);
        // Where it stands becomes its home as a guard. No longer being AIB_HOLD, it is not
        // provoked here a second time.
        ai.hide_segment = robot.segnum;
        ai.behaviour = AIB_GUARD;
        ai_local(robot).mode = AIM_CHASE;
    } else if (draw < 0x3000) {
        // The quotient is 0 to 3, which makes the last argument 2 to 5.
        aipath_wander_route(robot, rand_next() / 8192 + 2);
    }
}
