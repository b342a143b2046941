// Between two levels the players wait until the last of them has left the mine.
#include <array>
#include <string>
#include <vector>

#include "data/game_text.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "menus/newmenu.h"
#include "misc/text.h"
#include "multi/net_frames.h"
#include "multi/net_level_start.h"
#include "multi/net_state.h"
#include "world/reactor.h"

namespace {

constexpr fix LONGEST_SILENCE = 10.0_fix;
constexpr int MENU_WIDTH = 300;
constexpr int MENU_HEIGHT = 160;

std::string player_line(int player_num) {
    const player& p = Players[player_num];
    return text_format("%s %s", p.name.c_str(),
                       game_text(TXT_CONNECT_STATES + int{p.connect_state}));
}

// Zero seconds still count as time remaining; a negative count or an empty mine shows the
// explosion.
std::string countdown_line(bool over) {
    if (over || Reactor_seconds_left < 0)
        return game_text(TXT_REACTOR_EXPLODED);
    return text_format("%s: %d %s  ", game_text(TXT_TIME_REMAINING), Reactor_seconds_left,
                       game_text(TXT_SECONDS));
}

// A player heard from exactly 10 seconds ago stays; any longer and he is marked absent here. The
// status then sent carries his number, not the local one, and goes to the other peers. Players who
// are no longer in the mine are not timed.
void drop_if_silent(int player_num) {
    connection_state& state = Players[player_num].connect_state;
    if (state != CONNECT_PLAYING || time_since(Last_heard[player_num]) <= LONGEST_SILENCE)
        return;
    state = CONNECT_ABSENT;
    network_send_level_end_status(player_num);
}

// A player who is announced while the menu shows has no line in it.
void network_level_end_exchange_poll(std::span<newmenu_item> lines, int& key, int /*current*/) {
    // Polling comes first, so that the silence check and the lines below work with this pass's
    // states.
    network_level_end_poll();
    for_each_peer(drop_if_silent);

    // The local player counts too; one player still in the mine is enough to keep the countdown.
    bool mine_is_empty = true;
    for (int i = 0; i < N_players; i++) {
        mine_is_empty &= Players[i].connect_state != CONNECT_PLAYING;
        // The last line belongs to the countdown. A menu opened with 3 players has 4 lines, so a
        // fourth player, i = 3, fails 3 < 3 and cannot overwrite it.
        if (i < std::ssize(lines) - 1)
            menu_set_text(lines[i], player_line(i));
    }
    menu_set_text(lines.back(), countdown_line(mine_is_empty));
    // A non-zero outcome goes back as the key, which is how the exchange closes the menu without
    // the player.
    if (const int outcome = network_level_end_outcome())
        key = outcome;
}

int run_exchange_menu() {
    std::vector<newmenu_item> lines;
    lines.reserve(N_players + 1);
    for (int i = 0; i < N_players; i++)
        lines.push_back(menu_label(player_line(i)));
    lines.push_back(menu_label(countdown_line(false)));
    // Silence is counted from the opening of this menu. Otherwise the time spent on the score
    // screen could get a player dropped in the first pass.
    Last_heard.fill(timer_fix_seconds());

    const std::string heading =
        text_format("%s\n%s", game_text(TXT_LEVEL_COMPLETE_TITLE), game_text(TXT_ESCAPE_TO_ABORT));
    int result = 0;
    // Results from 0 up are line numbers, and choosing a label means nothing here, so the menu
    // opens again. Negative results end the wait.
    while (result >= 0)
        result = newmenu_run_sized(nullptr, heading.c_str(), lines, network_level_end_exchange_poll,
                                   0, "STARS.PCX", MENU_WIDTH, MENU_HEIGHT);
    return result;
}

// Nothing repeats this status later, so a second copy covers the loss of the first.
void send_own_status_twice() {
    network_send_level_end_status();
    network_send_level_end_status();
}

// MENU_ESCAPED when the player stays and the others are not done yet.
int offer_to_leave() {
    // These are the indexes of the answers below and must keep their order.
    enum { LEAVE, STAY };
    std::array answers = {menu_choice(game_text(TXT_YES)), menu_choice(game_text(TXT_NO))};
    const auto keep_listening = [](std::span<newmenu_item>, int& key, int) {
        if (const int outcome = network_level_end_poll())
            key = outcome;
    };
    const int answer = newmenu_run_at(nullptr, game_text(TXT_CONFIRM_LEAVE_NETGAME), answers,
                                      keep_listening, STAY);
    if (answer == LEAVE) {
        // The state changes before the status is sent, so that the others read of the departure.
        // Both must precede the jump, which does not come back.
        local_player().connect_state = CONNECT_ABSENT;
        send_own_status_twice();
        Game_exit_jmp_buf.jump();
    }
    // A poll outcome that closed the question passes through unchanged and ends the caller's loop.
    return answer == STAY ? MENU_ESCAPED : answer;
}

}  // namespace

void network_send_level_end_status() {
    network_send_level_end_status(Player_num);
}

void network_send_level_end_status(int player_num) {
    // Built once and sent to each peer but the one it describes.
    const level_end_status status = network_level_end_status_of(player_num);
    for_each_peer([&](int i) {
        if (i != player_num)
            packet_send(Players[i].address, level_end_status_fields, status);
    });
}

int network_level_end_exchange(bool& secret) {
    Function_mode = FMODE_MENU;
    // A farewell that came as the scores closed would be lost, and its sender waited for.
    network_drop_waiting_packets(network_heeds_between_levels);
    Network_status = NETSTAT_LEVEL_END;
    network_poll_packets();
    network_send_level_end_status();

    int outcome = MENU_ESCAPED;
    while (outcome == MENU_ESCAPED) {
        outcome = run_exchange_menu();
        if (outcome == MENU_ESCAPED)
            outcome = offer_to_leave();
    }
    // Only ever set here: a true that the caller passed in survives an ordinary outcome.
    secret |= outcome == LEVEL_END_SECRET;
    network_keep_level_end_farewell();
    send_own_status_twice();
    // Nothing gathered for the finished level's frames may travel with the next level's.
    MySyncPack = {};
    network_update_netgame();
    return 0;
}
