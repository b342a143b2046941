// The way through the first game's netgame menus.
#include <string>

#include "data/game_text.h"
#include "menus/main_menu.h"
#include "multi/network.h"
#include "net/lan_test.h"

namespace test {

void open_setup_menu() {
    menu_choose(menu_multiplayer_labels()[0]);
    wait_seconds(3);  // the search for other games
    // The list of missions may not come up. Then the set-up menu is there already, and Enter would
    // act on that instead.
    if (!menu_shows("Hosting on port") && !menu_shows(game_text(TXT_GAME_NAME_LABEL)))
        hit_key(KEY_ENTER);  // the list of missions
    wait_for_menu(game_text(TXT_GAME_NAME_LABEL));
}

void host_game(const GameSetup& setup) {
    open_setup_menu();
    menu_type(game_text(TXT_LEVEL_LABEL), std::to_string(setup.level));
    // The labels lie one after another in the order of netgame_mode.
    menu_tick(game_text(TXT_MODE_ANARCHY + int{setup.mode}));
    // Any access but OPEN ticks the same closed setting; in team anarchy the wish is passed over.
    if (setup.access != Access::OPEN && setup.mode != NETGAME_TEAM_ANARCHY)
        menu_tick(game_text(TXT_CLOSED_GAME));
    tap_key(KEY_ENTER);
    wait_until([] { return Network_status == NETSTAT_STARTING; });
    if (setup.adjust)
        setup.adjust();
}

void join_listed_game() {
    if (!menu_shows(game_text(TXT_NETGAMES_TITLE)))
        open_game_list();
    // Active_games[0] has a title to choose by only once a game is listed.
    wait_until([] { return Num_active_games > 0; });
    menu_choose("1. " + std::string(Active_games[0].game_title.view()));
}

}  // namespace test
