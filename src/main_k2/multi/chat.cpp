// The chat commands, and the lines that come in.
#include "multi/chat.h"

#include <algorithm>
#include <optional>

#include "flow/game.h"
#include "hud/messages.h"
#include "misc/text.h"
#include "multi/handlers.h"
#include "multi/kills.h"
#include "multi/multi.h"
#include "multi/netgame.h"
#include "multi/network.h"
#include "platform/timer.h"
#include "render/game_screen.h"
#include "sound/digi.h"

namespace {

constexpr int LEAST_HANDICAP = 10;
constexpr int NO_HANDICAP = 100;

constexpr hud_color TO_ALL_COLOR{56, 0, 0};
constexpr hud_color TO_YOU_COLOR{0, 64, 64};

// What follows the word and its blanks, when the line begins with it.
std::optional<chat_text> argument_of(std::string_view command) {
    // No value means another command, while an empty one means the command came without an
    // argument. "Ping:  Bob" gives "Bob".
    if (!text_starts_with_nocase(Chat_line, command))
        return std::nullopt;
    const std::string_view rest = Chat_line.view().substr(command.size());
    return rest.substr(std::min(rest.find_first_not_of(' '), rest.size()));
}

// The command has done its work, or cannot: the line goes to nobody.
void answer(const hud_text& text) {
    hud_post_message("%s", text.c_str());
    Chat_pending = false;
}

// Player_num itself does not count, nor does a slot whose player is absent.
bool is_other_connected_player(int player_num) {
    return player_num != Player_num && Players[player_num].connect_state != CONNECT_ABSENT;
}

// The beginning of a name is enough, and the lowest player number wins. An empty name would fit
// the first candidate, which is why callers refuse it beforehand.
std::optional<int> find_player(std::string_view name, bool may_be_local) {
    for (int i = 0; i < N_players; i++) {
        if ((is_other_connected_player(i) || (may_be_local && i == Player_num)) &&
            text_starts_with_nocase(Players[i].name, name))
            return i;
    }
    return std::nullopt;
}

const char* master_name() {
    return Players[network_master_player_num()].name.c_str();
}

void toggle_name_returning() {
    Name_returning = !Name_returning;
    hud_post_message("Name returning is now %s.", Name_returning ? "active" : "disabled");
}

// Replaces the typed command with an announcement and leaves Chat_pending alone. A wish of 5 gives
// 10 shields; 150 gives 100 and the line about cheating.
void set_handicap(int wanted) {
    const int shields = std::clamp(wanted, LEAST_HANDICAP, NO_HANDICAP);
    if (wanted > NO_HANDICAP)
        Chat_line.format("%s has tried to cheat!", local_player().name.c_str());
    else
        Chat_line.format("%s handicap is now %d", local_player().name.c_str(), shields);
    hud_post_message("Telling others of your handicap of %d!", shields);
    Start_shields = fix_from_int(shields);
}

void ping(std::string_view name) {
    if (!game_is(GM_NETWORK)) {
        // Noted before sending, so that the time measured covers the whole way there and back.
        Ping_start_time = timer_fix_seconds();
        Message(MULTI_PING).send();
        return answer("Pinging opponent...");
    }
    if (name.empty())
        return answer("You must specify a name to ping");
    // When no name fits, answer is not called and Chat_pending stays as it was.
    if (const auto target = find_player(name, false)) {
        Ping_start_time = timer_fix_seconds();
        network_send_ping(*target);
        answer(hud_format("Pinging %s...", Players[*target].name.c_str()));
    }
}

void change_team(int player_num) {
    // Each player has one bit, and flipping it changes sides: for player 2 a membership of 0001
    // becomes 0101, in binary.
    Netgame.team_membership ^= 1 << player_num;
    // Ship colours are applied after the flip and before the others are told, for connected
    // players only.
    for (const player& p : std::span(Players).first(N_players)) {
        if (p.connect_state != CONNECT_ABSENT)
            multi_apply_ship_colors(Objects[p.objnum]);
    }
    network_send_game_refresh();

    const char* name = Players[player_num].name.c_str();
    // Overwrites the command with the news, without clearing Chat_pending.
    Chat_line.format("%s has changed teams!", name);
    if (player_num == Player_num) {
        hud_post_message("You have changed teams!");
        cockpit_request_reinit();
    } else {
        hud_post_message("Moving %s to other team.", name);
    }
}

void move(std::string_view name) {
    if (!network_local_is_master())
        return answer(hud_format("Only %s can move players!", master_name()));
    if (name.empty())
        return answer("You must specify a name to move");
    // The master may move himself too, unlike with kick and ping.
    const auto target = find_player(name, true);
    if (!target)
        return;
    if (game_is(GM_CAPTURE) && Players[*target].has(PLAYER_FLAGS_FLAG))
        return answer("Can't move player because s/he has a flag!");
    change_team(*target);
}

void dump(int player_num) {
    network_kick_player(player_num);
    answer(hud_format("Dumping %s...", Players[player_num].name.c_str()));
}

// The place counts from 0 in the sorted list of players, but 0 itself is refused, so the valid
// range is 1 to N_players - 1.
void kick_by_place(int place) {
    if (multi_kill_list_mode != KILL_LIST_KILLS && multi_kill_list_mode != KILL_LIST_EFFICIENCY)
        return answer("You cannot use # kicking with in team display.");
    if (place == 0 || place >= N_players)
        return answer("Invalid player number for kick.");
    // The local player's own place, or that of an absent one, is passed over without a message.
    if (const int target = multi_copy_sorted_players()[place]; is_other_connected_player(target))
        dump(target);
}

void kick(std::string_view name) {
    if (!network_local_is_master())
        return answer(hud_format("Only %s can kick others out!", master_name()));
    if (name.empty())
        return answer("You must specify a name to kick");
    // One digit is read, so "#3" means place 3. A "#" without a digit behind it is looked up as a
    // name.
    if (name.size() > 1 && name[0] == '#' && name[1] >= '0' && name[1] <= '9')
        kick_by_place(name[1] - '0');
    else if (const auto target = find_player(name, false))
        dump(*target);
}

// Replaces the first "$" with the local player's name: for Bob, "hi $, go" becomes "hi Bob, go".
// Further marks stay as they are.
hud_text with_own_name(std::string_view text) {
    const size_t mark = text.find('$');
    hud_text result = text.substr(0, mark);
    if (mark != std::string_view::npos) {
        result.append(local_player().name);
        result.append(text.substr(mark + 1));
    }
    return result;
}

// Colour 0 would end the text.
int color_code(hud_color color) {
    return std::max(color.index(), 1);
}

}  // namespace

// True means that the line was a command, even one that failed; whether it still goes out is up to
// Chat_pending. The "move:" and "kick:" commands count only in the game modes they need, and
// elsewhere such a line is ordinary chat.
bool multi_run_chat_command() {
    if (argument_of("!Names"))
        toggle_name_returning();
    else if (const auto value = argument_of("Handicap:"))
        set_handicap(text_to_int(*value));
    else if (argument_of("NoBombs"))
        Netgame.allowed_objects &= ~(1U << ALLOW_SMART_MINE);
    else if (const auto pinged = argument_of("Ping:"))
        ping(*pinged);
    else if (const auto moved = argument_of("move:");
             moved && game_is(GM_NETWORK) && game_is(GM_TEAM))
        move(*moved);
    else if (const auto kicked = argument_of("kick:"); kicked && game_is(GM_NETWORK))
        kick(*kicked);
    else
        return false;
    return true;
}

void multi_on_chat(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    // The name is put in before the line is split, so a "$" in the addressee is replaced as well.
    const hud_text text = with_own_name(msg.text(CHAT_LINE_LENGTH));
    const addressed_line line = chat_line_split(text);
    if (!chat_is_for_local_player(line))
        return;
    const hud_color name_color = line.addressee.empty() ? TO_ALL_COLOR : TO_YOU_COLOR;
    const hud_text prefix =
        hud_format("%c%c%s:%c%c", CC_COLOR, color_code(name_color),
                   Players[msg.sender].name.c_str(), CC_COLOR, color_code(HUD_GREEN));
    // Comes after the check of the addressee, so lines meant for others make no sound.
    digi_play_sound_2d(SOUND_NET_MESSAGE, F1_0);
    hud_post_message("%s %s", prefix.c_str(), hud_text(line.text).c_str());
}

void multi_on_ping_reply() {
    // Zero means that no ping is waiting. The first reply clears the time, so further replies to
    // the same ping are ignored.
    if (Ping_start_time == 0)
        return;
    const int64_t elapsed = timer_fix_seconds() - Ping_start_time;
    // Elapsed time is in fixed-point seconds: half of F1_0 gives 500 ms. The product is formed in
    // 64 bits before it is narrowed.
    hud_post_message("Ping time for opponent is %d ms!", static_cast<int>(elapsed * 1000 / F1_0));
    Ping_start_time = 0;
}
