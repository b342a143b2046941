// The way through the second game's netgame menus.
#include <array>

#include "data/game_text.h"
#include "flow/mission.h"
#include "menus/main_menu.h"
#include "multi/network.h"
#include "net/lan_test.h"

namespace test {
namespace {

// Modes before capture the flag have their labels in the game's text table. From there on they
// come from LATER_MODES, where NETGAME_CAPTURE_FLAG is index 0; at() throws for a mode beyond the
// three.
const char* mode_line(netgame_mode mode) {
    constexpr std::array LATER_MODES = {"Capture the flag", "Hoard", "Team Hoard"};
    return mode < NETGAME_CAPTURE_FLAG ? game_text(TXT_MODE_ANARCHY + int{mode})
                                       : LATER_MODES.at(mode - NETGAME_CAPTURE_FLAG);
}

}  // namespace

void open_setup_menu() {
    menu_choose(menu_multiplayer_labels()[0]);
    wait_seconds(4);  // the search for other games
    // Enter is only for the list of missions; pressed in the set-up menu it would act on that.
    if (!menu_shows(game_text(TXT_GAME_NAME_LABEL)))
        hit_key(KEY_ENTER);  // the list of missions
    wait_for_menu(game_text(TXT_GAME_NAME_LABEL));
}

void host_game(const GameSetup& setup) {
    open_setup_menu();
    menu_type(game_text(TXT_LEVEL_LABEL), std::to_string(setup.level));
    menu_tick(mode_line(setup.mode));
    if (setup.access != Access::OPEN)
        menu_tick(setup.access == Access::CLOSED ? game_text(TXT_CLOSED_GAME) : "Restricted Game");
    tap_key(KEY_ENTER);
    wait_until([] { return Network_status == NETSTAT_STARTING; });
    // Runs once the game is up but before start_netgame lets the first guest join.
    if (setup.adjust)
        setup.adjust();
}

void join_listed_game() {
    if (!menu_shows("NETGAMES"))
        open_game_list();
    wait_until([] { return Num_active_games > 0; });
    // Number and tab pick the first line whatever the game's title.
    menu_choose("1.\t");
}

}  // namespace test
