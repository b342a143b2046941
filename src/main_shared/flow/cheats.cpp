/*
 * Carries out two cheats on request: one flips the local player's invulnerability, the other asks
 * for a level number and returns it checked. Neither touches Cheats_used.
 */
#include "flow/cheats.h"

#include "data/game_text.h"
#include "flow/clock.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "hud/messages.h"
#include "menus/newmenu.h"
#include "misc/text.h"

namespace {

constexpr fix ENDLESS_INVULNERABILITY = 1000.0_fix;
constexpr int LEVEL_FIELD_LENGTH = 10;

}  // namespace

void cheat_toggle_invulnerability() {
    player& me = local_player();
    me.flags ^= PLAYER_FLAGS_INVULNERABLE;
    // The start lies 1000 seconds ahead, so the time since then stays negative until Game_clock
    // catches up.
    me.invulnerability_start = Game_clock + ENDLESS_INVULNERABILITY;
    hud_post_message("%s %s!", game_text(TXT_INVULNERABILITY),
                     game_text(me.has(PLAYER_FLAGS_INVULNERABLE) ? TXT_ON : TXT_OFF));
}

std::optional<int> cheat_ask_level() {
    newmenu_item field = menu_input("", LEVEL_FIELD_LENGTH);
    if (newmenu_run(nullptr, game_text(TXT_WARP_TO_LEVEL), {&field, 1}) < 0)
        return std::nullopt;
    const int level = text_to_int(field.text);
    // Secret levels, being negative, are refused along with 0.
    return level >= 1 && level <= Last_level ? std::optional(level) : std::nullopt;
}
