/*
 * Builds the list of playable missions and loads one of them: the built-in campaign at index 0, or
 * an add-on made of a .MSN text file and usually a .HOG archive. Listing reads just the header of
 * each .MSN; loading reads its keys and fills the shared level tables and the briefing and ending
 * names. The readers share one open file and its position, so a num_levels or num_secrets key
 * makes its reader consume the lines that follow before the key loop goes on. Building the list
 * ends by loading the built-in campaign.
 */
#include "flow/mission.h"

#include <algorithm>
#include <string>

#include "cfile/cfile.h"
#include "misc/text.h"
#include "platform/os/files.h"

namespace {

constexpr size_t MAX_MISSIONS = 100;
constexpr size_t LONGEST_FILE_STEM = 8;
constexpr size_t LONGEST_FILE_NAME = 12;
constexpr size_t LONGEST_MISSION_NAME = 21;
constexpr size_t LONGEST_LINE = 255;
constexpr int MOST_SECRET_LEVELS = 5;

constexpr int BUILT_IN_LEVELS = 27;
constexpr std::array BUILT_IN_SECRET_PARENTS = {10, 21, 24};

std::optional<mission_entry> read_header(std::string_view file_name) {
    const std::string_view stem = file_name.substr(0, file_name.find('.'));
    const CFileHandle file = cfile_open(file_name);
    if (stem.empty() || stem.size() > LONGEST_FILE_STEM || !file)
        return std::nullopt;
    const std::optional<std::string> name = mission_read_key("name", *file);
    if (!name)
        return std::nullopt;
    // The long name stops at a ';' or at 21 characters, whichever comes first. Without a ';' find
    // gives npos, and the minimum is then 21.
    return mission_entry{.filename = stem,
                         .long_name = std::string_view(*name).substr(
                             0, std::min(name->find(';'), LONGEST_MISSION_NAME)),
                         .anarchy_only = mission_read_anarchy_flag(*file),
                         .in_missions_folder = false};
}

// Takes the blank lines behind it too. False when it is the file's last.
bool mission_read_line(CFILE& file, std::string& line) {
    const auto ends_line = [](int c) { return c == '\r' || c == '\n'; };
    line.clear();
    int c = cfile_getc(file);
    for (; c != -1 && !ends_line(c); c = cfile_getc(file)) {
        // Characters past the 255th are read and dropped, so an overlong line still counts as one
        // line.
        if (line.size() < LONGEST_LINE)
            line += static_cast<char>(c);
    }
    while (ends_line(c))
        c = cfile_getc(file);
    // The loop above has already taken the first character of the next line, so the position goes
    // back by one. At the end of the file there is nothing to give back, but `line` still holds
    // the last line's text.
    return c != -1 && cfile_seek(file, -1, SEEK_CUR);
}

void use_archive(std::string_view name) {
    if (mission_path_is_safe(name))
        cfile_set_alternate_hog(name);
}

bool names_archive(std::string_view name) {
    constexpr size_t SHORTEST_STEM = 3;
    const size_t dot = name.rfind('.');
    // "abc.hog" has its dot at 3 and names an archive; "ab.hog" has it at 2 and is taken for a
    // level.
    return dot != name.npos && dot >= SHORTEST_STEM && name.substr(dot + 1).starts_with("hog");
}

// A line that names an archive uses up one of `count` as well, though it adds no level.
void read_levels(CFILE& file, int count) {
    std::string line;
    for (int i = 0; i < count; i++) {
        mission_read_line(file, line);
        if (i == MAX_LEVELS_PER_MISSION)
            return;
        const std::string_view name =
            mission_value_after_equals(line).value_or(mission_first_word(line));
        if (names_archive(name))
            use_archive(name);
        else if (!mission_add_level(name))
            return;
    }
}

void read_secret_levels(CFILE& file, int count) {
    std::string line;
    for (int i = 0; i < count; i++) {
        mission_read_line(file, line);
        if (!mission_add_secret_level(line, MOST_SECRET_LEVELS))
            return;
    }
}

// A name that is too long or refused leaves the old one, which is empty here because load_add_on
// clears both before reading the keys.
void take_text_name(FixedText<12>& name, std::string_view value) {
    const std::string_view word = mission_first_word(value);
    if (word.size() <= LONGEST_FILE_NAME && mission_path_is_safe(word))
        name = word;
}

// Mission files rely on their last line being no key.
void read_keys(CFILE& file) {
    for (std::string line; mission_read_line(file, line);) {
        const std::optional<std::string_view> value = mission_value_after_equals(line);
        const auto is_key = [&](const char* key) {
            return value && text_starts_with_nocase(line, key);
        };
        if (is_key("hog"))
            use_archive(*value);
        else if (is_key("briefing"))
            take_text_name(Briefing_file_name, *value);
        else if (is_key("ending"))
            take_text_name(Ending_file_name, *value);
        else if (is_key("num_levels"))
            read_levels(file, text_to_int(*value));
        else if (is_key("num_secrets"))
            read_secret_levels(file, text_to_int(*value));
    }
}

void load_built_in() {
    cfile_set_alternate_hog(std::nullopt);
    mission_clear_levels();
    for (int level = 1; level <= BUILT_IN_LEVELS; level++)
        mission_add_level(text_format("LEVEL%02d.RDL", level));
    for (const int parent : BUILT_IN_SECRET_PARENTS) {
        Secret_level_table[N_secret_levels] = parent;
        Secret_level_names[N_secret_levels].format("LEVELS%1d.RDL", N_secret_levels + 1);
        // Secret levels are numbered downwards from -1, so three parents end with
        // Last_secret_level at -3. The increment must come last, since the lines above use the old
        // count as the table index.
        Last_secret_level = -++N_secret_levels;
    }
    Briefing_file_name = "briefing.tex";
    Ending_file_name = "endreg.tex";
}

// The old levels are cleared before the new ones are checked, so a refusal after that point does
// not bring the earlier mission back.
bool load_add_on(const std::string& stem) {
    const std::string archive = stem + ".HOG";
    // A mission may do without its archive, but one that is there must hold something.
    const bool has_members = cfile_set_alternate_hog(archive);
    const CFileHandle file = cfile_open(stem + ".MSN");
    if (!file || (!has_members && os_file_exists(archive)))
        return false;
    mission_clear_levels();
    Briefing_file_name.clear();
    Ending_file_name.clear();
    read_keys(*file);
    return mission_archive_is_sound() && Last_level > 0 && mission_levels_are_there();
}

bool mission_compare_names(const mission_entry& a, const mission_entry& b) {
    return a.long_name.view() < b.long_name.view();
}

}  // namespace

int mission_list_build(bool with_anarchy_only) {
    Mission_list = {{"", "Vorlune: Taskerin", false, false}};
    for (const std::string& name : os_list_files("*.MSN")) {
        const std::optional<mission_entry> entry = read_header(name);
        if (entry && (with_anarchy_only || !entry->anarchy_only) &&
            Mission_list.size() < MAX_MISSIONS)
            Mission_list.push_back(*entry);
    }
    // The sort starts behind the first entry because mission_load takes index 0 for the built-in
    // campaign.
    std::stable_sort(Mission_list.begin() + 1, Mission_list.end(), mission_compare_names);
    mission_load(0);
    return static_cast<int>(Mission_list.size());
}

// `index` must be a valid place in Mission_list; it is not checked. The number stays -1 when
// loading fails.
bool mission_load(int index) {
    const mission_entry& entry = Mission_list[index];
    mission_forget_refusal();
    Current_mission_num = -1;
    if (index == 0)
        load_built_in();
    else if (!load_add_on(std::string(entry.filename)))
        return false;

    Current_mission_num = index;
    Current_mission_filename = entry.filename;
    Current_mission_longname = entry.long_name;
    return true;
}
