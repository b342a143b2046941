/*
 * Resets the local player's ship for a new game, a new ship or a new level, and does the
 * frame-by-frame upkeep of afterburner sound, invulnerability, headlight and energy converter. The
 * reset for a new game goes through the one for a new ship, and that one and the level reset both
 * drop held controls, attached sounds and missile views through the same helper. The frame
 * functions compare the present state with what they noted earlier, so that sounds and warnings
 * come on a change. These notes live in file-level variables and in shared ones such as the
 * afterburner's last state.
 */
#include "flow/player.h"

#include <algorithm>

#include "data/ids.h"
#include "data/sound_numbers.h"
#include "flow/clock.h"
#include "flow/controls.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "hud/messages.h"
#include "multi/network.h"
#include "multi/senders.h"
#include "robots/ai.h"
#include "sound/digi.h"
#include "weapons/drops.h"
#include "weapons/firing.h"
#include "weapons/laser.h"
#include "weapons/powerup.h"
#include "weapons/selection.h"
#include "world/player_death.h"

namespace {

constexpr fix AFTERBURNER_RANGE = 256.0_fix;
constexpr int AFTERBURNER_LOOP_START = 32027;  // in samples at 22050 Hz
constexpr int AFTERBURNER_LOOP_END = 48452;

constexpr fix HEADLIGHT_LOW_ENERGY = 10.0_fix;

constexpr int CONVERTER_RATE = 20;      // energy a second
constexpr int CONVERTER_COST = 2;       // energy for one unit of shields
constexpr int CONVERTER_RESERVE = 100;  // energy that it leaves alone
constexpr fix CONVERTER_SOUND_PERIOD = 0.5_fix;

// Fuel at the end of the last afterburner_frame(). While it is 0, no change of the control makes a
// sound.
fix Afterburner_fuel_last = 0;
bool Headlight_low_warned = false;
fix Converter_sound_time = 0;

// The ship of a moment ago is gone, and with it what it was doing.
void forget_flight() {
    // Clearing both together leaves no change for the next afterburner_frame() to find, so the new
    // ship does not start with a switching-off sound.
    Controls.afterburner_held = Afterburner_state_last = false;
    digi_unlink_object_sounds(local_player().objnum);
    missile_view_follow(nullptr);
    Guided_missile_objects[Player_num] = nullptr;
}

void send_sound_control(sound_control function, int sound) {
    if (game_is(GM_MULTI))
        multi_send_sound_control(function, sound);
}

void afterburner_sound_on() {
    // The loop points count samples, so they shrink with the sample rate: at 22050 Hz the loop
    // starts at 32027, at other rates at 32027 / 2 = 16013.
    const int divisor = Digi_sample_rate == 22050 ? 1 : 2;
    digi_attach_to_object_ex(SOUND_AFTERBURNER_ON, local_player().objnum, true, F1_0,
                             AFTERBURNER_RANGE, AFTERBURNER_LOOP_START / divisor,
                             AFTERBURNER_LOOP_END / divisor);
    send_sound_control(SOUND_CONTROL_START, SOUND_AFTERBURNER_ON);
}

void afterburner_sound_off() {
    const int ship = local_player().objnum;
    // The running loop has to go first. Unlinking after the next call would cut off the closing
    // sound as well.
    digi_unlink_object_sounds(ship);
    digi_attach_to_object_range(SOUND_AFTERBURNER_OFF, ship, false, F1_0, AFTERBURNER_RANGE);
    send_sound_control(SOUND_CONTROL_STOP, 0);
}

void headlight_fails() {
    local_player().flags &= ~PLAYER_FLAGS_HEADLIGHT_ON;
    if (game_is(GM_MULTI))
        multi_send_player_flags(Player_num);
}

void converter_hum() {
    // Restoring a game can set the clock back. Without this the hum would stay silent until the
    // clock had caught up with the old time.
    if (Converter_sound_time > Game_clock)
        Converter_sound_time = 0;
    if (Converter_sound_time + CONVERTER_SOUND_PERIOD < Game_clock) {
        digi_play_sound_2d_single(SOUND_CONVERTER, F1_0);
        Converter_sound_time = Game_clock;
    }
}

}  // namespace

void player_reset_for_new_game() {
    player_clear_career();
    local_player().connect_state = CONNECT_ABSENT;
    player_reset_for_new_ship();
    First_level_visit = true;
}

void player_reset_for_new_ship() {
    player_equip_new_ship(Start_shields);
    // Takes away just these bits and leaves the other flags as player_equip_new_ship() set them.
    local_player().flags &=
        ~(PLAYER_FLAGS_FLAG | PLAYER_FLAGS_MAP_ALL | PLAYER_FLAGS_AMMO_RACK |
          PLAYER_FLAGS_CONVERTER | PLAYER_FLAGS_HEADLIGHT | PLAYER_FLAGS_HEADLIGHT_ON);
    Afterburner_fuel = 0;
    Primary_super_choice = {};
    Secondary_super_choice = {};
    Secondary_fire_count = 0;
    forget_flight();
    ai_reset_player_history();
}

void player_reset_for_new_level(bool returning_from_secret) {
    player& me = local_player();
    player_begin_level_counts();
    if (!Objects_received) {
        me.level_time = 0;
        me.level_hours = 0;
    }
    // A ship that comes back from a secret level skips the refit and keeps its full map.
    if (!returning_from_secret) {
        player_refit_for_level(Start_shields);
        me.flags &= ~PLAYER_FLAGS_MAP_ALL;
    }
    player_ready_for_level();
    forget_flight();
}

// Shifts the start times by the jump of the clock, so that the time already used stays the same.
// Game_clock must hold the new time already, and saved_clock the old one: a cloak begun at 100
// with the clock at 110, restored to 40, now began at 30.
void timers_adjust_after_restore(fix saved_clock) {
    player& me = local_player();
    if (me.has(PLAYER_FLAGS_INVULNERABLE))
        me.invulnerability_start += Game_clock - saved_clock;
    if (me.has(PLAYER_FLAGS_CLOAKED))
        me.cloak_start += Game_clock - saved_clock;
}

void afterburner_frame() {
    const player& me = local_player();
    if (!me.has(PLAYER_FLAGS_AFTERBURNER))
        Afterburner_fuel = 0;
    if (Endlevel_sequence || Player_is_dead) {
        digi_unlink_object_sounds(me.objnum);
        send_sound_control(SOUND_CONTROL_STOP, 0);
    }

    const bool held = Controls.afterburner_held;
    const bool ran_dry = Afterburner_state_last && Afterburner_fuel == 0;
    // Running dry counts as letting go. In the frame when the fuel reaches 0 the last fuel is
    // still above 0, so the closing sound plays; a frame later it is 0 and nothing repeats.
    if (Afterburner_fuel_last != 0 && (held != Afterburner_state_last || ran_dry)) {
        if (held && Afterburner_fuel != 0)
            afterburner_sound_on();
        else
            afterburner_sound_off();
    }
    Afterburner_state_last = held;
    Afterburner_fuel_last = Afterburner_fuel;
}

void invulnerability_frame() {
    if (!invulnerability_ran_out())
        return;
    // A faked invulnerability used up no powerup, so none is put back into the multiplayer game.
    if (!Invulnerability_faked) {
        player_sound_for_all(SOUND_INVULNERABILITY_OFF);
        if (game_is(GM_MULTI))
            net_respawn_powerup(POW_INVULNERABILITY);
    }
    Invulnerability_faked = false;
}

// It goes out once as a warning; switched on again, it burns to the last drop.
void headlight_frame() {
    player& me = local_player();
    if (!me.has(PLAYER_FLAGS_HEADLIGHT) || !me.has(PLAYER_FLAGS_HEADLIGHT_ON))
        return;
    me.energy -= FrameTime * 3 / 8;

    // Falling from 10.1 to 9.9 puts the light out once. Lit again at 9.9 it stays on, and a lit
    // frame at 10 or more arms the warning anew.
    const bool low = me.energy < HEADLIGHT_LOW_ENERGY;
    if (low && !Headlight_low_warned)
        headlight_fails();
    Headlight_low_warned = low;
    if (me.energy <= 0) {
        me.energy = 0;
        headlight_fails();
    }
}

void energy_converter_frame(fix time_held) {
    player& me = local_player();
    const fix spare_energy = me.energy - fix_from_int(CONVERTER_RESERVE);
    // The smallest limit wins. With 110 energy, shields 3 below the maximum and half a second
    // held, the limits are 10, 10 and 6, so 6 energy becomes 3 shields.
    const fix amount = std::min(
        {CONVERTER_RATE * time_held, spare_energy, CONVERTER_COST * (MAX_SHIELDS - me.shields)});
    if (amount > 0) {
        me.energy -= amount;
        me.shields += amount / CONVERTER_COST;
        converter_hum();
    } else if (spare_energy > 0) {
        hud_post_message("No transfer: Shields already at max");
    } else {
        hud_post_message("Need more than %i energy to enable transfer", CONVERTER_RESERVE);
    }
}
