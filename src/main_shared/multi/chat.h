// Lines typed to the other players, and the four macros.
#pragma once

#include <array>
#include <string_view>

#include "misc/fixed_text.h"

constexpr size_t CHAT_LINE_LENGTH = 34;
using chat_text = FixedText<CHAT_LINE_LENGTH>;

inline chat_text Chat_line;
inline bool Chat_typing;
inline bool Chat_pending;           // the next frame sends the line
inline int multi_defining_message;  // macro 1..4, or 0
inline std::array<chat_text, 4> multi_chat_macros;

void multi_begin_chat_input();
void multi_begin_macro_definition(int key);
void multi_send_chat_macro(int key);
void multi_chat_input_key(int key);
void multi_finish_chat_line();
void multi_send_pending_chat();

// Tells the player whom an addressed line has gone to.
void multi_chat_feedback();

// "bob:hello" is for the players and teams whose names begin with "bob".
struct addressed_line {
    std::string_view addressee;  // empty when it is for everybody
    std::string_view text;
};

addressed_line chat_line_split(std::string_view line);
bool chat_is_for_local_player(const addressed_line& line);

// Defined by a game that has commands. False when Chat_line is none. A command may rewrite the
// line, or keep it from being sent by clearing Chat_pending.
bool multi_run_chat_command();
