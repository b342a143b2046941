/*
 * Turns the bonuses of a finished level into points and into the text of the page that shows them.
 * bonuses_award works out the hostage and ship bonuses from the local player, adds the total to
 * the score and only then words the lines, so the score line is read after the addition. Calling
 * it twice would add the points twice. bonus_page_network_poll just hands a closing key on to the
 * menu.
 */
#include "flow/bonus_screen.h"

#include <cstdlib>

#include "data/game_text.h"
#include "data/level_file.h"
#include "flow/cheats.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "hud/score.h"
#include "misc/text.h"
#include "multi/network.h"

namespace {

constexpr size_t LINE_LENGTH = 30;
constexpr int HOSTAGE_POINTS = 500;  // both for each step of difficulty
constexpr int FULL_RESCUE_POINTS = 1000;
constexpr int SHIP_POINTS = 10000;

newmenu_item points_line(int text, int points, const char* ending = "") {
    return menu_label(
        text_format("%s%i%s", game_text(text), points, ending).substr(0, LINE_LENGTH));
}

std::string heading(bool has_ship_line) {
    const char* room_above = has_ship_line ? "\n\n\n" : "\n";
    // Secret levels have negative numbers; level -2 is shown as 2.
    const bool secret = Current_level_num < 0;
    return text_format(secret ? "%s%s %d %s\n %s %s" : "%s%s %d %s\n%s %s", room_above,
                       game_text(secret ? TXT_SECRET_LEVEL : TXT_LEVEL),
                       std::abs(Current_level_num), game_text(TXT_COMPLETE),
                       Current_level_name.c_str(), game_text(TXT_DESTROYED));
}

}  // namespace

bonus_page bonuses_award(level_bonuses earned) {
    const player& me = local_player();
    const bool honest = !Cheats_used;
    // When both counts are 0 this holds too, and the page then shows a full rescue worth 0.
    const bool all_rescued = honest && me.hostages_on_board == me.hostages_level;
    const bool ships_count =
        honest && !game_is(GM_MULTI) && me.lives != 0 && Current_level_num == Last_level;

    // Cleared here, so that the lines as well as the total read 0.
    if (!honest)
        earned = {};
    // One share for each hostage and step of difficulty: 3 hostages at Difficulty_level 2 make 9
    // shares, worth 4500 points and another 9000 for a full rescue.
    const int hostage_shares = honest ? me.hostages_on_board * (Difficulty_level + 1) : 0;
    const int hostages = hostage_shares * HOSTAGE_POINTS;
    const int full_rescue = all_rescued ? hostage_shares * FULL_RESCUE_POINTS : 0;
    const int ships = ships_count ? me.lives * SHIP_POINTS : 0;
    const int total =
        earned.shields + earned.energy + earned.skill + hostages + full_rescue + ships;
    add_bonus_score(total);

    std::vector lines{
        points_line(TXT_SHIELD_BONUS, earned.shields),
        points_line(TXT_ENERGY_BONUS, earned.energy),
        points_line(TXT_HOSTAGE_BONUS, hostages),
        points_line(TXT_SKILL_BONUS, earned.skill),
        all_rescued ? points_line(TXT_FULL_RESCUE_BONUS, full_rescue, "\n") : menu_label(""),
    };
    if (ships_count)
        lines.push_back(points_line(TXT_SHIP_BONUS, ships, "\n"));
    lines.push_back(points_line(TXT_TOTAL_BONUS, total, "\n"));
    lines.push_back(points_line(TXT_TOTAL_SCORE, me.score));
    return {heading(ships_count), lines};
}

void bonus_page_network_poll(std::span<newmenu_item>, int& key, int) {
    if (const int closing_key = network_level_end_poll())
        key = closing_key;
}
