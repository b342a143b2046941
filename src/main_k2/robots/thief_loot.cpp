// What the thief takes, and what it carries.

#include <array>
#include <cstdarg>
#include <utility>

#include "data/game_text.h"
#include "data/ids.h"
#include "data/sound_numbers.h"
#include "flow/game.h"
#include "flow/player.h"
#include "hud/gauges.h"
#include "misc/rand.h"
#include "multi/senders.h"
#include "render/palette_flash.h"
#include "robots/ai.h"
#include "robots/robot_speech.h"
#include "robots/thief.h"
#include "sound/digi.h"
#include "weapons/drops.h"
#include "weapons/selection.h"

namespace {

// Ends the loop in thief_try_steal even when every grab succeeds, so one call takes four things at
// most.
constexpr int MOST_ATTEMPTS = 4;
constexpr int TOP_PLAIN_LASER_LEVEL = 3;
constexpr int STARTING_LOOT_PAIRS = 3;

// Ties a bit in the player's flags to the powerup the thief carries off for it and the line it
// speaks.
struct device {
    int flag;
    int powerup;
    const char* message;
};

// Named apart from the table because steal_something tries this one and the quad lasers early.
// Both are in the table too, so a toss lost there can be made up later.
constexpr device INVULNERABILITY{PLAYER_FLAGS_INVULNERABLE, POW_INVULNERABILITY,
                                 "Invulnerability stolen!"};
constexpr device QUAD_LASERS{PLAYER_FLAGS_QUAD_LASERS, POW_QUAD_LASERS, "Quad lasers stolen!"};

// In the order in which the thief tries for them.
constexpr std::array<device, 7> Devices{{
    INVULNERABILITY,
    {PLAYER_FLAGS_CLOAKED, POW_CLOAK, "Cloak stolen!"},
    QUAD_LASERS,
    {PLAYER_FLAGS_AFTERBURNER, POW_AFTERBURNER, "Afterburner stolen!"},
    {PLAYER_FLAGS_CONVERTER, POW_CONVERTER, "Converter stolen!"},
    {PLAYER_FLAGS_HEADLIGHT, POW_HEADLIGHT, "Headlight stolen!"},
    {PLAYER_FLAGS_MAP_ALL, POW_FULL_MAP, "Full map stolen!"},
}};

bool coin_toss() {
    return rand_next() < 0x4000;
}

// Writes over whatever the current slot holds and does not move on; thief_steal_item advances the
// index once the theft has succeeded.
void pocket(int powerup) {
    Stolen_items[Stolen_item_index] = static_cast<uint8_t>(powerup);
}

bool steal_device(player& victim, const device& item) {
    if (!victim.has(item.flag) || !coin_toss())
        return false;
    victim.flags &= ~item.flag;
    // The light being on is a bit of its own, which would otherwise outlive the headlight.
    if (item.flag == PLAYER_FLAGS_HEADLIGHT)
        victim.flags &= ~PLAYER_FLAGS_HEADLIGHT_ON;
    pocket(item.powerup);
    thief_message("%s", item.message);
    return true;
}

bool steal_laser_level(player& victim) {
    if (victim.laser_level == 0)
        return false;
    // Chosen before the level drops: level 4 yields a super laser, level 3 a plain one. After the
    // decrement, level 4 would read as 3 and yield the plain one.
    pocket(victim.laser_level > TOP_PLAIN_LASER_LEVEL ? POW_SUPER_LASER
                                                      : Primary_weapon_powerups[LASER_INDEX]);
    victim.laser_level--;
    thief_message("%s level decreased!", game_text(TXT_PRIMARY_NAMES + LASER_INDEX));
    return true;
}

// An ammo count of zero rules out any index, the laser's included. The laser itself stays with the
// player and loses one level at a time, until level 0 leaves nothing to take.
bool thief_steal_primary(player& victim, int index) {
    if (!(victim.primaries_owned & 1 << index) || victim.primary_ammo[index] == 0 || !coin_toss())
        return false;
    if (index == LASER_INDEX)
        return steal_laser_level(victim);
    // Cleared before the autoselect, so that the choice is made among what is left. The ammo count
    // is not touched.
    victim.primaries_owned &= ~(1 << index);
    pocket(Primary_weapon_powerups[index]);
    thief_message("%s stolen!", game_text(TXT_PRIMARY_NAMES + index));
    weapon_autoselect(CLASS_PRIMARY);
    return true;
}

bool thief_steal_secondary(player& victim, int index) {
    if (!(victim.secondaries_owned & 1 << index) || victim.secondary_ammo[index] == 0 ||
        !coin_toss())
        return false;
    // Proximity mines must pass this second draw after the toss, so they go less often than the
    // other secondaries.
    if (index == PROXIMITY_INDEX && rand_next() > 0x2000)
        return false;
    // One mine must not come back as a pack of four.
    if (index != PROXIMITY_INDEX && index != SMART_MINE_INDEX)
        pocket(Secondary_weapon_powerups[index]);
    thief_message("%s stolen!", game_text(TXT_SECONDARY_NAMES + index));
    // A theft takes a single round, and another weapon is looked for only when that was the last.
    if (--victim.secondary_ammo[index] == 0)
        weapon_autoselect(CLASS_SECONDARY);
    return true;
}

// It goes for what the player is using first, and for the best weapons before the rest.
bool steal_something(player& victim) {
    if (steal_device(victim, INVULNERABILITY) ||
        (Primary_weapon == LASER_INDEX && steal_device(victim, QUAD_LASERS)))
        return true;
    // The primary in use gets two tosses, the secondary below only one.
    for (int tries = 0; tries < 2; tries++) {
        if (thief_steal_primary(victim, Primary_weapon))
            return true;
    }
    if (thief_steal_secondary(victim, Secondary_weapon))
        return true;
    for (const device& item : Devices) {
        if (steal_device(victim, item))
            return true;
    }
    // One index walks both weapon tables from 9 down to 0, so they must be the same size.
    for (int index = MAX_PRIMARY_WEAPONS - 1; index >= 0; index--) {
        if (thief_steal_primary(victim, index) || thief_steal_secondary(victim, index))
            return true;
    }
    // Nearly every step hangs on a toss, so even a well-equipped player can come away whole.
    return false;
}

bool thief_steal_item(const object& thief, player& victim) {
    if (ai_local(thief).mode != AIM_THIEF_ATTACK || !steal_something(victim))
        return false;
    digi_play_sound_2d_single(SOUND_THEFT, F1_0);
    // Moves on by one slot or two and wraps: from slot 9, two steps lead to slot 1. A skipped slot
    // keeps its older loot.
    Stolen_item_index = (Stolen_item_index + (rand_next() > 20000 ? 2 : 1)) % MAX_STOLEN_ITEMS;
    return true;
}

}  // namespace

void thief_message(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    robot_speak("THIEF", format, arguments);
    va_end(arguments);
}

void thief_init_level() {
    Stolen_items.fill(NO_STOLEN_ITEM);
    Stolen_item_index = 0;
    if (game_is(GM_MULTI))
        return;
    // Pair 2 lands in slots 4 and 5, the last to be filled. The index stays at 0, so the first
    // thefts overwrite this loot.
    for (int pair = 0; pair < STARTING_LOOT_PAIRS; pair++) {
        Stolen_items[2 * pair] = POW_SHIELD;
        Stolen_items[2 * pair + 1] = POW_ENERGY;
    }
}

int thief_try_steal(object& thief, int player_num) {
    if (thief.ctype.ai_info.dying_start_time != 0)
        return 0;

    int stolen = 0;
    for (int attempt = 0; attempt < MOST_ATTEMPTS; attempt++) {
        // Attempts are free until the first success; after that each further one needs a draw
        // below 11000.
        if (stolen > 0 && rand_next() >= 11000)
            break;
        stolen += thief_steal_item(thief, Players[player_num]);
    }
    // Reached whether or not anything was taken; only a dying thief returns earlier.
    thief_flee(thief);

    if (stolen > 0) {
        palette_flash_accumulate(30, 15, -20);
        gauges_invalidate_primary();
        if (game_is(GM_NETWORK))
            multi_send_thief_items();
    }
    return stolen;
}

void thief_drop_stolen_items(object& thief) {
    for (uint8_t& slot : Stolen_items) {
        // Each slot is emptied as it is read, so a second call drops nothing twice.
        if (const int powerup = std::exchange(slot, NO_STOLEN_ITEM); powerup != NO_STOLEN_ITEM)
            object_create_contained(OBJ_POWERUP, powerup, 1, thief.mtype.phys_info.velocity,
                                    thief.pos, thief.segnum);
    }
}
