// The pieces that both games' level files are made of. A reader that meets a number outside its
// table fails the stream.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "misc/bytes.h"
#include "misc/fixed_text.h"
#include "world/object.h"

// Where a table of the game data lies in the file.
struct level_section {
    int offset = -1;  // negative when the section is absent
    int count = 0;
    int record_size = 0;
};

struct game_fileinfo {
    int version = 0;
    level_section objects, walls, doors, triggers, links, control, matcen;
};

inline std::string Level_file_name;

// Ends the reading of a file that cannot be a level, with the reason that the loading then gives.
[[noreturn, gnu::format(printf, 1, 2)]] void level_refuse(const char* format, ...);

// What `read` returns, or `refused` (as it stands then) when the file was refused.
int level_read_or_refuse(const int& refused, const std::function<int()>& read);
inline std::array<FixedText<12>, MAX_POLYGON_MODELS> Save_pof_names;

// Through its line feed, without line ends.
std::string level_read_line(ByteReader& in);

// The mine, in file order. Between a segment's shape and its sides a game may keep data of its own.
void level_read_vertices(ByteReader& in);
int level_read_segment_shape(ByteReader& in, segment& seg);  // gives the child mask
void level_read_segment_sides(ByteReader& in, segment& seg);

// Computes the sides and registers the stations. False when there are too many of those.
bool level_install_mine();

// The game data, in file order. The directory is false for a wrong signature or too old a version.
bool level_read_directory(ByteReader& in, game_fileinfo& info);
level_section level_read_section_entry(ByteReader& in);
void level_read_names(ByteReader& in);

// Goes to a section and gives the number of its records.
int level_enter_section(ByteReader& in, const level_section& section);

// Gives the number of objects, which are not linked into their segments yet.
int level_read_objects(ByteReader& in, const game_fileinfo& info);
void level_read_walls(ByteReader& in, const level_section& section);
void level_read_doors(ByteReader& in, const level_section& section);
int level_enter_triggers(ByteReader& in, const level_section& section);
void level_read_reactor_triggers(ByteReader& in, const level_section& section);
void level_read_robot_makers(ByteReader& in, const game_fileinfo& info);

// Once everything is read: links the objects, shuts the doors, and drops the walls' references to
// triggers that are not there.
void level_install_game_data(int object_count);

// Each game's own: what follows a robot's path index, and its further repairs of an object.
void level_read_path_ends(ByteReader& in, ai_info& ai, int version);
void level_adapt_object(object& obj, int version);
