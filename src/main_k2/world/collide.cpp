/*
 * Answers the ship's contact with robots, markers and hostages. A robot's contact shows a small
 * flash, then the special habits of guides, kamikazes and thieves are played out for the local
 * ship, and last come the robot's notice, the sound and the push. The special cases may return
 * early and so leave out the push. Markers and hostages report to the guide that its goal may be
 * reached.
 */
#include "world/collide.h"

#include "data/ids.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "hud/messages.h"
#include "hud/score.h"
#include "robots/ai.h"
#include "robots/guide.h"
#include "robots/thief.h"
#include "weapons/explosion.h"
#include "world/contact.h"
#include "world/damage.h"
#include "world/geometry.h"
#include "world/markers.h"

namespace {

constexpr fix THIEF_CONTACT_PAUSE = 2.0_fix;

// Game clock at the thief's last contact that was not let pass.
fix Thief_contact_time;

void show_bump(const object& ship, const vm_vector& point) {
    const weapon_info& laser = Weapon_info[WEAPON_LASER_1];
    // A point that lies in no segment shows no flash.
    const int segnum = find_point_segment(point, ship.segnum);
    if (segnum != -1 && laser.wall_hit_vclip >= 0)
        explosion_create(segnum, point, laser.impact_size, laser.wall_hit_vclip);
}

void kamikaze_strikes(object& robot, const object& ship) {
    // One more than its shields, so the damage exceeds what it has left.
    robot_take_damage(robot, robot.shields + 1, object_number(ship));
    if (&ship == ConsoleObject)
        add_score_points(Robot_info[robot.id].score_value);
}

bool show_marker_text(int slot) {
    const char* text = Marker_message[slot].c_str();
    // In a netgame each player has two slots in a row: 4 and 5 belong to player 2.
    if (game_is(GM_MULTI))
        return hud_post_message("MARKER %s: %s", Players[slot / 2].name.c_str(), text);
    if (*text == '\0')
        return hud_post_message("MARKER %d", slot + 1);
    return hud_post_message("MARKER %d: %s", slot + 1, text);
}

}  // namespace

void collide_robot_player(object& robot, object& ship, const vm_vector& point) {
    if (robot.flags & OF_BLOWING_UP)
        return;
    show_bump(ship, point);

    const robot_info& type = Robot_info[robot.id];
    bool stole = false;
    if (object_is_local_ship(ship)) {
        if (type.companion)
            return;
        // There is no return here, so the robot still notices the ship and the two still bump.
        if (type.kamikaze)
            kamikaze_strikes(robot, ship);
        if (type.thief) {
            // Between thefts it may slip past the ship.
            stole = ai_local(robot).mode == AIM_THIEF_ATTACK;
            // After a contact at 10 seconds, one at 11.5 is let pass without moving the time, and
            // one at 12.1 bumps again. A thief on the attack is not held back.
            if (!stole && Game_clock - Thief_contact_time < THIEF_CONTACT_PAUSE)
                return;
            Thief_contact_time = Game_clock;
            if (stole)
                thief_try_steal(robot, ship.id);
        }
    }
    robot_notice_bump(robot, ship, point);
    // stole records only that a theft was tried, not whether it succeeded.
    if (!stole && !type.energy_drain)
        play_sound_at(SOUND_SHIP_COLLISION, ship.segnum, point);
    objects_bump(robot, ship, true);
}

void collide_player_marker(const object& marker, const object& ship) {
    // The id is used as an index into the marker texts, so the range is checked first.
    if (!object_is_local_ship(ship) || marker.id >= MAX_MARKER_SLOTS)
        return;
    if (show_marker_text(marker.id))
        digi_play_sound_2d(SOUND_MARKER_TOUCHED, F1_0);
    // Reported on each valid contact, even when no message was posted.
    buddy_goal_reached(object_number(marker));
}

void hostage_reached(const object& hostage) {
    buddy_goal_reached(object_number(hostage));
}
