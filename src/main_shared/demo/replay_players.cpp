/*
 * Replays the events that change a player's record, forward or backward. demo_replay_player_event
 * picks a reader by event code, and the reader takes in its fields and then applies them in one of
 * two ways. Records with an old and a new value go through change, which stores the one that the
 * direction calls for; records with an amount are multiplied by direction, which is 1, -1 or 0.
 * Both rest on takes_effect, so a paused demo or a failed read leaves such values as they were.
 */
#include "demo/replay_players.h"

#include <algorithm>

#include "demo/demo_rules.h"
#include "demo/replay.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "hud/gauges.h"
#include "misc/scoped_value.h"
#include "multi/kills.h"
#include "multi/multi.h"
#include "weapons/selection.h"
#include "weapons/weapons_rules.h"

namespace {

// Serves both to cut out one half of the packed flags and as the old value that stands for
// unknown.
constexpr int FLAGS_MASK = 0xFFFF;
// The shift from a whole number to fix: 100 becomes 100 << 16, or 6553600.
constexpr int WHOLE_UNITS = 16;

int get_player_num() {
    return demo_checked(newdemo_get_byte(), MAX_PLAYERS);
}

// Ask this only after the last field has been read, since the file can still fail on a later one.
bool takes_effect() {
    return Playback.file->ok() && !demo_is_paused();
}

// What a change counts for: once going forward, against going back, and nothing while paused.
int direction() {
    if (!takes_effect())
        return 0;
    return demo_runs_forward() ? 1 : -1;
}

template <typename T>
void change(T& field, int old_value, int new_value) {
    if (takes_effect())
        field = static_cast<T>(demo_runs_forward() ? new_value : old_value);
}

void switch_flags(int from, int to) {
    // The XOR picks the flags that differ. Cloak and invulnerability have a start time beside
    // their bit, which must change along with it.
    if ((from ^ to) & PLAYER_FLAGS_CLOAKED)
        demo_set_cloaked(Player_num, to & PLAYER_FLAGS_CLOAKED);
    if ((from ^ to) & PLAYER_FLAGS_INVULNERABLE)
        local_player().invulnerability_start =
            to & PLAYER_FLAGS_INVULNERABLE ? demo_effect_start_time() : 0;
    // Assigned last and whole, so the result is exactly the recorded set, whatever the flags were
    // before.
    local_player().flags = to;
}

// Old flags of all ones mean that the gauges had not been drawn yet.
void replay_flags() {
    const int both = newdemo_get_int();
    // Old flags sit in the high half and new ones in the low: 0x00050001 holds old 5 and new 1.
    // With old flags of all ones the int is negative and the shift brings in sign bits, which the
    // mask removes.
    const int old_flags = both >> 16 & FLAGS_MASK;
    const int new_flags = both & FLAGS_MASK;
    // This value remains while paused, and when going backward over a record whose old flags are
    // unknown.
    local_player().flags = new_flags;
    if (demo_runs_forward())
        switch_flags(old_flags, new_flags);
    else if (demo_runs_backward() && old_flags != FLAGS_MASK)
        switch_flags(new_flags, old_flags);
    gauges_invalidate_primary();
}

void replay_weapon_select() {
    const bool primary = newdemo_get_byte() == CLASS_PRIMARY;
    const int count = primary ? MAX_PRIMARY_WEAPONS : MAX_SECONDARY_WEAPONS;
    // This record has the new value before the old, the other way round from the ammo and laser
    // records.
    const int selected = demo_checked(newdemo_get_byte(), count);
    const int before = demo_checked(newdemo_get_byte(), count);
    change(primary ? Primary_weapon : Secondary_weapon, before, selected);
}

void replay_ammo(uint16_t& ammo) {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated.
    const int old_ammo = newdemo_get_short();
    change(ammo, old_ammo, newdemo_get_short());
}

void replay_laser_level() {
    const int old_level = demo_checked(newdemo_get_byte(), DEMO_HIGHEST_LASER_LEVEL + 1);
    const int new_level = demo_checked(newdemo_get_byte(), DEMO_HIGHEST_LASER_LEVEL + 1);
    change(local_player().laser_level, old_level, new_level);
    gauges_invalidate_primary();
}

void replay_cloak(bool cloaks) {
    const int player_num = get_player_num();
    // Going backward over a decloaking cloaks the player again, and going backward over a cloaking
    // ends it.
    if (takes_effect())
        demo_set_cloaked(player_num, cloaks == demo_runs_forward());
}

void replay_death() {
    player& victim = Players[get_player_num()];
    victim.deaths_total += direction();
}

void replay_kills() {
    const int player_num = get_player_num();
    // The count is signed: a byte of 255 is -1, which takes a kill away going forward and gives it
    // back going backward.
    const int recorded = static_cast<int8_t>(newdemo_get_byte());
    const int kills = recorded * direction();
    Players[player_num].net_kills += kills;
    if (Demo_game_mode & GM_TEAM)
        multi_team_kills[multi_player_team(player_num)] += kills;
    demo_sort_players();
}

void replay_score(player& scorer) {
    const int points = newdemo_get_int();
    scorer.score += points * direction();
}

void replay_join() {
    player& joiner = Players[get_player_num()];
    const bool is_new = newdemo_get_byte() != 0;
    // The old name and counts are read into a copy, so the live record stays untouched until the
    // direction is known.
    player before = joiner;
    if (!is_new) {
        demo_string_fields(*Playback.file, before.name.buffer());
        Playback.file->i32(before.deaths_total);
        Playback.file->i32(before.net_kills);
    }
    callsign_text name;
    demo_string_fields(*Playback.file, name.buffer());

    if (direction() > 0) {
        joiner.connect_state = CONNECT_PLAYING;
        joiner.deaths_total = joiner.net_kills = 0;
        joiner.name = name;
    } else if (direction() < 0) {
        // Brings back whoever held the slot before, but as absent, since the join has now not
        // happened.
        joiner = before;
        joiner.connect_state = CONNECT_ABSENT;
    }
    // Only a new slot changes the number of players; a reused one was counted before. The clamp
    // keeps the count within 1 to MAX_PLAYERS whatever the file says.
    if (is_new)
        N_players = std::clamp(N_players + direction(), 1, MAX_PLAYERS);
}

void replay_connection(connection_state before, connection_state after) {
    change(Players[get_player_num()].connect_state, before, after);
}

}  // namespace

fix demo_effect_start_time() {
    return Game_clock - CLOAK_DURATION / 2;
}

// Flag, start time and mask bit must agree, so all three are set here together; player 3 has the
// mask bit 1 << 3, or 8. The number is used as an index unchecked, so callers check it first.
void demo_set_cloaked(int player_num, bool cloaked) {
    player& p = Players[player_num];
    if (cloaked) {
        p.flags |= PLAYER_FLAGS_CLOAKED;
        p.cloak_start = demo_effect_start_time();
        Playback.cloak_mask |= 1 << player_num;
    } else {
        p.flags &= ~PLAYER_FLAGS_CLOAKED;
        p.cloak_start = 0;
        Playback.cloak_mask &= ~(1 << player_num);
    }
}

void demo_sort_players() {
    // Sorting has to follow the rules of the recorded game, so its mode is in force until the
    // function returns.
    const ScopedValue mode(Game_mode, Demo_game_mode);
    multi_sort_players();
}

void demo_replay_gauge(fix& gauge, int shift) {
    const int old_value = newdemo_get_byte();
    const int new_value = newdemo_get_byte();
    // Going backward, a record without an old value leaves the gauge alone.
    if (demo_runs_forward() || old_value != DEMO_NO_OLD_VALUE)
        change(gauge, old_value << shift, new_value << shift);
}

bool demo_replay_player_event(demo_event code) {
    player& me = local_player();
    switch (code) {
    case ND_EVENT_ENERGY_CHANGE:
        demo_replay_gauge(me.energy, WHOLE_UNITS);
        break;
    case ND_EVENT_SHIELDS_CHANGE:
        demo_replay_gauge(me.shields, WHOLE_UNITS);
        break;
    case ND_EVENT_FLAGS_CHANGE:
        replay_flags();
        break;
    case ND_EVENT_WEAPON_SELECT:
        replay_weapon_select();
        break;
    case ND_EVENT_PRIMARY_AMMO_CHANGE:
        // The record does not name its weapon. The ammo belongs to the one selected at this point,
        // so weapon changes must be replayed in their recorded order.
        replay_ammo(me.primary_ammo[primary_ammo_slot(Primary_weapon)]);
        break;
    case ND_EVENT_SECONDARY_AMMO_CHANGE:
        replay_ammo(me.secondary_ammo[Secondary_weapon]);
        break;
    case ND_EVENT_LASER_LEVEL_CHANGE:
        replay_laser_level();
        break;
    case ND_EVENT_SCORE:
        replay_score(me);
        break;
    case ND_EVENT_PLAYER_CLOAKED:
    case ND_EVENT_PLAYER_DECLOAKED:
        replay_cloak(code == ND_EVENT_PLAYER_CLOAKED);
        break;
    case ND_EVENT_PLAYER_DIED:
        replay_death();
        break;
    case ND_EVENT_PLAYER_KILLS:
        replay_kills();
        break;
    case ND_EVENT_PLAYER_SCORE:
        // The player number comes first in the record, and is read before replay_score reads the
        // points.
        replay_score(Players[get_player_num()]);
        demo_sort_players();
        break;
    case ND_EVENT_PLAYER_JOINED:
        replay_join();
        break;
    case ND_EVENT_PLAYER_REJOINED:
        replay_connection(CONNECT_ABSENT, CONNECT_PLAYING);
        break;
    case ND_EVENT_PLAYER_LEFT:
        replay_connection(CONNECT_PLAYING, CONNECT_ABSENT);
        break;
    default:
        return false;
    }
    return true;
}
