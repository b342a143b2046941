/*
 * Turns a refusal raised anywhere below a level reader into an ordinary return value, with the
 * formatted reason left in one shared string that can be asked for afterwards.
 */
#include <cstdarg>
#include <string>

#include "data/level_file.h"
#include "data/level_parts.h"
#include "misc/text.h"

namespace {

// Thrown from however deep in a reader. Only level_read_or_refuse catches it.
struct LevelRefusal {};

std::string Load_failure;

}  // namespace

void level_refuse(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Load_failure = text_vformat(format, arguments);
    va_end(arguments);
    while (Load_failure.ends_with('\n'))
        Load_failure.pop_back();
    throw LevelRefusal{};
}

int level_read_or_refuse(const int& refused, const std::function<int()>& read) {
    // A reason left by an earlier load must not be taken for this one's.
    Load_failure.clear();
    try {
        return read();
    } catch (const LevelRefusal&) {
        return refused;
    }
}

std::string_view level_load_failure() {
    return Load_failure;
}
