// A question or a notice, with its answers to choose from.
#pragma once

#include <initializer_list>

// The answer's index, or -1 for Esc. The title may be null.
[[gnu::format(printf, 3, 4)]] int newmenu_message_box(const char* title, std::initializer_list<const char*> answers, const char* format, ...);
