// Fatal errors, warnings and the message printed at exit.
#pragma once

#include <string_view>

// Makes the program print the exit message when it ends, after every other exit routine.
[[gnu::format(printf, 1, 2)]] void error_init(const char* format = nullptr, ...);

// At most 256 characters; more is fatal.
[[gnu::format(printf, 1, 2)]] void set_exit_message(const char* format, ...);
void print_exit_message();

// Shows the message in the platform's error box and exits with status 1.
[[noreturn, gnu::format(printf, 1, 2)]] void fatal_error(const char* format, ...);

// For a file that is there but cannot be used: "File <name> is damaged: what."
[[noreturn]] void fatal_file_damaged(std::string_view name, std::string_view what);

[[gnu::format(printf, 1, 2)]] void warning(const char* format, ...);

using WarningHandler = void (*)(const char* text);

void set_warning_handler(WarningHandler handler);  // null drops all warnings
void reset_warning_handler();
void print_warning_line(const char* text);  // the default handler

// The modal box of `fatal_error`, over the game window when there is one. The platform defines it.
void plat_error_box(std::string_view text);
