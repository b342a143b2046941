// Hosting: the game's name, level, mode and options.
#include <string>
#include <vector>

#include "data/game_text.h"
#include "flow/game.h"
#include "flow/mission.h"
#include "misc/text.h"
#include "multi/hosting.h"
#include "multi/lobby.h"

namespace {

constexpr int MIN_TEAM_GAME_PLAYERS = 3;
constexpr int MAX_REACTOR_LIFE_STEPS = 15;

// Positions in the list from setup_lines. The modes begin two after the level input, past their
// label; four modes and the options label then make the step of 5 to SETUP_CLOSED.
enum setup_line {
    SETUP_FIRST_MODE = SETUP_LEVEL + 2,
    SETUP_CLOSED = SETUP_FIRST_MODE + 5,
    SETUP_SHOW_MAP,
    SETUP_SKILL,
    SETUP_REACTOR_LIFE,
};

std::string level_label() {
    // Secret levels are numbered downwards from -1, so -3 means three of them and adds ", S1-S3",
    // -1 adds ", S1" and 0 adds nothing.
    const int secret_levels = -Last_secret_level;
    const std::string secrets = secret_levels > 1    ? text_format(", S1-S%d", secret_levels)
                                : secret_levels == 1 ? ", S1"
                                                     : "";
    return text_format("%s (1-%d%s)", game_text(TXT_LEVEL_LABEL), Last_level, secrets.c_str());
}

// Turns the label's notation into a level number: "s2" or "S2" gives -2, and "7" gives 7.
int typed_level(std::string_view text) {
    return text_starts_with_nocase(text, "s") ? -text_to_int(text.substr(1)) : text_to_int(text);
}

// The last is laid out with its longest text, which the first pass corrects.
std::vector<newmenu_item> setup_lines() {
    std::vector lines = {menu_label(game_text(TXT_GAME_NAME_LABEL)), game_title_input(),
                         menu_label(level_label()), menu_input("1", NUMBER_LIMIT),
                         menu_label(game_text(TXT_MODE_LABEL))};
    // Adds one radio line for each text number in the range, so a mode's line follows from its
    // place among the texts.
    for (int text = TXT_MODE_ANARCHY; text <= TXT_MODE_COOPERATIVE; text++)
        lines.push_back(menu_radio(game_text(text), text == TXT_MODE_ANARCHY));
    lines.insert(
        lines.end(),
        {menu_label(game_text(TXT_OPTIONS_TITLE)), menu_check(game_text(TXT_CLOSED_GAME), false),
         menu_check(game_text(TXT_SHOW_PLAYERS_ON_MAP), false),
         menu_slider(game_text(TXT_DIFFICULTY_SLIDER), Netgame.skill_level, 0,
                     NUM_DIFFICULTY_LEVELS - 1),
         menu_slider(minutes_line(game_text(TXT_REACTOR_LIFE), MAX_REACTOR_LIFE_STEPS), 0, 0,
                     MAX_REACTOR_LIFE_STEPS)});
    return lines;
}

// The menu's callback. It sets the ticks again on each call, so the player cannot clear them while
// the mode demands them. Changing to another mode afterwards leaves them set.
void keep_consistent(std::span<newmenu_item> lines, int& /*key*/, int /*current*/) {
    const netgame_mode mode = ticked_mode(lines, SETUP_FIRST_MODE);
    if (mode == NETGAME_TEAM_ANARCHY)
        menu_set_value(lines[SETUP_CLOSED], 1);  // a newcomer would have no team
    if (mode == NETGAME_COOPERATIVE)
        menu_set_value(lines[SETUP_SHOW_MAP], 1);
    newmenu_item& life = lines[SETUP_REACTOR_LIFE];
    menu_set_text(life, minutes_line(game_text(TXT_REACTOR_LIFE), life.value));
}

void store(std::span<const newmenu_item> lines) {
    Netgame.game_title = lines[SETUP_TITLE].text;
    // Read with the same function as the value checked before, so the level stored is the level
    // that passed.
    Netgame.level_number = typed_level(lines[SETUP_LEVEL].text);
    Netgame.game_mode_index = ticked_mode(lines, SETUP_FIRST_MODE);
    Netgame.option_flags = (lines[SETUP_CLOSED].value ? NETGAME_FLAG_CLOSED : 0) |
                           (lines[SETUP_SHOW_MAP].value ? NETGAME_FLAG_SHOW_MAP : 0);
    Netgame.skill_level = static_cast<uint8_t>(lines[SETUP_SKILL].value);
    // The slider counts steps, not time: 0 stores 0, and the most is 15 steps.
    Netgame.reactor_safe_time = lines[SETUP_REACTOR_LIFE].value * REACTOR_LIFE_STEP;
}

}  // namespace

bool network_game_setup_menu(bool anarchy_only) {
    const FixedText<255> heading(
        text_format("%s\nHosting on port %d", game_text(TXT_NETGAME_SETUP_TITLE), ipx_get_port()));
    std::vector<newmenu_item> lines = setup_lines();
    // A failed check opens the menu again with the same lines, so nothing typed is lost.
    // Cancelling returns before store, which leaves the setup unwritten.
    do {
        if (newmenu_run_at(nullptr, heading.c_str(), lines, keep_consistent, SETUP_TITLE) < 0)
            return false;
    } while (!network_check_setup(lines, SETUP_FIRST_MODE, typed_level(lines[SETUP_LEVEL].text),
                                  anarchy_only));
    store(lines);
    return true;
}

// Tells the host why the game cannot start. A count below MIN_NET_PLAYERS gets the two-player text
// even in a team game; the three-player text is for a team game that meets that minimum but has
// fewer than 3.
bool network_check_enough_players(int count) {
    const int needed = game_is(GM_TEAM) ? MIN_TEAM_GAME_PLAYERS : MIN_NET_PLAYERS;
    if (count < needed)
        menu_notice(
            game_text(TXT_ERROR),
            game_text(count < MIN_NET_PLAYERS ? TXT_NEED_TWO_PLAYERS : TXT_NEED_THREE_PLAYERS));
    return count >= needed;
}
