// Lines typed to the other players, and the four macros.
#pragma once

#include <array>

#include "misc/fixed_text.h"

using chat_text = FixedText<34>;

inline chat_text Chat_line;
inline bool Chat_typing;
inline bool Chat_pending;           // the next frame sends the line
inline int multi_defining_message;  // macro 1..4, or 0
inline std::array<chat_text, 4> multi_chat_macros;

void multi_begin_chat_input();
void multi_begin_macro_definition(int key);
void multi_send_chat_macro(int key);
void multi_chat_input_key(int key);
