/*
 * Takes shields from robots, scales collision damage, and carries the game from the final boss's
 * death to the ending. A hit goes through robot_take_damage, which hands a destroyed robot to the
 * netgame code or to robot_meet_its_end. A final boss first passes final_boss_falls, which either
 * spares it or sets Final_boss_dead. final_boss_end_countdown has to be called every frame: it
 * waits for that flag and for the destroyed control center, then starts the end of the level.
 */
#include "world/damage.h"

#include <algorithm>

#include "2d/palette.h"
#include "data/ids.h"
#include "data/tables.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/endlevel.h"
#include "flow/levels.h"
#include "multi/kills.h"
#include "multi/multi_robots.h"
#include "robots/ai.h"
#include "robots/boss.h"
#include "robots/guide.h"
#include "robots/thief.h"
#include "weapons/explosion.h"
#include "world/contact.h"
#include "world/player_death.h"
#include "world/reactor.h"

namespace {

constexpr fix FINAL_BOSS_PAUSE = 2.0_fix;
constexpr int FINAL_FADE_STEPS = 256;

fix Final_boss_countdown;  // 0 while it is not running

// Nobody may miss the ending: while a player is dead the boss hangs on.
void final_boss_falls(object& boss) {
    if (!(game_is(GM_MULTI) ? multi_everyone_alive() : local_player_is_alive())) {
        boss.shields = 1;
        return;
    }
    if (game_is(GM_MULTI))
        multi_send_game_finished();
    final_boss_killed();
}

// A thief drops its loot as it is destroyed, but the message must still list it.
bool destroy_shared_robot(const object& robot, int killer_objnum) {
    const int objnum = object_number(robot);
    const bool thief = Robot_info[robot.id].thief;
    // A copy, since the destruction may empty the global list. It is put back for the message and
    // cleared once that is sent.
    const auto loot = Stolen_items;
    if (!multi_destroy_robot(objnum, killer_objnum, thief))
        return false;
    if (thief)
        Stolen_items = loot;
    multi_send_robot_destroyed(objnum, killer_objnum, thief);
    if (thief)
        Stolen_items.fill(NO_STOLEN_ITEM);
    return true;
}

void destroy_robot(object& robot) {
    local_player().kills_level++;
    local_player().kills_total++;
    robot_meet_its_end(robot);
}

}  // namespace

void robot_meet_its_end(object& robot) {
    const robot_info& type = Robot_info[robot.id];
    if (type.boss_flag) {
        boss_start_dying(robot);
    } else if (type.death_roll) {
        robot_start_dying(robot);
    } else {
        // Reached only by robots that explode at once; a boss or a robot with a death roll does
        // not extend the countdown here.
        if (robot.id == ROBOT_COUNTDOWN_EXTENDER)
            reactor_extend_countdown();
        object_explode(robot, type.kamikaze ? 1 : STANDARD_EXPLOSION_DELAY);
    }
}

// Returns true only when this hit destroys the robot. Shields of exactly 0 still count as alive.
bool robot_take_damage(object& robot, fix damage, int killer_objnum) {
    // Negative shields mark a robot that is already beaten, so a second hit cannot count another
    // kill.
    if ((robot.flags & OF_BLOWING_UP) || robot.shields < 0)
        return false;
    const robot_info& type = Robot_info[robot.id];
    if (type.boss_flag)
        Boss_hit_time = Game_clock;
    if (type.companion && on_final_level())
        return false;

    robot.shields -= damage;
    if (robot.shields < 0 && type.boss_flag && on_final_level())
        final_boss_falls(robot);
    // Tested afresh, because final_boss_falls may have set the shields back to 1.
    if (robot.shields >= 0)
        return false;
    if (game_is(GM_MULTI))
        return destroy_shared_robot(robot, killer_objnum);
    destroy_robot(robot);
    return true;
}

std::optional<fix> collision_damage_adjusted(const object& obj, const object& other, fix damage) {
    if (other.type == OBJ_PLAYER && Ramming_cheat)
        damage = FIX_MAX;
    if (obj.type != OBJ_PLAYER)
        return damage;
    if (is_guide_bot(other))
        return std::nullopt;
    // A melee robot bumps in every frame.
    if (other.type == OBJ_ROBOT && Robot_info[other.id].attack_type)
        damage = fix_mul(damage, 2 * FrameTime);
    return Difficulty_level == 0 ? damage / 2 : damage;
}

void player_killed_by(const object& killer) {
    if (Buddy_object != -1 && is_guide_bot(killer))
        Buddy_sorry_time = Game_clock;
}

void final_boss_killed() {
    player& victor = local_player();
    player_death_stop();
    // The winner may have been dying, so he is left with at least the smallest positive amount.
    victor.shields = std::max(victor.shields, 1);
    if (!victor.has(PLAYER_FLAGS_INVULNERABLE)) {
        victor.invulnerability_start = Game_clock;
        victor.flags |= PLAYER_FLAGS_INVULNERABLE;
    }
    if (!game_is(GM_MULTI))
        buddy_message("Nice job, %s!", victor.name.c_str());
    Final_boss_dead = true;
}

void final_boss_end_countdown() {
    if (!Final_boss_dead || !Control_center_destroyed)
        return;
    // Zero means not started, so the first call loads two seconds and already takes off its own
    // frame. At 0.25 s a frame the eighth call reaches 0 and fades out.
    if (Final_boss_countdown == 0)
        Final_boss_countdown = FINAL_BOSS_PAUSE;
    Final_boss_countdown -= FrameTime;
    if (Final_boss_countdown > 0)
        return;
    Final_boss_countdown = 0;
    gr_palette_fade_out(gr_game_palette, FINAL_FADE_STEPS);
    endlevel_begin();
}
