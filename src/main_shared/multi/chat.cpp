/*
 * Edits, sends and addresses chat lines, with Chat_line as the one buffer for typed chat, macro
 * definitions and macros being sent. Chat_typing and multi_defining_message tell which kind of
 * input is under way, and multi_chat_input_key takes the keys for both. A finished line is marked
 * with Chat_pending, goes out through multi_send_pending_chat, and is then reported to its sender
 * by multi_chat_feedback. On the receiving side chat_line_split and chat_is_for_local_player
 * decide whether an addressed line concerns this player.
 */
#include "multi/chat.h"

#include <optional>

#include "data/game_text.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "hud/messages.h"
#include "multi/messages.h"
#include "multi/multi.h"
#include "multi/multi_rules.h"
#include "multi/netgame.h"
#include "platform/key.h"
#include "sound/digi.h"

namespace {

constexpr size_t LONGEST_ADDRESSEE = 8;
constexpr int ADDRESSEES_PER_LINE = 4;

// As much as the HUD takes.
using feedback_text = FixedText<149>;

// Gives an index from 0, while multi_defining_message counts from 1 so that 0 can mean none. F10
// is index 1 here and 2 there.
std::optional<int> macro_of_key(int key) {
    constexpr std::array MACRO_KEYS{KEY_F9, KEY_F10, KEY_F11, KEY_F12};
    for (int i = 0; i < std::ssize(MACRO_KEYS); i++) {
        if (key == MACRO_KEYS[i])
            return i;
    }
    return std::nullopt;
}

void echo_line() {
    hud_post_message("%s '%s'", game_text(TXT_SENDING), Chat_line.c_str());
}

// Needs multi_defining_message to be 1 to 4, since it indexes with one less. The pilot's file is
// written at once, so the macro is kept even if the game ends abruptly.
void finish_macro() {
    multi_chat_macros[multi_defining_message - 1] = Chat_line;
    player_file_write();
    Chat_line.clear();
    multi_defining_message = 0;
}

// Sends the line up to its last blank. The typing goes on with the rest, to the same addressee.
void wrap_line() {
    // A copy, because Chat_line is overwritten below while the views still point into this text.
    const chat_text full = Chat_line;
    const size_t blank = full.view().rfind(' ');
    // Without a blank, rfind gives npos and substr takes the whole line. It is then sent in one
    // piece and typing ends.
    const std::string_view sent = full.view().substr(0, blank);
    Chat_line = sent;
    multi_finish_chat_line();
    if (blank == std::string_view::npos)
        return;

    // Given "bob:wait by the red door", "bob:wait by the red" has been sent and Chat_line becomes
    // "bob:door". Typing has to be switched on again because multi_finish_chat_line switched it
    // off.
    const size_t colon = sent.find(':');
    Chat_line = colon == std::string_view::npos ? std::string_view() : sent.substr(0, colon + 1);
    Chat_line.append(full.view().substr(blank + 1));
    Chat_typing = true;
}

void type_character(char c) {
    // True for the character that would bring the line to CHAT_LINE_LENGTH. A chat line takes it
    // and wraps; a macro cannot wrap, so it drops the character and stays at 33.
    const bool fills_line = Chat_line.size() + 1 >= CHAT_LINE_LENGTH;
    if (fills_line && !Chat_typing)
        return;
    Chat_line.append(c);
    if (fills_line)
        wrap_line();
}

bool names_team(std::string_view addressee, int team) {
    return text_starts_with_nocase(Netgame.team_titles[team], addressee);
}

// Teams are also addressed as 1 and 2.
bool numbers_team(std::string_view addressee, int team) {
    return text_to_int(addressee) == team + 1;
}

feedback_text list_addressees(std::string_view addressee) {
    feedback_text list;
    int count = 0;
    const auto add = [&](std::string_view name) {
        if (count > 0)
            list.append(", ");
        // Breaks the line before the 4th name, the 8th and so on. The first line thus holds three
        // names, leaving room for the words that multi_chat_feedback puts in front.
        if (++count % ADDRESSEES_PER_LINE == 0)
            list.append('\n');
        list.append(name);
    };

    for (const auto means_team : {numbers_team, names_team}) {
        for (int team = 0; team < 2 && game_is(GM_TEAM); team++) {
            if (means_team(addressee, team))
                add(hud_format("%s '%s'", game_text(TXT_TEAM), Netgame.team_titles[team].c_str()));
        }
    }
    for (int i = 0; i < N_players; i++) {
        if (i != Player_num && Players[i].connect_state != CONNECT_ABSENT &&
            text_starts_with_nocase(Players[i].name, addressee))
            add(Players[i].name);
    }
    list.append(count == 0 ? game_text(TXT_NOBODY) : ".");
    return list;
}

}  // namespace

void multi_begin_chat_input() {
    if (!game_is(GM_MULTI))
        return;
    Chat_typing = true;
    Chat_line.clear();
}

void multi_begin_macro_definition(int key) {
    if (!game_is(GM_MULTI))
        return;
    // Shift is masked out, so the shifted macro keys match here, whereas multi_send_chat_macro
    // compares the key as it comes. Any other key leaves multi_defining_message alone.
    if (const auto macro = macro_of_key(key & ~KEY_SHIFTED))
        multi_defining_message = *macro + 1;
    if (multi_defining_message != 0)
        Chat_line.clear();
}

void multi_send_chat_macro(int key) {
    const auto macro = macro_of_key(key);
    if (!macro || !game_is(GM_MULTI))
        return;
    if (multi_chat_macros[*macro].empty()) {
        hud_post_message("%s", game_text(TXT_NO_MACRO));
        return;
    }
    Chat_line = multi_chat_macros[*macro];
    // Just marks the line; multi_send_pending_chat sends it later. The echo and the feedback are
    // given here because that function gives neither.
    Chat_pending = true;
    echo_line();
    multi_chat_feedback();
}

void multi_chat_input_key(int key) {
    switch (key) {
    case KEY_ESC:
    case KEY_F8:
        Chat_typing = false;
        multi_defining_message = 0;
        return game_flush_inputs();
    case KEY_BACKSPACE:
    case KEY_PAD_4:
    case KEY_LEFT:
        // On an empty line, size() - 1 becomes the largest size_t, and substr then returns the
        // empty text.
        Chat_line = Chat_line.view().substr(0, Chat_line.size() - 1);
        return;
    case KEY_ENTER:
        if (Chat_typing)
            multi_finish_chat_line();
        else if (multi_defining_message != 0)
            finish_macro();
        return game_flush_inputs();
    default:
        if (const int c = key_code_to_char(key); key > 0 && c != KEY_NO_CHAR)
            type_character(static_cast<char>(c));
    }
}

void multi_finish_chat_line() {
    Chat_pending = true;
    Chat_typing = false;
    bool is_command = false;
    // Chat_pending is set before this call so that a command can clear it. In a game without
    // commands the branch is discarded, and multi_run_chat_command needs no definition there. A
    // command that leaves Chat_pending set has its line sent, but not echoed.
    if constexpr (CHAT_HAS_COMMANDS)
        is_command = multi_run_chat_command();
    if (!is_command)
        echo_line();
    if (Chat_pending) {
        multi_send_pending_chat();
        multi_chat_feedback();
    }
}

void multi_send_pending_chat() {
    if (!Chat_pending)
        return;
    Chat_pending = false;
    Message(MULTI_CHAT).sender().text(Chat_line, CHAT_LINE_LENGTH).send();
}

void multi_chat_feedback() {
    const std::string_view addressee = chat_line_split(Chat_line).addressee;
    if (addressee.empty())
        return;
    feedback_text feedback_result;
    feedback_result.format("%s %s", game_text(TXT_MESSAGE_SENT_TO),
                           list_addressees(addressee).c_str());
    digi_play_sound_2d(SOUND_NET_MESSAGE, F1_0);
    hud_post_message("%s", feedback_result.c_str());
}

addressed_line chat_line_split(std::string_view line) {
    const size_t colon = line.rfind(':');
    // The upper bound also catches a line without a colon, since npos is the largest size_t.
    // "bob:hello" has its colon at 3 and is split; "see you later: ok" has it at 13 and stays
    // whole, for everybody. Both parts are views into the caller's line, which must outlive them.
    if (colon < 1 || colon > LONGEST_ADDRESSEE)
        return {{}, line};
    return {line.substr(0, colon), line.substr(colon + 1)};
}

bool chat_is_for_local_player(const addressed_line& line) {
    if (text_starts_with_nocase(local_player().name, line.addressee))
        return true;
    const int team = multi_player_team(Player_num);
    return game_is(GM_TEAM) &&
           (numbers_team(line.addressee, team) || names_team(line.addressee, team));
}
