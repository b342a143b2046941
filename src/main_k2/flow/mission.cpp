/*
 * Builds the list of missions and loads one of them, which sets the current mission and its levels
 * for the rest of the game. mission_list_build reads only the header of each mission file, keeps
 * the built-in mission at index 0 and sorts the add-ons behind it. mission_load then reads the
 * chosen file in full, with the add-on's archive in use and the old level lists cleared.
 * Current_mission_num is the outcome: the index in Mission_list, or -1 after a failure.
 */
#include "flow/mission.h"

#include <algorithm>
#include <string>

#include "cfile/cfile.h"
#include "data/ham_file.h"
#include "menus/movie.h"
#include "misc/error.h"
#include "misc/text.h"
#include "multi/flags_and_orbs.h"
#include "platform/os/files.h"

namespace {

constexpr char BUILT_IN_MISSION[] = "k2.mn2";
constexpr char EXPANSION_MISSION[] = "K2X";  // is listed right after the built-in one
constexpr size_t MAX_MISSIONS = 300;
// A mission with a longer stem is left out of the list.
constexpr size_t LONGEST_FILE_STEM = 8;
// Leaves room for the "-l" that is added to the stem: "abcdefgh" gives "abcdef-l.mvl", with eight
// characters before the dot.
constexpr size_t MOVIE_LIBRARY_STEM = 6;

std::string mission_path(std::string_view file_name, bool in_missions_folder) {
    return (in_missions_folder ? "missions/" : "") + std::string(file_name);
}

std::optional<std::string> read_long_name(CFILE& file) {
    const auto first_line_as = [&](std::string_view key) {
        // Each key is tried from the start of the file, as the try before has moved the position.
        cfile_seek(file, 0);
        return mission_read_key(key, file);
    };
    std::optional<std::string> name = first_line_as("name");
    if (!name)
        name = first_line_as("xname");
    // Without the hoard data, a mission that has its name under this key gets none and stays off
    // the list.
    if (!name && network_hoard_data_present())
        name = first_line_as("zname");
    if (name) {
        // Cuts off a comment and then the blanks before it: "Maze  ; by hand" becomes "Maze".
        // Without a semicolon find gives npos, and the smaller value, the full size, cuts nothing.
        // A name of blanks alone ends up empty, since npos + 1 is 0.
        name->resize(std::min(name->find(';'), name->size()));
        name->resize(name->find_last_not_of(" \t\v\f") + 1);
    }
    return name;
}

std::optional<mission_entry> mission_read_header(std::string_view file_name,
                                                 bool in_missions_folder) {
    const std::string_view stem = file_name.substr(0, file_name.find('.'));
    if (stem.size() > LONGEST_FILE_STEM)
        return std::nullopt;
    const CFileHandle file = cfile_open(mission_path(file_name, in_missions_folder));
    if (!file)
        return std::nullopt;
    const std::optional<std::string> long_name = read_long_name(*file);
    if (!long_name)
        return std::nullopt;

    return mission_entry{.filename = stem,
                         .long_name = std::string_view(*long_name),
                         .anarchy_only = mission_read_anarchy_flag(*file),
                         .in_missions_folder = in_missions_folder};
}

void list_add_ons(bool with_anarchy_only) {
    for (const std::string& name : os_list_files(mission_path("*.MN2", true))) {
        // The built-in mission is already in the list and counts towards the limit.
        if (Mission_list.size() == MAX_MISSIONS)
            break;
        // A copy of the built-in mission in the folder would otherwise be listed a second time.
        if (text_equal_nocase(name, BUILT_IN_MISSION))
            continue;
        const std::optional<mission_entry> entry = mission_read_header(name, true);
        if (entry && (with_anarchy_only || !entry->anarchy_only))
            Mission_list.push_back(*entry);
    }
}

bool is_listed_before(const mission_entry& a, const mission_entry& b) {
    const bool a_leads = text_equal_nocase(a.filename, EXPANSION_MISSION);
    const bool b_leads = text_equal_nocase(b.filename, EXPANSION_MISSION);
    // If both or neither are the expansion, the names decide, so that the order stays consistent
    // for the sort.
    if (a_leads != b_leads)
        return a_leads;
    return text_compare_nocase(a.long_name, b.long_name) < 0;
}

// Offers `accept` as many of the next lines as the key line counts, until it refuses one.
void read_list(std::string_view key_line, CFILE& file, auto accept) {
    // The count is only an upper limit: with a count of 3 and two lines left in the file, both are
    // offered and the reading ends there.
    const int count = text_to_int(mission_value_after_equals(key_line).value_or(""));
    for (int i = 0; i < count; i++) {
        const std::optional<std::string> line = mission_read_short_line(file);
        if (!line || !accept(*line))
            return;
    }
}

void use_named_archive(std::string_view line) {
    const std::optional<std::string_view> path = mission_value_after_equals(line);
    // A line without a path, or with one that is refused, leaves the archive in use as it was.
    if (path && mission_path_is_safe(*path))
        cfile_set_alternate_hog(*path);
}

// Gives the kind of extra game data that the mission has.
std::optional<extra_ham_kind> read_keys(CFILE& file) {
    std::optional<extra_ham_kind> extra_data;
    // The lines of a list are used up by read_list and do not come by here. After a refused level
    // the rest of its list does, and is passed over unless a line begins like a key. If both xname
    // and zname occur, the later one decides.
    while (const std::optional<std::string> line = mission_read_short_line(file)) {
        const auto is_key = [&](const char* key) { return text_starts_with_nocase(*line, key); };
        if (is_key("xname")) {
            extra_data = EXTRA_HAM_PLAIN;
        } else if (is_key("zname")) {
            extra_data = EXTRA_HAM_WITH_HEADER;
        } else if (is_key("hog")) {
            use_named_archive(*line);
        } else if (is_key("num_levels")) {
            read_list(*line, file, [](std::string_view level) {
                return mission_add_level(mission_first_word(level));
            });
        } else if (is_key("num_secrets")) {
            read_list(*line, file, [](std::string_view level) {
                return mission_add_secret_level(level, MAX_SECRET_LEVELS_PER_MISSION);
            });
        }
    }
    return extra_data;
}

bool load_entry(const mission_entry& entry) {
    const std::string stem(entry.filename);
    const std::string path = mission_path(stem, entry.in_missions_folder);
    // The built-in mission is read with no add-on archive in use. An add-on needs both files, its
    // .MN2 and the .HOG of the same name.
    if (!entry.in_missions_folder)
        cfile_set_alternate_hog(std::nullopt);
    const CFileHandle file = cfile_open(path + ".MN2");
    if (!file || (entry.in_missions_folder && !cfile_set_alternate_hog(path + ".HOG")))
        return false;

    // From here on the lists of the mission before are gone, even if this one is refused below.
    mission_clear_levels();
    const std::optional<extra_ham_kind> extra_data = read_keys(*file);
    // Last_level is still 0 if no level was accepted. That the level files exist is checked for
    // add-ons only.
    if (!mission_archive_is_sound() || Last_level == 0 ||
        (entry.in_missions_folder && !mission_levels_are_there()))
        return false;

    // Names and extra data are taken over only after all checks, so a refused mission does not
    // change them.
    Current_mission_filename = entry.filename;
    Current_mission_longname = entry.long_name;
    if (extra_data) {
        mission_read_extra_ham(text_format("%s.ham", stem.c_str()), *extra_data);
        mission_movie_library_open(stem.substr(0, MOVIE_LIBRARY_STEM) + "-l.mvl");
    }
    return true;
}

}  // namespace

int mission_list_build(bool with_anarchy_only) {
    cfile_set_alternate_hog(std::nullopt);  // an add-on's archive must not answer for the built-in
    const std::optional<mission_entry> built_in = mission_read_header(BUILT_IN_MISSION, false);
    if (!built_in)
        fatal_error("Could not find required mission file <%s>", BUILT_IN_MISSION);

    Mission_list = {*built_in};
    list_add_ons(with_anarchy_only);
    // The sort begins behind the built-in mission, which has to stay at index 0: other code knows
    // it by Current_mission_num == 0. Add-ons with equal names keep the order in which they were
    // found.
    std::stable_sort(Mission_list.begin() + 1, Mission_list.end(), is_listed_before);
    mission_load(0);
    return static_cast<int>(Mission_list.size());
}

bool mission_load(int index) {
    mission_forget_refusal();
    // The index has to be one of Mission_list. After a failure the number is -1, so it does not
    // pass for the built-in mission, 0.
    Current_mission_num = load_entry(Mission_list[index]) ? index : -1;
    return Current_mission_num != -1;
}
