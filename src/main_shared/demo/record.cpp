/*
 * Turns game events into demo records: each function picks an event code and hands its values to
 * demo_write_event, which drops them unless a demo is being recorded. The type of each value sets
 * its width in the file, so as_byte and as_short are part of the format, and the replay must read
 * the same widths in the same order. Events that change a state also store the old value or a
 * difference, so that playing backward can undo them. Several take the old value from the game's
 * globals and must therefore be called before the change.
 */
#include "demo/record.h"

#include <algorithm>
#include <cstdint>

#include "demo/recorder.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "weapons/selection.h"

namespace {

// The event has 16 bits for each: a full omega charge, one more than they hold, would read as 0.
int16_t as_ammo(int ammo) {
    // The limit is 65535, whose 16 bits are stored as a negative number; a reader has to take them
    // as unsigned. 65536 would lose its only set bit.
    return as_short(std::min(ammo, static_cast<int>(UINT16_MAX)));
}

// A negative old amount stands for one not known. The new amount is then written twice, so going
// back leaves the ammunition as it is.
void write_ammo_change(demo_event code, int old_ammo, int ammo) {
    demo_write_event(code, as_ammo(old_ammo < 0 ? ammo : old_ammo), as_ammo(ammo));
}

}  // namespace

void newdemo_write_level_start(int level) {
    // The second byte is the level being left, so this has to run before Current_level_num is
    // changed.
    demo_write_event(ND_EVENT_LEVEL_START, as_byte(level), as_byte(Current_level_num));
}

void newdemo_write_morph_step(const object& obj) {
    demo_write_event(ND_EVENT_MORPH_STEP, obj);
}

void newdemo_write_sound_play(int sound) {
    demo_write_event(ND_EVENT_SOUND_PLAY, sound);
}

void newdemo_write_sound_panned(int sound, fix pan, fix volume) {
    demo_write_event(ND_EVENT_SOUND_PANNED, sound, pan, volume);
}

void newdemo_write_wall_hit(int segnum, int sidenum, fix damage, int player_num) {
    // All four values take four bytes each, unlike the segment and side of a door or texture
    // event. Narrowing them here alone would shift all that the replay reads afterwards.
    demo_write_event(ND_EVENT_WALL_HIT, segnum, sidenum, damage, player_num);
}

void newdemo_write_wall_toggled(int segnum, int sidenum) {
    demo_write_event(ND_EVENT_WALL_TOGGLED, segnum, sidenum);
}

void newdemo_write_door_opens(int segnum, int sidenum) {
    // Two bytes for the segment and one for the side: four bytes with the event code.
    demo_write_event(ND_EVENT_DOOR_OPENS, as_short(segnum), as_byte(sidenum));
}

void newdemo_write_side_texture1(int segnum, int sidenum, int far_segnum, int far_sidenum,
                                 int texture) {
    // Both faces of the wall go into one event of nine bytes, code included, so the replay can set
    // the two sides together.
    demo_write_event(ND_EVENT_SIDE_TEXTURE1, as_short(segnum), as_byte(sidenum),
                     as_short(far_segnum), as_byte(far_sidenum), as_short(texture));
}

void newdemo_write_side_texture2(int segnum, int sidenum, int far_segnum, int far_sidenum,
                                 int texture) {
    demo_write_event(ND_EVENT_SIDE_TEXTURE2, as_short(segnum), as_byte(sidenum),
                     as_short(far_segnum), as_byte(far_sidenum), as_short(texture));
}

void newdemo_write_monitor_blown(int segnum, int sidenum, const vm_vector& point) {
    demo_write_event(ND_EVENT_MONITOR_BLOWN, as_short(segnum), as_byte(sidenum), point);
}

void newdemo_write_reactor_destroyed(int seconds_left) {
    demo_write_event(ND_EVENT_REACTOR_DESTROYED, seconds_left);
}

void newdemo_write_hud_text(std::string_view text) {
    demo_write_event(ND_EVENT_HUD_TEXT, text);
}

void newdemo_write_screen_flash(int red, int green, int blue) {
    demo_write_event(ND_EVENT_SCREEN_FLASH, as_short(red), as_short(green), as_short(blue));
}

void newdemo_write_lock_warning(fix distance) {
    // Only whole units of the distance are kept.
    demo_write_event(ND_EVENT_LOCK_WARNING, as_short(fix_to_int(distance)));
}

void newdemo_write_death_view() {
    demo_write_event(ND_EVENT_DEATH_VIEW);
}

void newdemo_write_cockpit_back() {
    demo_write_event(ND_EVENT_COCKPIT_BACK);
}

void newdemo_write_rear_view_on() {
    demo_write_event(ND_EVENT_REAR_VIEW_ON);
}

void newdemo_write_rear_view_off() {
    demo_write_event(ND_EVENT_REAR_VIEW_OFF);
}

void newdemo_write_energy_change(int old_energy, int energy) {
    // A byte holds 0 to 255, and anything above would wrap round, so the amounts must be within
    // that range.
    demo_write_event(ND_EVENT_ENERGY_CHANGE, as_byte(old_energy), as_byte(energy));
}

void newdemo_write_shields_change(int old_shields, int shields) {
    demo_write_event(ND_EVENT_SHIELDS_CHANGE, as_byte(old_shields), as_byte(shields));
}

void newdemo_write_flags_change(int old_flags, int flags) {
    demo_write_event(ND_EVENT_FLAGS_CHANGE, old_flags << 16 | as_short(flags));
}

void newdemo_write_primary_ammo_change(int old_ammo, int ammo) {
    write_ammo_change(ND_EVENT_PRIMARY_AMMO_CHANGE, old_ammo, ammo);
}

void newdemo_write_secondary_ammo_change(int old_ammo, int ammo) {
    write_ammo_change(ND_EVENT_SECONDARY_AMMO_CHANGE, old_ammo, ammo);
}

void newdemo_write_laser_level_change(int old_level, int level) {
    demo_write_event(ND_EVENT_LASER_LEVEL_CHANGE, as_byte(old_level), as_byte(level));
}

void newdemo_write_score(int points) {
    demo_write_event(ND_EVENT_SCORE, points);
}

void newdemo_write_weapon_select(int kind, int index) {
    // Any kind other than CLASS_PRIMARY takes the secondary weapon as the old selection.
    const int before = kind == CLASS_PRIMARY ? Primary_weapon : Secondary_weapon;
    demo_write_event(ND_EVENT_WEAPON_SELECT, as_byte(kind), as_byte(index), as_byte(before));
}

void newdemo_write_player_cloaked(int player_num) {
    demo_write_event(ND_EVENT_PLAYER_CLOAKED, as_byte(player_num));
}

void newdemo_write_player_decloaked(int player_num) {
    demo_write_event(ND_EVENT_PLAYER_DECLOAKED, as_byte(player_num));
}

void newdemo_write_player_died(int player_num) {
    demo_write_event(ND_EVENT_PLAYER_DIED, as_byte(player_num));
}

void newdemo_write_player_kills(int player_num, int change) {
    // A change of -1 is stored as 255, so the reader must take this byte as signed.
    demo_write_event(ND_EVENT_PLAYER_KILLS, as_byte(player_num), as_byte(change));
}

void newdemo_write_player_rejoined(int player_num) {
    demo_write_event(ND_EVENT_PLAYER_REJOINED, as_byte(player_num));
}

void newdemo_write_player_left(int player_num) {
    demo_write_event(ND_EVENT_PLAYER_LEFT, as_byte(player_num));
}

// A player who takes over a slot hides its last holder, whom a rewind must bring back.
void newdemo_write_player_joined(int player_num, bool new_player, std::string_view callsign) {
    const player& before = Players[player_num];
    if (new_player)
        demo_write_event(ND_EVENT_PLAYER_JOINED, as_byte(player_num), as_byte(true), callsign);
    else
        demo_write_event(ND_EVENT_PLAYER_JOINED, as_byte(player_num), as_byte(false),
                         before.name.view(), int{before.deaths_total}, int{before.net_kills},
                         callsign);
}

void newdemo_write_player_score(int player_num, int score) {
    // Stores the difference: going from 1200 to 1500 writes 300, which can be added going forward
    // and subtracted going back.
    demo_write_event(ND_EVENT_PLAYER_SCORE, as_byte(player_num), score - Players[player_num].score);
}
