/*
 * Keeps the list of games heard of on the network and takes the player into one of them.
 * Active_games holds the entries, of which the first Num_active_games count, and Game_list_changed
 * tells the list's display to draw again. Browsing broadcasts a request, lets the player pick from
 * the answers, checks and adopts the game, then enters it; joining by address does the same with a
 * single destination and the first answer. Network_status is NETSTAT_LISTING during the search and
 * goes back to NETSTAT_IDLE when no game is entered.
 */
#include "multi/game_list.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "data/game_text.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "menus/message_box.h"
#include "menus/modal.h"
#include "misc/scoped_value.h"
#include "misc/text.h"
#include "multi/lobby.h"
#include "multi/multi.h"
#include "multi/net_state.h"
#include "multi/network.h"
#include "multi/network_rules.h"
#include "sound/songs.h"

namespace {

void begin_listing() {
    network_init_netgame();
    N_players = 0;
    // Set before the request goes out, so that an answer already finds this machine listing.
    Network_status = NETSTAT_LISTING;
    network_broadcast_find_games();
}

// Returns false so that a check can show its message and fail in one statement.
bool apologise(const char* text, const char* title = game_text(TXT_SORRY)) {
    menu_notice(title, text);
    return false;
}

// Tells the player when that game cannot be joined.
bool approach_game(int index) {
    // The index can point past the games, at an empty line of the list. The mission is loaded
    // after the checks that need nothing but the entry, and before network_adopt_game, since
    // network_check_entry looks for the level in the loaded mission.
    if (index >= Num_active_games)
        return apologise(game_text(TXT_NO_GAME_ON_LINE));
    const netgame_info& game = Active_games[index];
    if (game.advertised_status == NETSTAT_LEVEL_END)
        return apologise(game_text(TXT_JOIN_BETWEEN_LEVELS));
    if (game.protocol_byte != PROTOCOL_VERSION)
        return apologise(game_text(TXT_VERSION_MISMATCH));
    if (!mission_load_by_name(game.mission_short_name))
        return apologise(mission_refusal_text(game_text(TXT_MISSION_NOT_FOUND)).c_str(), nullptr);
    return network_adopt_game(index);
}

bool choose_game() {
    // A refused game leads back to the list; a negative index leaves it.
    for (int index; (index = network_choose_game_line()) >= 0;) {
        if (approach_game(index))
            return true;
    }
    return false;
}

// The master will tell this player his true number.
void enter_game() {
    Difficulty_level = Netgame.skill_level;
    MaxNumNetPlayers = Netgame.player_limit;
    multi_set_player_number(1);
    network_set_game_mode(Netgame.game_mode_index);
    level_start_with_briefing(Netgame.level_number);
}

}  // namespace

// Covers the entries in use at the time of the call. Its length does not follow later additions or
// removals, so take a new one after the list has changed.
std::span<netgame_info> listed_games() {
    return std::span(Active_games).first(Num_active_games);
}

std::string listed_level_text(const netgame_info& game) {
    return text_format(game.level_number < 0 ? "S%d" : "%d", std::abs(game.level_number));
}

void network_forget_games() {
    Num_active_games = 0;
    Game_list_changed = true;
}

void network_broadcast_find_games() {
    network_send_request(Request_address, network_own_request(PID_FIND_GAMES));
}

bool network_game_list_refresh(bool port_changed, fix& asked_at) {
    if (port_changed || time_since(asked_at) > GAME_LIST_REQUEST_PERIOD) {
        network_broadcast_find_games();
        asked_at = timer_fix_seconds();
    }
    network_poll_packets();
    // Reads the flag and clears it in one step, so each change is reported once. It comes after
    // the polling to include answers that have just arrived.
    return std::exchange(Game_list_changed, false);
}

void network_list_game(const netgame_info& game) {
    Game_list_changed = true;
    const std::span<netgame_info> games = listed_games();
    const auto known = std::ranges::find_if(
        games, [&](const netgame_info& other) { return netgame_is_same(other, game); });
    if (known == games.end()) {
        // A new game is ignored when it has no players or the table is full.
        if (game.numplayers > 0 && Num_active_games < MAX_ACTIVE_NETGAMES)
            Active_games[Num_active_games++] = game;
    } else if (game.numplayers > 0) {
        *known = game;
    } else {
        // Closes the gap and keeps the order: striking B from A, B, C leaves A, C. The count is
        // lowered afterwards, which puts the leftover last slot out of use.
        std::shift_left(known, games.end(), 1);
        Num_active_games--;
    }
}

bool network_check_entry(const netgame_info& game, bool joinable) {
    if (!mission_has_level(game.level_number))
        return apologise(game_text(TXT_MISSION_NOT_FOUND), nullptr);
    if (!joinable)
        return apologise(
            game_text(game.numplayers == game.player_limit ? TXT_GAME_FULL : TXT_GAME_IN_PROGRESS));
    return true;
}

// The game is played from here, so that its end leads back to the list.
void network_browse_and_join() {
    if (!network_check_available())
        return;
    while (Function_mode == FMODE_MENU) {
        begin_listing();
        if (!choose_game())
            break;
        // True when enter_game was left by a jump to Game_exit_jmp_buf, in which case there is no
        // game to play. After a game that ends in the menu, the loop lists the games afresh.
        if (!Game_exit_jmp_buf.landed_from([] { enter_game(); })) {
            menu_fade_out();
            game_play_loop();
        }
        if (Function_mode == FMODE_MENU)
            songs_play(SONG_TITLE, true);
    }
    Network_status = NETSTAT_IDLE;
}

void network_join_by_address(const std::array<uint8_t, 4>& address) {
    if (!network_check_available())
        return;
    // Sends the requests to this address alone, and puts the former one back on return, so that
    // later browsing is not tied to it.
    const ScopedValue only_there(Request_address, address);
    begin_listing();
    // Stops waiting at the first game listed, which is then entry 0. The 5 seconds in the message
    // below repeat ANSWER_PATIENCE and must be changed with it.
    network_search(ANSWER_PATIENCE, [] { return Num_active_games > 0; });
    if (!(Num_active_games > 0 ? approach_game(0) : apologise("No game found within 5 seconds.")))
        Network_status = NETSTAT_IDLE;
    else if (Game_exit_jmp_buf.landed_from([] { enter_game(); }))
        game_leave();  // the menus behind this one have lost their screen
}
