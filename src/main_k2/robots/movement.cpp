// How the second game's robots keep their distance in a fight.

#include "robots/movement.h"

#include "robots/guide.h"
#include "robots/robot_frame.h"
#include "weapons/shake.h"
#include "world/random_vector.h"

namespace {

enum class manoeuvre { back_off, circle, close_in };

// A robot whose gun has been loaded for a while without a chance to fire gets restless.
manoeuvre choose_manoeuvre(const robot_frame& frame, fix circle_distance) {
    // The xor gives each robot a steady temper from 0 to 15 out of its object number: object 3
    // gets 9, object 10 gets 0.
    const int temper = (object_number(frame.robot) % 16) ^ 10;
    const fix fire_timer = frame.local.fire_timer;
    if (frame.dist_to_player < circle_distance)
        return manoeuvre::back_off;
    // The circling zone ends at (temper + 3) / 2 times the circle distance: 1.5 times for temper
    // 0, 6 times for 9, 9 times for 15.
    if (frame.dist_to_player < circle_distance * (temper + 3) / 2 && fire_timer > -F1_0)
        return manoeuvre::circle;
    // Patience lasts from 1 second past loaded at temper 0 to almost 2 at temper 15. Until it runs
    // out, or while the player is hidden, the robot comes closer.
    if (fire_timer >= -fix_from_int(temper + 16) / 16 || frame.sight.visibility == VIS_BLOCKED)
        return manoeuvre::close_in;
    const int spell = (Game_clock >> 18) & 15;  // changes every four seconds
    // Over 16 spells the xor takes each value from 0 to 15 once, so a restless robot circles in 5
    // of them and backs off in the other 11.
    return (spell ^ temper) <= 4 ? manoeuvre::circle : manoeuvre::back_off;
}

}  // namespace

vm_vector ai_turn_wobble(const object& robot) {
    if (Shake_intensity == 0)
        return {};
    // Dividing by the mass makes a heavy robot wobble less than a light one in the same shake.
    return vm_vec_copy_scale(vec_random_unit(),
                             fix_div_guarded(2 * Shake_intensity, robot_info_of(robot).mass));
}

void ai_dodge_or_circle(robot_frame& frame, fix circle_distance, bool evade_only) {
    object& robot = frame.robot;
    const vm_vector& vec_to_player = frame.sight.vec_to_player;
    if (const object* weapon = ai_danger_weapon(robot)) {
        ai_dodge_weapon(robot, *weapon, vec_to_player, is_guide_bot(robot));
        return;
    }
    // Dodging comes before this test, so a robot that may only evade still dodges; melee robots
    // and the thief go on to move as usual.
    if (evade_only && !robot_is_melee(robot) && !robot_is_thief(robot))
        return;

    frame.ai.danger_weapon = -1;
    if (robot_is_melee(robot)) {
        ai_melee_approach(robot, frame.dist_to_player, vec_to_player);
        return;
    }
    switch (robot_rushes_in(robot) ? manoeuvre::close_in
                                   : choose_manoeuvre(frame, circle_distance)) {
    case manoeuvre::back_off:
        ai_move_away_from_player(robot, vec_to_player, false);
        break;
    case manoeuvre::circle:
        move_around_player(robot, vec_to_player, PLAIN_CIRCLING);
        break;
    case manoeuvre::close_in:
        ai_move_towards_vector_strong(robot, vec_to_player);
        break;
    }
}
