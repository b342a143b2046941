// The command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's own path comes first. Options are stored in lower case and begin with '-'.
inline std::vector<std::string> Args;
inline int Num_args = 0;

void args_init(int argc, const char* const* argv);

// The option's index in `Args`, ignoring case; 0 when it is absent.
int args_find(std::string_view option);

// The argument that follows the option; nothing when the option is absent or comes last.
std::optional<std::string> args_value(std::string_view option);
