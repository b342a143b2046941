/*
 * Lists the games heard on the network, asks them for details and takes over the one the player
 * picks. While the list menu is open, its poll handles port changes and redraws the lines from
 * Active_games. network_adopt_game then runs a second menu that keeps requesting the chosen game
 * until its full info and player list have both come, and stores them in Netgame and
 * Netgame_players once entry is granted. Answers are matched to requests by security_id, since
 * packets from other games can arrive on the same port.
 */
#include "multi/game_list.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "2d/canvas.h"
#include "2d/font.h"
#include "data/game_text.h"
#include "data/sound_numbers.h"
#include "flow/flow_rules.h"
#include "flow/game.h"
#include "hud/fonts.h"
#include "menus/layout.h"
#include "menus/main_menu.h"
#include "menus/newmenu.h"
#include "misc/scoped_value.h"
#include "misc/text.h"
#include "multi/game_info.h"
#include "platform/key_codes.h"
#include "render/game_screen.h"
#include "sound/digi.h"

namespace {

constexpr int MAX_PORT_OFFSET = 99;
constexpr int MOST_FOREIGN_LISTS = 50;

constexpr int FIRST_GAME_LINE = 2;
constexpr size_t LISTED_NAME_LENGTH = 15;
constexpr int LISTED_NAME_WIDTH = 55;

// By netgame_mode, and by join_chance.
constexpr std::array MODE_NAMES = {"ANRCHY", "TEAM", "ROBO", "COOP", "FLAG", "HOARD", "TMHOARD"};
constexpr std::array CHANCE_NAMES = {"Closed", "Open", "Full", "Restrict"};

// The security_id of the game that has been asked for its players.
std::optional<int> Players_asked_of;

struct full_game {
    netgame_info info;
    netplayer_list list;
};

void network_send_request_packet(packet_id type, int security_id) {
    net_request_packet request = network_own_request(type);
    request.security_id = security_id;
    network_send_request(Request_address, request);
}

// Cuts a name to fit its column. Tabs are dropped because game_line uses them to separate columns.
// A name stopped by its width ends in dots, but one stopped by the 15 character limit does not.
std::string shortened(std::string_view name) {
    // Widths depend on the current font, so the game font is set for measuring and the old one
    // comes back on return.
    const ScopedValue font(gr_current_canvas->font, &game_font(GAME_FONT));
    std::string kept;
    int width = 0;
    for (const char c : name.substr(0, LISTED_NAME_LENGTH)) {
        if (c == '\t')
            continue;
        width += gr_get_string_size(std::string_view(&c, 1)).w;
        // Tested before the character is added, so the one that would reach the limit is left out.
        if (width >= scaled_x(LISTED_NAME_WIDTH))
            return kept + "...";
        kept += c;
    }
    return kept;
}

const char* status_word(const netgame_info& game) {
    if (game.advertised_status == NETSTAT_STARTING)
        return "Forming";
    if (game.advertised_status == NETSTAT_IN_GAME)
        return CHANCE_NAMES[network_can_join(game, nullptr)];
    return "Between";
}

std::string game_line(int index) {
    constexpr int EMPTY_LINE_BLANKS = 50;
    if (index >= Num_active_games)
        return text_format("%d.%*s", index + 1, EMPTY_LINE_BLANKS, "");
    const netgame_info& game = Active_games[index];
    const std::string level = listed_level_text(game);
    return text_format("%d.\t%s \t%s \t  %d/%d \t%s \t %s \t%s", index + 1,
                       shortened(game.game_title).c_str(), MODE_NAMES[game.game_mode_index],
                       game.connected_count, game.player_limit,
                       shortened(game.mission_long_name).c_str(), level.c_str(), status_word(game));
}

// True when the list is now another port's.
bool turn_port(newmenu_item& line, int key) {
    const int before = network_port_offset();
    // Each comparison counts as 1 or 0, so Page Up adds one, Page Down takes one away and other
    // keys change nothing. At offset 99 Page Up is clamped back to 99, and the test below reports
    // no change.
    network_set_port_offset(before + (key == KEY_PAGE_UP) - (key == KEY_PAGE_DOWN));
    if (network_port_offset() == before)
        return false;
    menu_set_text(line, text_format("\t%s %+d (PgUp/PgDn to change)", game_text(TXT_CURRENT_PORT),
                                    network_port_offset()));
    // Games heard on the old port do not belong in the new list, and a late answer about one of
    // their players should not open a box.
    network_forget_games();
    Players_asked_of.reset();
    return true;
}

// searched_at belongs to run_list_menu and lives on between polls. The sound marks a change in the
// number of games, not just any redraw.
void network_game_list_poll(std::span<newmenu_item> lines, int key, fix& searched_at) {
    const int games_before = Num_active_games;
    if (!network_game_list_refresh(turn_port(lines[0], key), searched_at))
        return;
    if (Num_active_games != games_before)
        digi_play_sound_2d(SOUND_NET_MESSAGE, F1_0);
    for (int i = 0; i < MAX_ACTIVE_NETGAMES; i++)
        menu_set_text(lines[FIRST_GAME_LINE + i], game_line(i));
}

// The index in Active_games; negative for Esc.
int run_list_menu() {
    std::vector lines = {
        menu_label(text_format("\tCurrent IPX Socket is default %+d (PgUp/PgDn to change)",
                               network_port_offset())),
        menu_label("\tGAME \tMODE \t#PLYRS \tMISSION \tLEV \tSTATUS")};
    screen_mode_select(SCREEN_MENU);
    menu_main_prepare();
    for (int i = 0; i < MAX_ACTIVE_NETGAMES; i++)
        lines.push_back(menu_choice(game_line(i)));
    gr_set_current_canvas(nullptr);
    newmenu_show_background_picture(menu_main_picture());

    // Set only while the menu runs; the destructor puts the old value back on the way out.
    const ScopedValue as_game_list(Newmenu_netgame_list, true);
    fix searched_at = timer_fix_seconds();
    const auto poll = [&](std::span<newmenu_item> items, int& key, int) {
        network_game_list_poll(items, key, searched_at);
    };
    // Two labels come before the games, so item 2 is game 0. A negative result from the menu stays
    // negative after the subtraction.
    return newmenu_run_tiny_fixed_width("NETGAMES", nullptr, lines, poll) - FIRST_GAME_LINE;
}

// What one connection attempt remembers from poll to poll. An empty asked_at makes the first poll
// send a request at once. The list is kept apart from the game because it may arrive first, and
// filling game ends the wait.
struct connection {
    int security_id;
    std::optional<fix> asked_at;
    std::optional<netplayer_list> list;
    std::optional<full_game> game;
};

// Handles at most one packet itself per call and repeats the request after each
// GAME_LIST_REQUEST_PERIOD, as a datagram may get lost.
void network_connect_poll(connection& state) {
    if (!state.asked_at || time_since(*state.asked_at) > GAME_LIST_REQUEST_PERIOD) {
        network_send_request_packet(PID_GAME_INFO_REQUEST, state.security_id);
        state.asked_at = timer_fix_seconds();
    }
    ipx_buffer buffer;
    const std::optional<net_packet> packet = packet_receive(buffer);
    if (!packet)
        return;
    if (const auto list = network_read_player_list(*packet, state.security_id))
        state.list = list;
    const std::optional<netgame_info> info = packet_read(*packet, netgame_info_fields);
    if (packet->type() != PID_GAME_FULL_INFO || !info || info->security_id != state.security_id)
        return;
    // The info usually comes just ahead of its list, so the list is awaited right here. If it
    // fails to come, game stays empty and a later poll tries again with the next info packet.
    if (!state.list)
        state.list = network_wait_for_player_list(state.security_id);
    if (state.list)
        state.game = {*info, *state.list};
}

std::optional<full_game> network_connect_to_game(int index) {
    connection state{};
    state.security_id = Active_games[index].security_id;
    const auto poll = [&state](std::span<newmenu_item>, int& key, int) {
        network_connect_poll(state);
        if (state.game)
            key = MENU_CLOSED;
    };
    std::array lines = {menu_label("Press Escape to cancel")};
    // A result of 0 or more only reopens the menu, with the state kept. After a negative one,
    // state.game tells whether the answer came or the wait was given up.
    while (newmenu_run("Connecting...", nullptr, lines, poll) >= 0) {
    }
    if (state.game)
        Active_games[index] = state.game->info;
    return state.game;
}

}  // namespace

// A port more than 99 away from the default counts as offset 0.
int network_port_offset() {
    const int offset = ipx_get_port() - DEFAULT_NETWORK_PORT;
    return std::abs(offset) <= MAX_PORT_OFFSET ? offset : 0;
}

void network_set_port_offset(int offset) {
    offset = std::clamp(offset, -MAX_PORT_OFFSET, MAX_PORT_OFFSET);
    // The port is changed only when the offset differs, so asking for the present one leaves it
    // alone.
    if (offset != network_port_offset())
        ipx_change_port(static_cast<uint16_t>(DEFAULT_NETWORK_PORT + offset));
}

// The order of the tests decides the answer: a full game is reported as full even if it is also
// restricted. The list is optional and serves only to recognise a player who is already in the
// game.
join_chance network_can_join(const netgame_info& game, const netplayer_list* list) {
    if (game.advertised_status == NETSTAT_STARTING)
        return JOIN_OPEN;
    if (game.advertised_status != NETSTAT_IN_GAME)
        return JOIN_CLOSED;
    if (!(game.option_flags & NETGAME_FLAG_CLOSED)) {
        if (game.connected_count == game.player_limit)
            return JOIN_FULL;
        if (game.restricted)
            return JOIN_RESTRICTED;
        // The second test finds places left by players who have gone: with a limit of 8, 8 listed
        // and 6 connected, the game is open.
        if (game.numplayers < game.player_limit || game.connected_count < game.numplayers)
            return JOIN_OPEN;
    }
    const auto is_me = [](const netplayer_info& entry) {
        return netplayer_is_same(entry, Join_request.player);
    };
    return list && std::ranges::any_of(std::span(list->players).first(game.numplayers), is_me)
               ? JOIN_OPEN
               : JOIN_CLOSED;
}

bool netgame_is_same(const netgame_info& a, const netgame_info& b) {
    return a.security_id == b.security_id && text_equal_nocase(a.game_title, b.game_title);
}

void network_note_game(const net_packet& summary) {
    if (std::optional<netgame_info> game = packet_read(summary, netgame_summary_fields)) {
        // Must come before listing, so that the list shows a hoard game's real mode and status to
        // those who have the data.
        network_unmask_hoard_game(*game);
        network_list_game(*game);
    }
}

int network_choose_game_line() {
    const int index = run_list_menu();
    Players_asked_of.reset();
    return index;
}

bool network_adopt_game(int index) {
    const std::optional<full_game> game = network_connect_to_game(index);
    if (!game) {
        menu_notice(game_text(TXT_SORRY), "There was a join error!");
        return false;
    }
    // Only JOIN_CLOSED is passed on as a refusal; full and restricted games count as true here.
    // Netgame is written after this check, so a failed attempt leaves it untouched.
    if (!network_check_entry(game->info, network_can_join(game->info, &game->list) != JOIN_CLOSED))
        return false;
    Netgame = game->info;
    Netgame_players = game->list;
    return true;
}

void network_ask_game_players(int list_index) {
    // The id is kept rather than the index, as the list can change before the answer comes. A new
    // request replaces the previous one, whose answer is then ignored.
    Players_asked_of = Active_games[list_index].security_id;
    network_send_request_packet(PID_PLAYERS_REQUEST, *Players_asked_of);
}

void network_show_game_players(const net_packet& packet) {
    const std::optional<players_reply> reply = packet_read(packet, players_reply_fields);
    // An empty Players_asked_of equals no id, so a reply nobody is waiting for is dropped too.
    if (!reply || reply->security_id != Players_asked_of)
        return;
    // Cleared before any box opens, so a repeated reply cannot open a second one.
    Players_asked_of.reset();
    const ScopedValue info_box(Newmenu_info_box_open, true);
    const std::span<netgame_info> games = listed_games();
    const auto game = std::ranges::find(games, reply->security_id, &netgame_info::security_id);
    if (game == games.end()) {
        newmenu_message_box(nullptr, {"OK"}, "The game you have requested\nnames from is gone.\n");
        return;
    }

    std::vector lines = {
        menu_label(text_format("Players of game '%s':", game->game_title.c_str()))};
    for (const players_reply::name& name : reply->names)
        lines.push_back(
            menu_label(text_format("%s%s", network_rank_name(name.rank), name.callsign.c_str())));
    if (reply->has_settings) {
        lines.push_back(menu_label(""));
        lines.push_back(
            menu_label(text_format("Short packets: %s", reply->use_short_frames ? "On" : "Off")));
        lines.push_back(
            menu_label(text_format("Packets Per Second: %d", reply->packets_per_second)));
    }
    newmenu_run_tiny(nullptr, nullptr, lines);
}

std::optional<netplayer_list> network_read_player_list(const net_packet& packet, int security_id) {
    std::optional<netplayer_list> list = packet_read(packet, netplayer_list_fields);
    if (packet.type() != PID_PLAYER_LIST || !list || list->security_id != security_id)
        return std::nullopt;
    // Reached only once the type and the id fit, so a foreign packet never affects the addresses.
    list_learn_sender(std::span(list->players).first(MAX_PLAYERS), packet.sender);
    return list;
}

// Gives up after ANSWER_PATIENCE or after 50 lists from other games, whichever comes first. Other
// packets that arrive meanwhile are taken off the socket and lost.
std::optional<netplayer_list> network_wait_for_player_list(int security_id) {
    ipx_buffer buffer;
    int foreign_lists = 0;
    for (const fix began = timer_fix_seconds();
         time_since(began) < ANSWER_PATIENCE && foreign_lists < MOST_FOREIGN_LISTS;) {
        const std::optional<net_packet> packet = packet_receive(buffer);
        // The short sleep keeps the loop from spinning while nothing arrives.
        if (!packet)
            timer_delay_ms(1);
        else if (const auto list = network_read_player_list(*packet, security_id))
            return list;
        else if (packet->type() == PID_PLAYER_LIST)
            foreign_lists++;
    }
    return std::nullopt;
}
