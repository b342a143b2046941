/*
 * Takes the host from the first check to the start of the level: it looks for games already
 * running, has him pick a mission and fill in the setup menu, and then gathers the players. The
 * mission comes before the menu because the menu must be told whether the mission is for anarchy
 * only. The choices travel in the global Netgame, from which begin_forming sets the running state.
 * The functions outside the namespace, apart from network_host_game, are pieces for the setup
 * menus.
 */
#include "multi/hosting.h"

#include <algorithm>

#include "data/game_text.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/pilot.h"
#include "misc/text.h"
#include "multi/game_list.h"
#include "multi/lobby.h"
#include "multi/multi.h"
#include "multi/net_state.h"

namespace {

constexpr int TITLE_LIMIT = 15;
constexpr int MINUTES_PER_STEP = 5;

bool title_is_taken(std::string_view title) {
    return std::ranges::any_of(listed_games(), [=](const netgame_info& game) {
        return text_equal_nocase(game.game_title, title);
    });
}

bool there_is_room_for_another_game() {
    network_broadcast_find_games();
    // The lambda's constant false lets the search run for its full time, so that late replies are
    // counted too before the limit is tested.
    network_search(HOST_SEARCH_TIME, [] { return false; });
    if (Num_active_games == MAX_ACTIVE_NETGAMES)
        menu_notice(nullptr, game_text(TXT_TOO_MANY_NETGAMES));
    return Num_active_games < MAX_ACTIVE_NETGAMES;
}

bool set_game_up() {
    for (int i = 0; i < MAX_PLAYERS; i++) {
        if (i != Player_num)
            Players[i].name.clear();
    }
    Netgame.skill_level = static_cast<uint8_t>(Player_default_difficulty);

    bool anarchy_only = false;
    if (multi_pick_netgame_mission(anarchy_only) < 0)
        return false;
    Netgame.mission_long_name = std::string_view(Current_mission_longname);
    Netgame.mission_short_name = Current_mission_filename;
    return network_game_setup_menu(anarchy_only);
}

void begin_forming() {
    Difficulty_level = Netgame.skill_level;
    // With the count at zero, the host, whom network_choose_players adds first, lands in slot 0.
    N_players = 0;
    Netgame.protocol_byte = PROTOCOL_VERSION;
    Netgame.advertised_status = Network_status = NETSTAT_STARTING;
    MaxNumNetPlayers = Netgame.player_limit;
    network_set_game_mode(Netgame.game_mode_index);
    Netgame.player_limit = static_cast<uint8_t>(MaxNumNetPlayers);  // the mode may have set it
}

}  // namespace

newmenu_item game_title_input() {
    const FixedText<TITLE_LIMIT> title(
        text_format("%s%s", local_player().name.c_str(), game_text(TXT_GAME_NAME_SUFFIX)));
    return menu_input(title, TITLE_LIMIT);
}

// Three steps, for instance, read as 15 minutes.
std::string minutes_line(const char* label, int steps) {
    return text_format("%s: %d %s", label, steps * MINUTES_PER_STEP, game_text(TXT_MINUTES_SHORT));
}

netgame_mode ticked_mode(std::span<const newmenu_item> lines, int first_mode_line) {
    int line = first_mode_line;
    while (!lines[line].value)
        line++;
    return static_cast<netgame_mode>(line - first_mode_line);
}

bool network_check_setup(std::span<newmenu_item> lines, int first_mode_line, int level,
                         bool anarchy_only) {
    const netgame_mode mode = ticked_mode(lines, first_mode_line);
    if (title_is_taken(lines[SETUP_TITLE].text)) {
        menu_notice(game_text(TXT_ERROR), game_text(TXT_DUPLICATE_GAME_NAME));
    } else if (!mission_has_level(level)) {
        menu_notice(game_text(TXT_ERROR), game_text(TXT_LEVEL_OUT_OF_RANGE));
        lines[SETUP_LEVEL].text = "1";
    } else if (anarchy_only && (mode == NETGAME_ROBOT_ANARCHY || mode == NETGAME_COOPERATIVE)) {
        menu_notice(nullptr, game_text(TXT_ANARCHY_ONLY_MISSION));
        // A mode's number is its distance from the first mode line, so this moves the tick from
        // the chosen mode to mode 0.
        lines[first_mode_line + int{mode}].value = 0;
        lines[first_mode_line].value = 1;
    } else {
        return true;
    }
    return false;
}

void network_host_game() {
    if (!network_check_available())
        return;
    network_init_netgame();
    multi_set_player_number(0);
    Network_status = NETSTAT_LISTING;
    if (!there_is_room_for_another_game() || !set_game_up()) {
        Network_status = NETSTAT_IDLE;
        return;
    }
    begin_forming();
    // On false, network_choose_players has already refused the guests and set Network_status to
    // idle, which leaves the game mode to reset here.
    if (network_choose_players())
        level_start_with_briefing(Netgame.level_number);
    else
        Game_mode = GM_GAME_OVER;
}
