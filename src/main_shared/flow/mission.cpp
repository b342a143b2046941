/*
 * Reads the line formats of mission files, keeps the mission's level tables and finds a level's
 * file by its number. Ordinary levels must be added before secret ones, whose parents are checked
 * against Last_level. A missing level file is remembered in Missing_level_file until
 * mission_forget_refusal, so that the refusal box can name it.
 */
#include "flow/mission.h"

#include <algorithm>
#include <string>

#include "cfile/cfile.h"
#include "flow/flow_rules.h"
#include "misc/text.h"

namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
// Matches the FixedText<12> entries of the level tables, so that no accepted name is cut short.
constexpr size_t LONGEST_LEVEL_NAME = 12;

std::string Missing_level_file;

bool is_level_name(std::string_view name) {
    return !name.empty() && name.size() <= LONGEST_LEVEL_NAME && mission_path_is_safe(name);
}

}  // namespace

// "type = anarchy" gives "anarchy". A line without '=', or with nothing but white space behind it,
// gives no value.
std::optional<std::string_view> mission_value_after_equals(std::string_view line) {
    const size_t equals = line.find('=');
    if (equals == line.npos)
        return std::nullopt;
    const size_t start = line.find_first_not_of(WHITE_SPACE, equals + 1);
    if (start == line.npos)
        return std::nullopt;
    return line.substr(start);
}

std::optional<std::string> mission_read_short_line(CFILE& file) {
    constexpr int LINE_BUFFER = 80;
    std::string line;
    if (!cfile_gets(line, LINE_BUFFER, file))
        return std::nullopt;
    if (line.ends_with('\n'))
        line.pop_back();
    return line;
}

// The line is used up even when its key is another one. The key is compared as a prefix, so "type"
// also accepts "types".
std::optional<std::string> mission_read_key(std::string_view key, CFILE& file) {
    const std::optional<std::string> line = mission_read_short_line(file);
    if (!line || !text_starts_with_nocase(*line, key))
        return std::nullopt;
    // Copied into a string, because the view points into the local line.
    return std::optional<std::string>(mission_value_after_equals(*line));
}

bool mission_read_anarchy_flag(CFILE& file) {
    const std::optional<std::string> type = mission_read_key("type", file);
    return type && text_starts_with_nocase(*type, "anarchy");
}

std::string_view mission_first_word(std::string_view text) {
    return text.substr(0, text.find_first_of(WHITE_SPACE));
}

bool mission_path_is_safe(std::string_view path) {
    if (!MISSION_PATHS_HAVE_FOLDERS && path.find_first_of("/\\") != path.npos)
        return false;
    // Two dots are refused anywhere, so even "a..b" does not pass.
    return !path.starts_with('/') && !path.starts_with('\\') && path.find(':') == path.npos &&
           path.find("..") == path.npos;
}

void mission_clear_levels() {
    // The names stay in their tables, but mission_has_level no longer lets a number reach them.
    Last_level = Last_secret_level = N_secret_levels = 0;
}

bool mission_add_level(std::string_view file_name) {
    if (!is_level_name(file_name) || Last_level == MAX_LEVELS_PER_MISSION)
        return false;
    Level_names[Last_level++] = file_name;
    return true;
}

// "cave.lvl,4" as the first secret level becomes level -1, entered from level 4, and needs at
// least 4 ordinary levels. most_secret_levels must not exceed the size of the tables.
bool mission_add_secret_level(std::string_view line, int most_secret_levels) {
    const size_t comma = line.find(',');
    if (comma == line.npos)
        return false;
    const std::string_view name = mission_first_word(line.substr(0, comma));
    const int parent = text_to_int(line.substr(comma + 1));
    if (!is_level_name(name) || N_secret_levels == most_secret_levels || parent < 1 ||
        parent > Last_level)
        return false;

    Secret_level_names[N_secret_levels] = name;
    Secret_level_table[N_secret_levels] = parent;
    Last_secret_level = -++N_secret_levels;
    return true;
}

bool mission_archive_is_sound() {
    if (!cfile_alternate_hog_is_damaged())
        return true;
    cfile_set_alternate_hog(std::nullopt);
    return false;
}

bool mission_levels_are_there() {
    // Runs from the lowest secret level up through the ordinary ones, say from -2 to 20; 0 lies
    // between them and is no level.
    for (int level = Last_secret_level; level <= Last_level; ++level) {
        if (level != 0 && !cfile_exists(mission_level_file(level))) {
            Missing_level_file = mission_level_file(level);
            cfile_set_alternate_hog(std::nullopt);
            return false;
        }
    }
    return true;
}

void mission_forget_refusal() {
    Missing_level_file.clear();
}

std::string mission_refusal_text(std::string_view text) {
    std::string refusal(text);
    if (Missing_level_file.empty())
        return refusal;
    if (!refusal.ends_with('\n'))
        refusal += '\n';
    return refusal + text_format("Couldn't find level file <%s>", Missing_level_file.c_str());
}

// Level 1 is entry 0 of Level_names, and level -2 is entry 1 of Secret_level_names. A number
// outside the mission gives an empty name.
std::string_view mission_level_file(int level) {
    if (!mission_has_level(level))
        return {};
    return level < 0 ? Secret_level_names[-level - 1] : Level_names[level - 1];
}

bool mission_load_by_name(std::string_view filename) {
    const std::string wanted(filename);  // the view may be of a name that the new list replaces
    mission_list_build(true);
    const auto found = std::ranges::find_if(Mission_list, [&](const mission_entry& entry) {
        return text_equal_nocase(entry.filename, wanted);
    });
    // The position in Mission_list is the index that mission_load takes. When the name is not
    // found, nothing more is loaded.
    return found != Mission_list.end() &&
           mission_load(static_cast<int>(found - Mission_list.begin()));
}
