/*
 * Resets and updates entries of Players, mostly the one that local_player() picks through
 * Player_num. The resets are separate steps for callers to combine: clearing a career, fitting out
 * a ship, counting what a level holds and topping up for the next one. The per-frame functions
 * advance the play times and end cloaks and invulnerability by comparing their start times with
 * Game_clock. What others must learn of goes to the demo recorder or the network senders on the
 * way.
 */
#include "flow/player.h"

#include <algorithm>

#include "data/ids.h"
#include "data/sound_numbers.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "hud/gauges.h"
#include "multi/senders.h"
#include "sound/digi.h"
#include "weapons/drops.h"
#include "weapons/firing.h"
#include "weapons/selection.h"
#include "world/object.h"
#include "world/player_death.h"

namespace {

constexpr int START_LIVES = 3;
constexpr fix START_ENERGY = 100.0_fix;
constexpr fix HOUR = 3600.0_fix;

// Harder games start with fewer: difficulty 1 gives 6 missiles, difficulty 4 gives 3. Above 7 the
// cast would wrap to a huge count.
uint16_t start_missiles() {
    return static_cast<uint16_t>(7 - Difficulty_level);
}

int count_objects(object_type type) {
    return static_cast<int>(std::ranges::count(object_slots(), type, &object::type));
}

// Carries at most one hour a call, enough while a frame is shorter than that: 3599.5 s plus a
// frame of 1.0 s leaves 0.5 s and one hour more. Exactly 3600 s is not carried yet.
void add_frame_time(fix& time, uint8_t& hours) {
    time += FrameTime;
    if (time > HOUR) {
        time -= HOUR;
        hours++;
    }
}

}  // namespace

void player_set_local_slot_zero() {
    // Copied before Player_num changes, because local_player() looks the slot up through it.
    Players[0] = local_player();
    Player_num = 0;
    Players[0].objnum = 0;

    ConsoleObject = &Objects[0];
    ConsoleObject->type = OBJ_PLAYER;
    ConsoleObject->id = 0;
    ConsoleObject->control_type = CT_FLYING;
    ConsoleObject->movement_type = MT_PHYSICS;
}

// Leaves the name, energy, shields, weapons and ammunition alone; player_equip_new_ship sets all
// of these but the name.
void player_clear_career() {
    player& me = local_player();
    me.score = me.score_at_level_start = 0;
    me.lives = START_LIVES;
    me.level = 1;
    me.level_time = me.total_time = 0;
    me.level_hours = me.total_hours = 0;
    me.kill_goal_score = me.deaths_total = me.net_kills = 0;
    me.kills_level = me.kills_total = 0;
    me.robots_level = me.robots_total = 0;
    me.hostages_rescued = me.hostages_total = 0;
    me.hostages_level = 0;
    me.laser_level = 0;
    me.flags = 0;
}

void player_equip_new_ship(fix shields) {
    player& me = local_player();
    // Recorded before the reset below, while laser_level still holds the old value that the demo
    // needs.
    newdemo_write_laser_level_change(me.laser_level, 0);
    newdemo_write_weapon_select(CLASS_PRIMARY, LASER_INDEX);
    newdemo_write_weapon_select(CLASS_SECONDARY, CONCUSSION_INDEX);

    me.energy = START_ENERGY;
    me.shields = shields;
    me.laser_level = 0;
    me.killer = -1;
    me.hostages_on_board = 0;

    Primary_weapon = LASER_INDEX;
    Secondary_weapon = CONCUSSION_INDEX;
    me.primaries_owned = 1 << LASER_INDEX;
    me.secondaries_owned = 1 << CONCUSSION_INDEX;
    me.primary_ammo = {};
    me.secondary_ammo = {};
    // Has to follow the clearing of the whole array.
    me.secondary_ammo[CONCUSSION_INDEX] = start_missiles();

    // Only these flags go with the old ship. Others, such as the keys and the full map, are kept.
    me.flags &= ~(PLAYER_FLAGS_INVULNERABLE | PLAYER_FLAGS_QUAD_LASERS | PLAYER_FLAGS_CLOAKED |
                  PLAYER_FLAGS_AFTERBURNER);
    me.cloak_start = me.invulnerability_start = 0;
    me.homing_distance = -F1_0;
    Player_is_dead = false;
}

// Counts the objects now in the slots, so the level's objects must be in place. It adds to the
// totals, so a second call for the same level would count its robots and hostages twice.
void player_begin_level_counts() {
    player& me = local_player();
    me.score_at_level_start = me.score;
    me.level = static_cast<int8_t>(Current_level_num);
    me.killer = -1;
    me.kills_level = 0;
    me.robots_level = static_cast<int16_t>(count_objects(OBJ_ROBOT));
    me.robots_total += me.robots_level;
    me.hostages_level = static_cast<uint8_t>(count_objects(OBJ_HOSTAGE));
    me.hostages_total += me.hostages_level;
    me.hostages_on_board = 0;
}

void player_refit_for_level(fix shields) {
    player& me = local_player();
    // Raises but never lowers: energy of 40 becomes 100, while 150 stays. Shields and concussion
    // missiles are treated alike.
    me.energy = std::max(me.energy, START_ENERGY);
    me.shields = std::max(me.shields, shields);
    uint16_t& missiles = me.secondary_ammo[CONCUSSION_INDEX];
    missiles = std::max(missiles, start_missiles());

    me.flags &= ~(PLAYER_FLAGS_INVULNERABLE | PLAYER_FLAGS_ALL_KEYS | PLAYER_FLAGS_CLOAKED);
    me.cloak_start = me.invulnerability_start = 0;
    // Has to come after the keys are cleared above. Players who compete get every key at once;
    // alone or in cooperative play they start the level without.
    if (game_is(GM_MULTI) && !game_is(GM_MULTI_COOP))
        me.flags |= PLAYER_FLAGS_ALL_KEYS;
}

void player_ready_for_level() {
    local_player().homing_distance = -F1_0;
    Player_is_dead = false;
    // Puts both weapons at the present clock, so that a delay left from before cannot hold back
    // the first shot.
    Next_primary_fire_time = Next_secondary_fire_time = Game_clock;
    gauges_reset_state();
}

void level_time_update() {
    player& me = local_player();
    add_frame_time(me.level_time, me.level_hours);
    add_frame_time(me.total_time, me.total_hours);
}

void player_sound_for_all(int sound) {
    digi_play_sound_2d(sound, F1_0);
    if (game_is(GM_MULTI))
        multi_send_player_sound(sound, F1_0);
}

void cloaks_expire() {
    for (int i = 0; i < N_players; i++) {
        player& p = Players[i];
        // A cloak of exactly CLOAK_DURATION still holds; it ends in the first frame past that.
        if (!p.has(PLAYER_FLAGS_CLOAKED) || Game_clock - p.cloak_start <= CLOAK_DURATION)
            continue;
        p.flags &= ~PLAYER_FLAGS_CLOAKED;
        // Other players' cloaks end here silently. Only the owner's machine plays the sound,
        // respawns the powerup and sends the decloak message, so these happen once and not once
        // per machine.
        if (i != Player_num)
            continue;
        player_sound_for_all(SOUND_CLOAK_OFF);
        if (game_is(GM_MULTI)) {
            net_respawn_powerup(POW_CLOAK);
            multi_send_decloak();
        }
    }
}

bool invulnerability_ran_out() {
    player& me = local_player();
    if (!me.has(PLAYER_FLAGS_INVULNERABLE) ||
        Game_clock - me.invulnerability_start <= INVULNERABILITY_DURATION)
        return false;
    // Clearing the flag makes the next call give false, so the caller sees the end just once.
    me.flags &= ~PLAYER_FLAGS_INVULNERABLE;
    return true;
}
