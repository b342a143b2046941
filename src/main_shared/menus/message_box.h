// A question or a notice, with its answers to choose from.
#pragma once

#include <cstddef>
#include <initializer_list>

constexpr size_t MESSAGEBOX_TEXT_SIZE = 300;  // a longer text is cut off

// The answer's index, or -1 for Esc. The title may be null.
[[gnu::format(printf, 3, 4)]] int newmenu_message_box(const char* title,
                                                      std::initializer_list<const char*> answers,
                                                      const char* format, ...);

// A box whose one answer is "Ok".
void menu_notice(const char* title, const char* text);

// The same, with the system's words for the error below the text.
void menu_notice_with_reason(const char* title, const char* text, int error);
