/*
 * Picks what a homing weapon flies at and holds on to it from frame to frame. In a multiplayer
 * game the choice is passed on with the weapon's position; otherwise the local player's own
 * weapons choose among the objects drawn in the first rendered window, and weapons of any other
 * parent go for the local ship. A tracked target is kept while it passes the cone and sight tests,
 * and a weapon that has lost it looks again on one frame in four.
 */
#include "weapons/homing.h"

#include <ranges>
#include <span>

#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "render/render.h"
#include "weapons/launch.h"
#include "weapons/targets.h"
#include "weapons/weapons_rules.h"

namespace {

constexpr int SMART_CHILDREN = 6;

fix dot_ahead(const object& weapon, const vm_vector& from, const object& target) {
    return vm_vec_dot(vm_vec_direction_quick(target.pos, from).unit, weapon.orient.fvec);
}

// At any distance: what was drawn can be aimed at.
int find_target_in_view(const vm_vector& pos, const object& weapon) {
    const rendered_window_info& view = Rendered_windows[0];
    int best = -1;
    // Starting at the cone's edge, about 41 degrees off the nose for 0.75, drops whatever lies on
    // it or outside.
    fix best_dot = HOMING_CONE_DOT;
    for (const int objnum :
         std::span(view.rendered_objects).first(view.num_objects) | std::views::reverse) {
        if (!object_exists(objnum) || objnum == local_player().objnum ||
            object_is_cloaked(Objects[objnum]))
            continue;
        // The sight test comes last, so it is spent only on a target that lies straighter ahead
        // than the best so far.
        if (const fix dot = dot_ahead(weapon, pos, Objects[objnum]);
            dot > best_dot && weapon_sees(weapon, Objects[objnum])) {
            best = objnum;
            best_dot = dot;
        }
    }
    return best;
}

}  // namespace

homing_cone homing_cone_of(const object&) {
    return {HOMING_CONE_DOT, HOMING_RANGE};
}

bool homing_ignores_robot(const object&, const laser_info&) {
    return false;
}

int homing_find_target(const vm_vector& pos, const object& weapon) {
    if (game_is(GM_MULTI))
        return homing_find_target_by_mode(pos, weapon, false);
    if (weapon.ctype.laser_info.parent_num == local_player().objnum)
        return find_target_in_view(pos, weapon);
    return local_player().has(PLAYER_FLAGS_CLOAKED) ? -1 : local_player().objnum;
}

int homing_track_target(int tracked, const object& weapon) {
    // Objects[tracked] is read only after homing_can_keep_tracking has accepted the number, so the
    // order of these tests matters.
    if (homing_can_keep_tracking(tracked, weapon) &&
        dot_ahead(weapon, weapon.pos, Objects[tracked]) >= Homing_min_dot &&
        weapon_sees(weapon, Objects[tracked]))
        return tracked;
    // Mixing in the object number spreads the searches over the frames: object 5 searches in
    // frames 1, 5 and 9. In between the answer is -1, and the weapon is not steered.
    const bool its_turn_to_search = (object_number(weapon) ^ Frame_counter) % 4 == 0;
    return its_turn_to_search ? homing_search_again(tracked, weapon, false) : -1;
}

void Laser_release_children(object& weapon) {
    if (weapon.type != OBJ_WEAPON || weapon.id != WEAPON_SMART)
        return;
    const laser_info& owner = weapon.ctype.laser_info;
    smart_children_release(
        weapon, owner,
        owner.parent_type == OBJ_PLAYER ? WEAPON_PLAYER_SMART_CHILD : WEAPON_ROBOT_SMART_CHILD,
        SMART_CHILDREN);
}
