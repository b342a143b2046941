/*
 * Applies what a collected powerup gives the local player and tells him about it. Each gain
 * function first checks whether he can use the item; it gives false when nothing was gained and
 * true once the change is made and announced. Refusals usually post a message, but a key already
 * held is passed over in silence. The gains share two helpers: one fills energy or shields up to a
 * limit, the other starts an effect that runs from Game_clock.
 */
#include "weapons/pickups.h"

#include <algorithm>

#include "data/game_text.h"
#include "data/ids.h"
#include "data/tables.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "hud/gauges.h"
#include "hud/messages.h"
#include "multi/senders.h"
#include "render/palette_flash.h"
#include "robots/ai.h"
#include "sound/digi.h"
#include "weapons/powerup.h"
#include "weapons/weapons_rules.h"

namespace {

struct key_kind {
    int flag;
    int colour_text;
    palette_flash flash;
};

// The order must follow the powerup ids, because powerup_gain_key uses the distance from
// POW_KEY_BLUE as the index.
constexpr key_kind KEY_KINDS[] = {
    {PLAYER_FLAGS_BLUE_KEY, TXT_BLUE, {0, 0, 15}},
    {PLAYER_FLAGS_RED_KEY, TXT_RED, {15, 0, 0}},
    {PLAYER_FLAGS_GOLD_KEY, TXT_GOLD, {15, 15, 7}},
};

void refuse_as_full(int name_text) {
    hud_post_message("%s", game_text_format(TXT_MAXED_OUT, game_text(name_text)).c_str());
}

void announce_boost(const palette_flash& flash, int name_text, int value) {
    powerup_announce(flash.red, flash.green, flash.blue, 0, "%s %s %d", game_text(name_text),
                     game_text(TXT_BOOSTED_TO), value);
}

// Refuses only at the limit itself; just below it the whole powerup is used up. With a limit of
// 200, a level of 195 and a boost of 12, the result is 200.
bool boost(fix& level, fix limit, int name_text, const palette_flash& flash) {
    if (level >= limit) {
        refuse_as_full(name_text);
        return false;
    }
    // Harder levels give less: 15 at difficulty 1, 12 at 2 and 6 at 4. The easiest has its own
    // constant.
    const fix amount =
        Difficulty_level == 0 ? EASIEST_POWERUP_BOOST : 3.0_fix * (6 - Difficulty_level);
    level = std::min(level + amount, limit);
    // Half is added before truncating, so 99.6 is shown as 100.
    announce_boost(flash, name_text, fix_to_int(level + 0.5_fix));
    return true;
}

// An effect that is still running is not prolonged: its start time stays and the powerup is
// refused.
bool start_timed_effect(int flag, fix& start_time, int state_text) {
    if (local_player().has(flag)) {
        hud_post_message("%s %s!", game_text(TXT_ALREADY_ARE), game_text(state_text));
        return false;
    }
    local_player().flags |= flag;
    start_time = Game_clock;
    return true;
}

}  // namespace

bool powerup_gain_life() {
    uint8_t& lives = local_player().lives;
    // The sum is an int, so 255 + 1 is cut back to 255 and does not wrap round to 0 lives.
    lives = static_cast<uint8_t>(std::min(lives + 1, UINT8_MAX));
    powerup_announce(15, 15, 15, 0, "%s", game_text(TXT_EXTRA_LIFE));
    return true;
}

bool powerup_gain_energy() {
    return boost(local_player().energy, MAX_ENERGY, TXT_ENERGY, {15, 15, 7});
}

bool powerup_gain_shields() {
    return boost(local_player().shields, MAX_SHIELDS, TXT_SHIELD, {0, 0, 15});
}

bool powerup_gain_energy_instead() {
    // In a multiplayer game the energy is not even tried, so no message about full energy appears.
    return !game_is(GM_MULTI) && powerup_gain_energy();
}

bool powerup_gain_laser_level() {
    uint8_t& level = local_player().laser_level;
    if (level >= TOP_PLAIN_LASER_LEVEL) {
        refuse_as_full(TXT_LASER);
        return false;
    }
    // Recorded before the increment, as the demo gets both the old and the new level.
    newdemo_write_laser_level_change(level, level + 1);
    ++level;
    // Levels count from 0 but are shown from 1: going from level 0 to 1 announces 2.
    announce_boost({10, 0, 10}, TXT_LASER, level + 1);
    gauges_invalidate_primary();
    return true;
}

bool powerup_gain_quad_lasers() {
    if (local_player().has(PLAYER_FLAGS_QUAD_LASERS)) {
        powerup_refuse_as_owned(game_text(TXT_QUAD_LASERS));
        return false;
    }
    local_player().flags |= PLAYER_FLAGS_QUAD_LASERS;
    powerup_announce(15, 15, 7, 0, "%s!", game_text(TXT_QUAD_LASERS));
    gauges_invalidate_primary();
    return true;
}

bool powerup_gain_key(int powerup_id) {
    // There is no range check, so the caller must pass one of the three key ids.
    const key_kind& key = KEY_KINDS[powerup_id - POW_KEY_BLUE];
    if (local_player().has(key.flag))
        return false;
    powerup_play_sound(powerup_id);
    local_player().flags |= key.flag;
    powerup_announce(key.flash.red, key.flash.green, key.flash.blue, 0, "%s %s",
                     game_text(key.colour_text), game_text(TXT_KEY_COLLECTED));
    return true;
}

bool powerup_gain_cloak() {
    if (!start_timed_effect(PLAYER_FLAGS_CLOAKED, local_player().cloak_start, TXT_CLOAKED))
        return false;
    // Comes after the flag is set and only when the cloak really starts, so a refused powerup does
    // not refresh what the robots know.
    ai_note_player_position();  // the last that the robots know of him
    if (game_is(GM_MULTI))
        multi_send_cloak();
    powerup_announce(-10, -10, -10, 0, "%s!", game_text(TXT_CLOAKING_DEVICE));
    return true;
}

bool powerup_gain_invulnerability() {
    if (!start_timed_effect(PLAYER_FLAGS_INVULNERABLE, local_player().invulnerability_start,
                            TXT_INVULNERABLE))
        return false;
    powerup_announce(7, 14, 21, 0, "%s!", game_text(TXT_INVULNERABILITY));
    return true;
}

void powerup_refuse_as_owned(const char* name) {
    hud_post_message("%s %s!", game_text(TXT_ALREADY_HAVE), name);
}

void powerup_announce_vulcan_ammo() {
    powerup_announce(7, 14, 21, 0, "%s!", game_text(TXT_VULCAN_AMMO));
}

void powerup_refuse_vulcan_ammo(int limit) {
    // Ammunition is stored in other units than it is shown in; a scale of 0.5 would show 1000 as
    // 500.
    hud_post_message("%s %d %s!", game_text(TXT_ALREADY_HAVE), fix_mul(limit, VULCAN_AMMO_SCALE),
                     game_text(TXT_VULCAN_ROUNDS));
}

void powerup_play_sound(int powerup_id) {
    // A negative number means that the powerup has no sound.
    if (const int sound = Powerup_info[powerup_id].hit_sound; sound >= 0)
        player_sound_for_all(sound);
}

void powerup_announce_secondary(int index, int count, int taken) {
    const char* name = weapon_name(index, CLASS_SECONDARY);
    // count picks the wording and the strength of the flash, while taken is the number shown: a
    // pack of 4 of which 2 fitted reads as 2.
    if (count < 2) {
        palette_flash_accumulate(10, 10, 10);
        hud_post_message("%s!", name);
    } else {
        palette_flash_accumulate(15, 15, 15);
        hud_post_message("%d %s%s", taken, name, game_text(TXT_PLURAL_SUFFIX));
    }
}
