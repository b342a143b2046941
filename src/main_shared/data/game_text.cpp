/*
 * Fills Game_text from a text file, one entry to a line, and looks entries up by number. text_load
 * splits the file at line feeds, descrambles the line if need be, and only then turns escapes into
 * characters. Until it has run, the table is empty and game_text gives an empty string.
 */
#include "data/game_text.h"

#include <optional>
#include <string_view>

#include "cfile/cfile.h"
#include "misc/args.h"
#include "misc/error.h"
#include "misc/scramble.h"

namespace {

constexpr char PLAIN_FILE[] = "vorlune.tex";
constexpr char SCRAMBLED_FILE[] = "vorlune.txb";

struct TextFile {
    std::string name;
    std::string contents;
    bool scrambled;
};

TextFile read_text_file() {
    const std::optional<std::string> given = args_value("-text");
    const std::string name = given.value_or(PLAIN_FILE);
    if (const auto bytes = cfile_read_all(name)) {
        std::string contents(bytes->begin(), bytes->end());
        std::erase(contents, '\r');
        return {name, contents, false};
    }
    // A file named by "-text" that cannot be read also falls through to here, and is fatal only if
    // this one is missing too.
    if (const auto bytes = cfile_read_all(SCRAMBLED_FILE))
        return {SCRAMBLED_FILE, std::string(bytes->begin(), bytes->end()), true};
    fatal_error("Cannot open file %s or VORLUNE.TXB", given ? given->c_str() : "VORLUNE.TEX");
}

char escaped_character(char letter, int line_number, const std::string& file_name) {
    switch (letter) {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case '\\':
        return '\\';
    default:
        fatal_error("Unsupported key sequence <\\%c> on line %d of file <%s>", letter, line_number,
                    file_name.c_str());
    }
}

std::string replace_escapes(std::string_view line, int line_number, const std::string& file_name) {
    std::string text;
    for (size_t i = 0; i < line.size(); i++) {
        if (line[i] != '\\') {
            text += line[i];
            continue;
        }
        // A backslash that ends the line has no letter after it; the blank put in its place is
        // fatal in escaped_character.
        const char letter = ++i < line.size() ? line[i] : ' ';
        text += escaped_character(letter, line_number, file_name);
    }
    return text;
}

}  // namespace

void text_load(int count) {
    const TextFile file = read_text_file();
    Game_text.assign(count, {});

    size_t start = 0;
    for (int i = 0; i < count; i++) {
        // The last line needs its line feed too: "a\nb" with a count of 2 stops with "found 1".
        const size_t end = file.contents.find('\n', start);
        if (end == std::string::npos)
            fatal_error("Not enough strings in text file - expecting %d, found %d", count, i);
        std::string line = file.contents.substr(start, end - start);
        if (file.scrambled)
            text_descramble_line(line);
        Game_text[i] = replace_escapes(line, i + 1, file.name);
        start = end + 1;
    }
}

const char* game_text(int number) {
    return number >= 0 && number < std::ssize(Game_text) ? Game_text[number].c_str() : "";
}
