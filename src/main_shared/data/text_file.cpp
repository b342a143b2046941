/*
 * Loads whole text files into strings, descrambling them where needed, and splits text into lines.
 */
#include "data/text_file.h"

#include <algorithm>

#include "cfile/cfile.h"
#include "misc/scramble.h"
#include "misc/text.h"

namespace {

std::optional<std::string> read_as_it_is(std::string_view name) {
    const auto bytes = cfile_read_all(name);
    if (!bytes)
        return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    std::erase(text, '\r');
    return text;
}

}  // namespace

std::optional<std::string> text_file_read(std::string_view name) {
    if (auto plain = read_as_it_is(name))
        return plain;
    return text_file_read_scrambled(file_with_extension(name, ".txb"));
}

std::optional<std::string> text_file_read_scrambled(std::string_view name) {
    std::optional<std::string> text = read_as_it_is(name);
    if (!text)
        return text;
    for (char& c : *text) {
        // Line feeds are stored unscrambled, so they are left alone to keep the lines apart.
        if (c != '\n')
            c = text_descramble_char(c);
    }
    return text;
}

std::string_view text_take_line(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack a line feed: for "ab", min(3, 2) removes just the two characters
    // there are.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}
