/*
 * Keeps one exit message, formats errors and warnings into fixed buffers, and ends the program on
 * a fatal error. error_init registers the routine that prints the message at exit; fatal_error
 * replaces whatever message was set before. Warnings leave that message alone and go to a
 * replaceable handler.
 */
#include "misc/error.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "misc/fixed_text.h"

namespace {

constexpr int MAX_MESSAGE_LENGTH = 256;

// A fixed buffer: it outlives every exit routine, and an error may be that memory has run out.
using Message = FixedText<MAX_MESSAGE_LENGTH>;

Message Exit_message;
WarningHandler Warning_handler = print_warning_line;
bool error_init_done = false;

// Appends as much as fits. Returns the uncut length of the addition, or -1 for a bad format.
int append_formatted(Message& message, const char* format, va_list arguments) {
    // Starts at the old terminator, so new text continues the existing text.
    const auto room = message.buffer().subspan(message.size());
    return std::vsnprintf(room.data(), room.size(), format, arguments);
}

int format_exit_message(const char* format, va_list arguments) {
    Exit_message.clear();
    return append_formatted(Exit_message, format, arguments);
}

// Exactly 256 fits, because the buffer has one more place for the terminator. The -1 of a bad
// format fails as well.
bool length_fits(int length) {
    return length >= 0 && length <= MAX_MESSAGE_LENGTH;
}

}  // namespace

void error_init(const char* format, ...) {
    // Exit routines run in reverse order of registration, so this has to be called before others
    // are registered for the message to come last.
    std::atexit(print_exit_message);
    if (format != nullptr) {
        va_list arguments;
        va_start(arguments, format);
        const int length = format_exit_message(format, arguments);
        va_end(arguments);
        if (!length_fits(length)) {
            fatal_error("Message too long in error_init (len=%d, max=%d)", length,
                        MAX_MESSAGE_LENGTH);
        }
    }
    error_init_done = true;
}

void set_exit_message(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = format_exit_message(format, arguments);
    va_end(arguments);
    if (!length_fits(length)) {
        fatal_error("Message too long in set_exit_message (len=%d, max=%d)", length,
                    MAX_MESSAGE_LENGTH);
    }
}

void print_exit_message() {
    if (!Exit_message.empty())
        std::printf("%s\n", Exit_message.c_str());
}

// The text is cut without a complaint, since reporting its length would mean calling this function
// again. The prefix takes 8 of the 256 characters and leaves 248.
void fatal_error(const char* format, ...) {
    Exit_message = "\nError: ";
    va_list arguments;
    va_start(arguments, format);
    append_formatted(Exit_message, format, arguments);
    va_end(arguments);

    // Once error_init is done, std::exit prints the message through the registered routine;
    // printing it here too would show it twice.
    if (!error_init_done)
        print_exit_message();
    plat_error_box(Exit_message.c_str());
    std::exit(1);
}

void fatal_file_damaged(std::string_view name, std::string_view what) {
    // A string_view need not be terminated, so the precision limits how far printf reads.
    fatal_error("File <%.*s> is damaged: %.*s.", static_cast<int>(name.size()), name.data(),
                static_cast<int>(what.size()), what.data());
}

void warning(const char* format, ...) {
    if (Warning_handler == nullptr)
        return;
    // Lives on the stack: a handler that wants to keep the text has to copy it.
    Message text = "Warning: ";
    va_list arguments;
    va_start(arguments, format);
    append_formatted(text, format, arguments);
    va_end(arguments);
    Warning_handler(text.c_str());
}

void set_warning_handler(WarningHandler handler) {
    Warning_handler = handler;
}

void reset_warning_handler() {
    Warning_handler = print_warning_line;
}

void print_warning_line(const char* text) {
    std::printf("%s\n", text);
}
