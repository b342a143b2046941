/*
 * Runs the lobby of a forming game on the host's machine. network_choose_players enters the host,
 * then shows a menu whose poll takes in packets and follows the changing list of players. Once the
 * host accepts, the ticked players are packed to the front of the list, the rest are refused, and
 * a team game goes on to the team menu. If he backs out of either menu, the game is called off.
 * Slot 0 belongs to the host throughout, and menu line i stands for slot i in net_players().
 */
#include "multi/lobby.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/game_text.h"
#include "data/sound_numbers.h"
#include "flow/game.h"
#include "hud/boxed_note.h"
#include "menus/modal.h"
#include "menus/newmenu.h"
#include "misc/text.h"
#include "multi/net_state.h"
#include "sound/digi.h"

namespace {

constexpr int TEAM_TITLE_LIMIT = 8;

// The count lives in two places, the local one and the one in Netgame, and is changed here so that
// they agree.
void set_player_count(int count) {
    N_players = count;
    Netgame.numplayers = static_cast<uint8_t>(count);
}

std::string player_line(int index) {
    return text_format("%d. %s%-*s", index + 1, network_player_title(index), LOBBY_NAME_WIDTH,
                       net_players()[index].callsign.c_str());
}

void set_line(newmenu_item& line, const std::string& text, bool ticked) {
    line.text = text;
    line.value = ticked;
    line.redraw = true;
}

// Leaves an unchanged line alone, so that the poll does not ask for a redraw on each pass.
void tick(newmenu_item& line, bool ticked) {
    if (line.value != ticked)
        set_line(line, line.text, ticked);
}

int count_ticks(std::span<const newmenu_item> lines) {
    return static_cast<int>(std::ranges::count(lines, 1, &newmenu_item::value));
}

// True when it had to complain.
bool complain_of_too_many(std::span<const newmenu_item> lines) {
    if (count_ticks(lines) <= MaxNumNetPlayers)
        return false;
    newmenu_message_box(game_text(TXT_ERROR), {game_text(TXT_OK)}, "%s %d %s",
                        game_text(TXT_TOO_MANY_PLAYERS_BEFORE), MaxNumNetPlayers,
                        game_text(TXT_TOO_MANY_PLAYERS_AFTER));
    return true;
}

void keep_ticks_valid(std::span<newmenu_item> lines) {
    tick(lines[0], true);
    for (newmenu_item& unused : lines.subspan(N_players))
        tick(unused, false);
    if (!complain_of_too_many(lines))
        return;
    int last = N_players - 1;
    while (!lines[last].value)
        last--;
    tick(lines[last], false);
}

void chime(int sound) {
    if constexpr (LOBBY_HAS_SOUNDS)
        digi_play_sound_2d(sound, F1_0);
}

// From a first line above 0, just the new arrivals are written and the host's ticks on earlier
// lines survive. From 0, players have moved up, so the whole menu is rewritten and the ticks start
// afresh with the first MaxNumNetPlayers.
void rewrite_lines(std::span<newmenu_item> lines, int first) {
    for (int i = first; i < std::ssize(lines); i++) {
        if (i < N_players)
            set_line(lines[i], player_line(i), i < MaxNumNetPlayers);
        else if (first == 0)
            set_line(lines[i], text_format("%d. ", i + 1), false);
    }
}

std::vector<uint32_t> listed_identifiers() {
    std::vector<uint32_t> identifiers;
    for (const netplayer_info& entry : net_players().first(N_players))
        identifiers.push_back(entry.identifier);
    return identifiers;
}

// One poll may bring several arrivals, or an arrival and a departure.
void network_player_select_poll(std::span<newmenu_item> lines, int&, int) {
    keep_ticks_valid(lines);
    const std::vector<uint32_t> before = listed_identifiers();
    network_poll_packets();
    const std::vector<uint32_t> after = listed_identifiers();
    if (after == before)
        return;
    // True when the old list is a prefix of the new one. From A, B to A, B, C nobody has left;
    // from A, B to A, C the comparison stops at B, although the count is the same.
    const bool nobody_left = std::ranges::mismatch(before, after).in1 == before.end();
    chime(nobody_left ? SOUND_NET_MESSAGE : SOUND_NET_KILL);
    rewrite_lines(lines, nobody_left ? static_cast<int>(before.size()) : 0);
}

// Packs in place: with ticks on 0 and 2, entry 2 moves to slot 1 and player 1 is refused. A kept
// entry is never written beyond the slot being read, so a refusal still finds its player's
// address.
void keep_ticked_players(std::span<const newmenu_item> lines) {
    const std::span<netplayer_info> list = net_players();
    int kept = 0;
    for (int i = 0; i < N_players; i++) {
        if (lines[i].value)
            list[kept++] = list[i];
        else
            network_send_refusal(list[i].peer_address, REFUSED_NOT_ADMITTED);
    }
    for (int i = 0; i < MAX_PLAYERS; i++)
        Players[i].connect_state = i < kept ? CONNECT_PLAYING : CONNECT_ABSENT;
    std::ranges::fill(list.subspan(kept), netplayer_info{});
    set_player_count(kept);
}

bool pick_players() {
    std::array<newmenu_item, LOBBY_LINES> lines;
    for (int i = 0; i < LOBBY_LINES; i++)
        lines[i] = menu_check(text_format("%d.  %-*s", i + 1, LOBBY_NAME_WIDTH, ""), false);
    lines[0] = menu_check(player_line(0), true);
    const std::string heading = text_format("%s %d %s", game_text(TXT_SELECT_PLAYERS_BEFORE),
                                            MaxNumNetPlayers, game_text(TXT_SELECT_PLAYERS_AFTER));
    do {
        // The lines outlive the loop, so the host's ticks are still there when a failed check
        // opens the menu again. The checks are repeated here because a tick may have changed since
        // the last poll.
        if (newmenu_run_at(nullptr, heading.c_str(), lines, network_player_select_poll, 1) < 0)
            return false;
    } while (complain_of_too_many(lines) || !network_check_enough_players(count_ticks(lines)));
    keep_ticked_players(lines);
    return true;
}

// Lists the two team titles, each followed by its players, then a blank line and the accept line.
// The second title's position depends on the size of the first team, so title_line records it.
struct team_menu {
    static constexpr int NO_PLAYER = -1;

    std::vector<newmenu_item> lines;
    std::vector<int> player_on_line;
    std::array<size_t, 2> title_line{};

    explicit team_menu(int membership) {
        for (int team = 0; team < 2; team++) {
            title_line[team] = lines.size();
            add(menu_input(Netgame.team_titles[team], TEAM_TITLE_LIMIT));
            for (int i = 0; i < N_players; i++) {
                // Bit i of membership is the team of player i.
                if ((membership >> i & 1) == team)
                    add(menu_choice(net_players()[i].callsign), i);
            }
        }
        add(menu_label(""));
        add(menu_choice(game_text(TXT_ACCEPT)));
    }

    // Grows both vectors together, so that a chosen line can be used as an index into
    // player_on_line.
    void add(const newmenu_item& line, int player_num = NO_PLAYER) {
        lines.push_back(line);
        player_on_line.push_back(player_num);
    }
};

bool network_team_select_menu() {
    const int everyone = (1 << N_players) - 1;
    // Puts the first half on team 0 and the rest on team 1. For five players, everyone is 31 and
    // 31 >> 2 << 2 is 28, which sets the bits of players 2, 3 and 4.
    int membership = everyone >> N_players / 2 << N_players / 2;
    Netgame.team_titles = {game_text(TXT_BLUE), game_text(TXT_RED)};
    for (;;) {
        team_menu menu(membership);
        const int choice = newmenu_run(nullptr, game_text(TXT_TEAM_SELECTION_TITLE), menu.lines);
        if (choice < 0)
            return false;
        // Saved on each pass because the menu is built anew from Netgame, and typed titles would
        // be lost when a player changes sides.
        for (int team = 0; team < 2; team++)
            Netgame.team_titles[team] = menu.lines[menu.title_line[team]].text;

        if (menu.player_on_line[choice] != team_menu::NO_PLAYER) {
            membership ^= 1 << menu.player_on_line[choice];
        } else if (choice == std::ssize(menu.lines) - 1) {
            Netgame.team_membership = static_cast<uint8_t>(membership);
            // Zero or everyone means that one team is empty, so the menu comes back.
            if (membership != 0 && membership != everyone)
                return true;
            menu_notice(nullptr, game_text(TXT_TEAM_NEEDS_PLAYER));
        }
    }
}

void call_game_off() {
    // Starts at 1 to leave out the host himself.
    for (int i = 1; i < N_players; i++)
        network_send_refusal(net_players()[i].peer_address, REFUSED_CANCELLED);
    Netgame.numplayers = 0;
    network_send_game_info();
    Network_status = NETSTAT_IDLE;
}

}  // namespace

// A repeated request from a listed player, or one that comes when the list is full, changes
// nothing.
void network_host_add_player(const netplayer_info& joiner) {
    const std::span<const netplayer_info> listed = net_players().first(N_players);
    if (N_players == MAX_PLAYERS ||
        std::ranges::count(listed, joiner.identifier, &netplayer_info::identifier) > 0)
        return;
    net_players()[N_players] = joiner;
    net_players()[N_players].connected = Players[N_players].connect_state = CONNECT_PLAYING;
    Players[N_players].kill_goal_score = 0;
    Last_heard[N_players] = timer_fix_seconds();
    set_player_count(N_players + 1);
    network_send_game_info();
}

void network_host_remove_player(const netplayer_info& leaver) {
    // Leaves out slot 0, so the host cannot be removed. N_players must be at least 1 here.
    const std::span<netplayer_info> guests = net_players().subspan(1, N_players - 1);
    const auto entry = std::ranges::find(guests, leaver.identifier, &netplayer_info::identifier);
    // The address has to match as well as the identifier, so a request from elsewhere does not
    // remove the player.
    if (entry == guests.end() || entry->peer_address != leaver.peer_address)
        return;
    // Closes the gap: A, B, C, D without B becomes A, C, D and an emptied last slot.
    std::shift_left(entry, guests.end(), 1);
    guests.back() = {};
    set_player_count(N_players - 1);
    network_send_game_info();
}

bool network_choose_players() {
    network_host_add_player(Join_request.player);
    if (pick_players() && (!game_is(GM_TEAM) || network_team_select_menu()))
        return true;
    call_game_off();
    return false;
}

// `done` is asked before each pass, so if it holds at the start, no packets are polled.
void network_search(fix duration, bool (*done)()) {
    show_boxed_note(game_text(TXT_PLEASE_WAIT));
    for (const fix began = timer_fix_seconds(); time_since(began) <= duration && !done();) {
        menu_pass_begin();
        network_poll_packets();
        menu_pass_end();
    }
    erase_boxed_note();
}
