// Missions: the built-in campaign and the add-ons.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "misc/fixed_text.h"

struct CFILE;

struct mission_entry {
    FixedText<8> filename;
    FixedText<25> long_name;
    bool anarchy_only;
    bool in_missions_folder;
};

constexpr int MAX_LEVELS_PER_MISSION = 30;
constexpr int MAX_SECRET_LEVELS_PER_MISSION = 6;

// Entry 0 is the built-in mission.
inline std::vector<mission_entry> Mission_list;

inline int Current_mission_num;
inline FixedText<8> Current_mission_filename;
inline FixedText<25> Current_mission_longname;

inline int Last_level;
inline int Last_secret_level;  // negative
inline int N_secret_levels;
inline std::array<FixedText<12>, MAX_LEVELS_PER_MISSION> Level_names;
inline std::array<FixedText<12>, MAX_SECRET_LEVELS_PER_MISSION> Secret_level_names;
inline std::array<int, MAX_SECRET_LEVELS_PER_MISSION> Secret_level_table;  // entered from these

inline bool mission_has_level(int level) {
    return level != 0 && level >= Last_secret_level && level <= Last_level;
}

// The number of missions. Leaves the built-in one loaded.
int mission_list_build(bool with_anarchy_only);

bool mission_load(int index);
bool mission_load_by_name(std::string_view filename);

// False, with the archive switched off, when the mission's archive is damaged. Its levels would
// fail only when loaded, and end the program under a level's name.
bool mission_archive_is_sound();

// False, with the archive switched off, when a level file of the mission is nowhere to be found. A
// mission is refused for it when it is chosen, and not in the middle of a game.
bool mission_levels_are_there();

// Each game's mission_load begins with this: a refusal of an earlier load is not this one's.
void mission_forget_refusal();
// The text of a box that refuses a mission, with the level file that its last load found nowhere
// on a line of its own. Any other fault lies in the mission file, and the text stays as it is.
std::string mission_refusal_text(std::string_view text);

// The line formats that both games' mission files have.
// A line of over 79 characters comes in pieces, and a last line without a line feed not at all.
std::optional<std::string> mission_read_short_line(CFILE& file);
// Each reads one such line.
std::optional<std::string> mission_read_key(std::string_view key, CFILE& file);
bool mission_read_anarchy_flag(CFILE& file);
// What follows the first '=' and the white space behind it.
std::optional<std::string_view> mission_value_after_equals(std::string_view line);
// Up to the first white space.
std::string_view mission_first_word(std::string_view text);
// False for a name that would lead out of the game's folder.
bool mission_path_is_safe(std::string_view path);
// Each is false when the line ends its list.
bool mission_add_level(std::string_view file_name);
bool mission_add_secret_level(std::string_view line, int most_secret_levels);
void mission_clear_levels();

// The file of an ordinary or a secret level.
std::string_view mission_level_file(int level);
