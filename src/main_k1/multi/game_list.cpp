// The first game's list of netgames: two lines for each.
#include "multi/game_list.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "2d/canvas.h"
#include "data/game_text.h"
#include "flow/flow_rules.h"
#include "menus/main_menu.h"
#include "menus/newmenu.h"
#include "misc/text.h"
#include "multi/net_state.h"
#include "platform/key_codes.h"
#include "render/game_screen.h"

namespace {

constexpr int HIGHEST_PORT = 32768;
constexpr int FIRST_GAME_LINE = 1;
constexpr int LINES_PER_GAME = 2;
constexpr int EMPTY_LINE_BLANKS = 64;  // they make the menu wide enough for any game

bool is_present(const netplayer_info& entry) {
    return entry.connected != CONNECT_ABSENT;
}

// A game not yet running can be joined only while it is starting. A running one takes newcomers if
// it is open and has room, either below its player limit or in the place of someone absent. With 4
// of 4 players, one absent place is enough. A closed or full game still admits a player already in
// its list.
bool network_can_join(const netgame_info& game) {
    if (game.advertised_status != NETSTAT_IN_GAME)
        return game.advertised_status == NETSTAT_STARTING;
    const auto players = std::span(game.players).first(game.numplayers);
    if (!(game.option_flags & NETGAME_FLAG_CLOSED) &&
        (game.numplayers < game.player_limit || !std::ranges::all_of(players, is_present)))
        return true;
    return std::ranges::any_of(players, [](const netplayer_info& entry) {
        return netplayer_is_same(entry, Join_request.player);
    });
}

std::string state_line(const netgame_info& game) {
    const bool running = game.advertised_status == NETSTAT_IN_GAME;
    if (!network_can_join(game))
        return text_format("%s\n", game_text(running ? TXT_GAME_CLOSED : TXT_GAME_BETWEEN_LEVELS));
    // Counts those still connected, as numplayers also includes players who have left.
    const auto present =
        std::ranges::count_if(std::span(game.players).first(game.numplayers), is_present);
    return text_format("%s%s  %s%d\n", game_text(running ? TXT_GAME_JOINABLE : TXT_GAME_FORMING),
                       listed_level_text(game).c_str(), game_text(TXT_GAME_PLAYERS),
                       static_cast<int>(present));
}

using game_text_lines = std::array<std::string, LINES_PER_GAME>;

// Index 0 gives "1." followed by 64 blanks. The second line is kept so that an empty entry fills
// the same two menu lines as a game.
game_text_lines empty_lines(int index) {
    return {text_format("%d.%*s", index + 1, EMPTY_LINE_BLANKS, ""), " \n"};
}

// Entries past the last known game turn blank again, so a game that has gone leaves no old text
// behind.
game_text_lines game_lines(int index) {
    if (index >= Num_active_games)
        return empty_lines(index);
    const netgame_info& game = Active_games[index];
    std::string details = state_line(game);
    if (!game.mission_short_name.empty())
        details += text_format("%s%s", game_text(TXT_GAME_MISSION), game.mission_long_name.c_str());
    // The mode index is added to the number of the first mode's text, so those texts must stay
    // consecutive and in the order of the modes.
    return {text_format("%d. %s (%s)", index + 1, game.game_title.c_str(),
                        game_text(TXT_MODE_ANARCHY + int{game.game_mode_index})),
            details};
}

int port_offset() {
    return ipx_get_port() - DEFAULT_NETWORK_PORT;
}

// True when the list is now another port's.
bool turn_port(newmenu_item& line, int key) {
    // Page Down gives 1, Page Up gives -1 and any other key 0.
    const int step = (key == KEY_PAGE_DOWN) - (key == KEY_PAGE_UP);
    if (!Dynamic_sockets || step == 0)
        return false;
    // Held between 1 and 32768, so the cast to 16 bits loses nothing.
    ipx_change_port(static_cast<uint16_t>(std::clamp(ipx_get_port() + step, 1, HIGHEST_PORT)));
    menu_set_text(line, text_format("%s %+d", game_text(TXT_CURRENT_PORT), port_offset()));
    // The games listed so far were heard on the old port.
    network_forget_games();
    return true;
}

void network_game_list_poll(std::span<newmenu_item> lines, int key, fix& searched_at) {
    if (!network_game_list_refresh(turn_port(lines[0], key), searched_at))
        return;
    for (int i = 0, line = FIRST_GAME_LINE; i < MAX_ACTIVE_NETGAMES; i++) {
        for (const std::string& text : game_lines(i))
            menu_set_text(lines[line++], text);
    }
}

}  // namespace

// Two announcements are one game when the first player's identifier and the title agree; the
// title's case does not matter.
bool netgame_is_same(const netgame_info& a, const netgame_info& b) {
    return a.players[0].identifier == b.players[0].identifier &&
           text_equal_nocase(a.game_title, b.game_title);
}

void network_note_game(const net_packet& packet) {
    // A packet that cannot be read as a game is dropped. The sender is worked into the player list
    // before the game is listed, so the listed copy includes it.
    if (std::optional<netgame_info> game = packet_read(packet, netgame_info_fields)) {
        list_learn_sender(game->players, packet.sender);
        network_list_game(*game);
    }
}

int network_choose_game_line() {
    std::vector lines = {menu_label(
        Dynamic_sockets ? text_format("Current IPX Socket is default%+d", port_offset()) : "")};
    // Laid out empty, and filled in by the first poll.
    for (int i = 0; i < MAX_ACTIVE_NETGAMES; i++) {
        const auto [title, details] = empty_lines(i);
        lines.insert(lines.end(), {menu_choice(title), menu_label(details)});
    }
    Game_list_changed = true;

    // A game that was joined from here leaves its last picture on the screen.
    screen_mode_select(SCREEN_MENU);
    gr_set_current_canvas(nullptr);
    newmenu_show_background_picture(menu_main_picture());

    // Lives outside the callback, which captures it by reference, so the time of the last search
    // carries over from one poll to the next.
    fix searched_at = timer_fix_seconds();
    const auto poll = [&](std::span<newmenu_item> items, int& key, int) {
        network_game_list_poll(items, key, searched_at);
    };
    const int line = newmenu_run(nullptr, game_text(TXT_NETGAMES_TITLE), lines, poll);
    return line < FIRST_GAME_LINE ? -1 : (line - FIRST_GAME_LINE) / LINES_PER_GAME;
}

bool network_adopt_game(int index) {
    const netgame_info& game = Active_games[index];
    if (!network_check_entry(game, network_can_join(game)))
        return false;
    // Copied after the check, so a refused entry leaves the current Netgame as it was here.
    Netgame = game;
    return true;
}
