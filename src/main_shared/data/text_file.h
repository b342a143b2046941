// Text files, which come plain or scrambled.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file of that name, or else its scrambled ".txb" form, without carriage returns.
std::optional<std::string> text_file_read(std::string_view name);

std::optional<std::string> text_file_read_scrambled(std::string_view name);

// Takes the first line off the text, and gives it without its line feed.
std::string_view text_take_line(std::string_view& text);
