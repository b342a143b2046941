/*
 * Stores the command line as normalised strings and searches them in order, so the first match
 * wins. Until args_init has run, every option counts as absent.
 */
#include "misc/args.h"

#include <algorithm>

#include "misc/text.h"

namespace {

constexpr int MAX_ARGS = 100;

// A slash is taken for an option mark only if it is the argument's last one too. Other arguments
// keep their case, which matters for file names.
std::string normalized(std::string argument) {
    // "/nosound" is an option, but "/home/demos" is a path.
    if (argument.rfind('/') == 0)
        argument[0] = '-';
    return argument.starts_with('-') ? text_lower(argument) : argument;
}

}  // namespace

void args_init(int argc, const char* const* argv) {
    Num_args = std::min(argc, MAX_ARGS);
    Args.clear();
    for (int i = 0; i < Num_args; ++i)
        Args.push_back(normalized(argv[i]));
}

int args_find(std::string_view option) {
    for (int i = 0; i < Num_args; ++i) {
        if (text_equal_nocase(Args[i], option))
            return i;
    }
    return 0;
}

std::optional<std::string> args_value(std::string_view option) {
    const int index = args_find(option);
    // Index 0 is the program's path, so it can stand for "absent".
    if (index == 0 || index + 1 >= Num_args)
        return std::nullopt;
    return Args[index + 1];
}
