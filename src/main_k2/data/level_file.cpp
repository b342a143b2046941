// The second game's level files, versions 1 to 8.
#include "data/level_file.h"

#include <algorithm>

#include "cfile/cfile.h"
#include "data/ham_file.h"
#include "data/level_parts.h"
#include "data/level_triggers.h"
#include "flow/game.h"
#include "misc/scoped_value.h"
#include "misc/text.h"
#include "multi/flags_and_orbs.h"
#include "multi/items.h"
#include "world/ambient_flags.h"
#include "world/cloaking_wall.h"
#include "world/flickering_lights.h"
#include "world/object_record.h"
#include "world/path_distance.h"
#include "world/side_lights.h"
#include "world/sliding_textures.h"
#include "world/station.h"

namespace {

// The stage that went wrong, as load_level returns it. Zero is success, and 1 is not used.
enum load_result { LOADED = 0, BAD_MINE = 2, BAD_GAME_DATA = 3 };

// The versions of the file that brought something new.
constexpr int WITH_PALETTE = 2;
constexpr int WITH_COUNTDOWN = 3;
constexpr int WITH_REACTOR_STRENGTH = 4;
constexpr int WITHOUT_HOSTAGE_TEXTS = 5;
constexpr int WITH_SECRET_RETURN = 6;
constexpr int WITH_FLICKERING_LIGHTS = 7;
constexpr int WITH_EXPANSION = 8;

// And of its game data.
constexpr int WITH_DELTA_LIGHTS = 29;

constexpr std::string_view DEFAULT_PALETTE = "groupa.256";
constexpr int DEFAULT_COUNTDOWN = 30;
constexpr size_t EXPANSION_BYTES = 7;
// Three 32-bit coordinates, 12 bytes. It serves to step over vertices whose positions do not
// matter.
constexpr size_t VERTEX_SIZE = 3 * sizeof(int32_t);

struct level_header {
    int version;
    int mine_offset;
    int game_data_offset;
};

// Two file names are made of it, so it must not lead out of the game's folder.
void read_palette_name(ByteReader& in, int version) {
    // An empty name, whether read from the file or given to version 1, ends up as the default
    // below. The check for path characters comes first and only marks the reader as failed;
    // load_level turns that into BAD_MINE.
    Level_palette_name = version >= WITH_PALETTE ? level_read_line(in) : "";
    if (Level_palette_name.view().find_first_of("/\\:") != std::string_view::npos)
        in.fail();
    if (Level_palette_name.empty())
        Level_palette_name = DEFAULT_PALETTE;
}

void read_flickering_lights(ByteReader& in, int version) {
    // Cleared before the count is checked, so a refused count leaves no lights from the level
    // before.
    Num_flickering_lights = 0;
    const int count = version >= WITH_FLICKERING_LIGHTS ? stream_read_s32(in) : 0;
    if (count < 0 || count > MAX_FLICKERING_LIGHTS)
        return in.fail();
    Num_flickering_lights = count;
    // The segment and side numbers are stored unchecked, because the mine comes later.
    // header_fits_mine checks them.
    for (flickering_light& light : std::span(Flickering_lights).first(count)) {
        in.i16(light.segnum);
        in.i16(light.sidenum);
        in.u32(light.mask);
        in.i32(light.timer);
        in.i32(light.delay);
    }
}

void read_secret_return(ByteReader& in, int version) {
    // These defaults stand for levels older than version 6, which store neither value.
    Secret_return_segment = 0;
    Secret_return_orient = {.rvec = {F1_0, 0, 0}, .uvec = {0, 0, F1_0}, .fvec = {0, F1_0, 0}};
    if (version < WITH_SECRET_RETURN)
        return;
    // The file keeps the vectors in the order right, forward, up, while the matrix declares up
    // before forward. Reading them in member order would swap two axes.
    in.i32(Secret_return_segment);
    in.vector(Secret_return_orient.rvec);
    in.vector(Secret_return_orient.fvec);
    in.vector(Secret_return_orient.uvec);
    // The mine is not read yet; a ship put back facing no way could not turn or move.
    Secret_return_orient = object_sound_orientation(Secret_return_orient, -1);
}

// Reads the fields strictly in file order. Each version test either takes or skips bytes, so a
// wrong test shifts everything after it.
level_header read_header(ByteReader& in) {
    in.pad(sizeof(int32_t));  // the signature
    // Braced initialisers are evaluated from left to right, so the three reads land in version,
    // mine offset and game data offset as stored.
    const level_header header{stream_read_s32(in), stream_read_s32(in), stream_read_s32(in)};
    const int version = header.version;
    if (version >= WITH_EXPANSION) {
        if (!network_hoard_data_present())
            level_refuse("This level requires the Tarvosk Enhanced version of K2.");
        in.pad(EXPANSION_BYTES);
    }
    // Versions 1 to 4 hold one more 32-bit number here, which is not used but must be stepped over
    // to reach the palette name.
    if (version < WITHOUT_HOSTAGE_TEXTS)
        in.pad(sizeof(int32_t));
    read_palette_name(in, version);
    // Versions 1 and 2 get 30 seconds. Versions 1 to 3 get a strength of -1, which leaves the
    // choice to the level number.
    Level_reactor_countdown = version >= WITH_COUNTDOWN ? stream_read_s32(in) : DEFAULT_COUNTDOWN;
    Level_reactor_strength = version >= WITH_REACTOR_STRENGTH ? stream_read_s32(in) : -1;
    read_flickering_lights(in, version);
    read_secret_return(in, version);
    return header;
}

// Checks the segments and sides that the header named before there was a mine to compare them
// with. It can therefore run only once the segments are read.
bool header_fits_mine() {
    return segment_exists(Secret_return_segment) &&
           std::ranges::all_of(std::span(Flickering_lights).first(Num_flickering_lights),
                               [](const flickering_light& light) {
                                   return side_exists(light.segnum, light.sidenum);
                               });
}

void read_segment_extra(ByteReader& in, segment_extra& extra) {
    in.u8(extra.special);
    in.i8(extra.matcen_num);
    in.i8(extra.value);
    in.u8(extra.flags);
    in.i32(extra.static_light);
}

// Reads the mine straight into the global arrays. The checks at the end run from left to right, so
// level_install_mine is reached only if all bytes were there and the header's references fit.
bool level_read_mine(ByteReader& in) {
    level_read_vertices(in);
    if (!in.ok())
        return false;
    for (segment& seg : std::span(Segments).first(Num_segments)) {
        level_read_segment_shape(in, seg);
        level_read_segment_sides(in, seg);
    }
    // The extras are stored after the shapes and sides of all segments, not next to each segment,
    // hence the second pass.
    for (segment_extra& extra : std::span(Segment_extras).first(Num_segments))
        read_segment_extra(in, extra);
    return in.ok() && header_fits_mine() && level_install_mine();
}

// The stations that loading the mine makes, read without touching the running game's mine.
std::optional<int> count_stations(ByteReader& in, int segments) {
    in.pad(sizeof(uint8_t));  // the mine's version, which loading checks
    const int vertices = stream_read_s16(in);
    in.pad(sizeof(int16_t));  // the segment count, given
    // Testing the count less one refuses zero as well: no vertices gives -1, which is out of
    // range.
    if (!in.ok() || !index_in_range(vertices - 1, MAX_VERTICES))
        return std::nullopt;
    // The segments' readers check their numbers against these.
    const ScopedValue vertex_limit(Highest_vertex_index, vertices - 1);
    // The highest index is one less than the count, so 20 segments give 19.
    const ScopedValue segment_limit(Highest_segment_index, segments - 1);
    in.pad(vertices * VERTEX_SIZE);
    // One segment takes every record in turn. Its contents are thrown away; reading it only moves
    // the reader on to the extras.
    segment scratch{};
    for (int i = 0; i < segments && in.ok(); ++i) {
        level_read_segment_shape(in, scratch);
        level_read_segment_sides(in, scratch);
    }
    int stations = 0;
    for (int i = 0; i < segments && in.ok(); ++i) {
        segment_extra extra{};
        read_segment_extra(in, extra);
        stations += segment_has_station(extra.special);
    }
    return in.ok() ? std::optional(stations) : std::nullopt;
}

// Reads which run of delta lights belongs to which side. The runs cannot be checked here, since
// the number of deltas is not known yet; read_delta_lights does it.
void read_delta_light_indices(ByteReader& in, const level_section& section) {
    const int count = level_enter_section(in, section);
    if (count > MAX_DL_INDICIES)
        level_refuse("Level contains more than MAX_DL_INDICIES(%d) dynamic light indicies.",
                     MAX_DL_INDICIES);
    Num_delta_light_indices = count;
    for (delta_light_index& run : std::span(Delta_light_indices).first(count)) {
        in.i16(run.segnum);
        in.u8(run.sidenum);
        in.u8(run.count);
        in.i16(run.index);
    }
    side_lights_reset();
}

// Must follow read_delta_light_indices, because the second loop checks the runs read there against
// the number of deltas.
void read_delta_lights(ByteReader& in, const level_section& section) {
    const int count = level_enter_section(in, section);
    if (count > MAX_DELTA_LIGHTS)
        level_refuse("Level contains more than MAX_DELTA_LIGHTS(%d) dynamic light deltas.",
                     MAX_DELTA_LIGHTS);
    for (delta_light& light : std::span(Delta_lights).first(count)) {
        in.i16(light.segnum);
        in.u8(light.sidenum);
        in.pad(1);
        in.bytes(light.vert_light);
        if (!side_exists(light.segnum, light.sidenum))
            in.fail();
    }
    for (const auto& run : std::span(Delta_light_indices).first(Num_delta_light_indices)) {
        // The end of a run may equal the count: with 100 deltas, a run of 10 from index 90 passes,
        // and one of 11 fails. Without this a run could point past the deltas that were read.
        if (!side_exists(run.segnum, run.sidenum) || run.index < 0 || run.index + run.count > count)
            in.fail();
    }
}

// Reads the directory, then the sections it lists, and installs the result only if the reader
// never failed.
bool level_read_game_data(ByteReader& in) {
    game_fileinfo info;
    if (!level_read_directory(in, info))
        return false;
    // The two light entries follow the directory directly and exist from version 29 on. They must
    // be taken before the names, or the names would be read from the wrong place.
    const bool lit = info.version >= WITH_DELTA_LIGHTS;
    const level_section light_indices = lit ? level_read_section_entry(in) : level_section{};
    const level_section delta_lights = lit ? level_read_section_entry(in) : level_section{};
    level_read_names(in);

    const int object_count = level_read_objects(in, info);
    level_read_walls(in, info.walls);
    level_read_doors(in, info.doors);
    level_read_triggers(in, info);
    level_read_reactor_triggers(in, info.control);
    level_read_robot_makers(in, info);
    read_delta_light_indices(in, light_indices);
    read_delta_lights(in, delta_lights);
    if (!in.ok())
        return false;

    level_install_game_data(object_count);
    // Comes after the failure check, so the links followed here have already been found to fit the
    // level.
    level_tie_walls_to_triggers();
    return true;
}

// Drops what was worked out for the mine before. The network counts must start at zero because
// adapt_powerup adds to them for each powerup.
void forget_previous_level() {
    level_undo_hxm();
    path_distance_cache_flush();
    Slide_sides_valid = false;
    Num_cloaking_walls = 0;
    if (game_is(GM_NETWORK)) {
        multi_powerups_in_mine = {};
        multi_powerup_limits = {};
    }
}

}  // namespace

int load_level(std::string_view name) {
    forget_previous_level();
    Level_file_name = text_upper(name);
    // Tracks the stage reached: BAD_MINE until the mine is in, BAD_GAME_DATA from then on.
    int failure = BAD_MINE;
    return level_read_or_refuse(failure, [&failure] {
        const auto bytes = cfile_read_all(Level_file_name);
        if (!bytes)
            level_refuse("Can't open file <%s>\n", Level_file_name.c_str());

        ByteReader in(*bytes);
        const level_header header = read_header(in);
        // Both offsets count from the start of the file, so the header's length does not matter
        // here.
        in.seek(header.mine_offset);
        if (!in.ok() || !level_read_mine(in))
            return BAD_MINE;

        failure = BAD_GAME_DATA;
        if (header.game_data_offset < 0)
            level_refuse("Error seeking in gamesave");
        in.seek(header.game_data_offset);
        if (!level_read_game_data(in))
            return BAD_GAME_DATA;

        // Left until the mine and the game data are both in place.
        ambient_sound_flags_set();
        return LOADED;
    });
}

std::optional<level_outline> level_outline_read(std::string_view name) {
    const auto bytes = cfile_read_all(text_upper(name));
    if (!bytes)
        return std::nullopt;
    ByteReader in(*bytes);
    in.pad(2 * sizeof(int32_t));  // the signature and the version, which loading checks
    const int mine_offset = stream_read_s32(in);
    const int game_data_offset = stream_read_s32(in);
    in.seek(mine_offset);
    // Only the segment count is wanted at this point. The reader then goes back to the start of
    // the mine, where count_stations expects it.
    in.pad(sizeof(uint8_t) + sizeof(int16_t));  // the mine's version, and its vertex count
    const int segments = stream_read_s16(in);
    if (!in.ok() || !index_in_range(segments - 1, MAX_SEGMENTS))
        return std::nullopt;
    in.seek(mine_offset);
    const std::optional<int> stations = count_stations(in, segments);
    in.seek(game_data_offset);
    game_fileinfo info;
    const bool listed = level_read_directory(in, info);
    // One check covers all the reads and seeks above, since a failed reader stays failed.
    if (!in.ok() || !listed || !stations)
        return std::nullopt;
    // A negative offset marks a section the file does not have, so its count is ignored and taken
    // as zero.
    const auto records = [](const level_section& section) {
        return section.offset < 0 ? 0 : section.count;
    };
    return level_outline{segments, records(info.triggers), records(info.matcen), *stations};
}

std::string filename_set_extension(std::string_view name, std::string_view extension) {
    constexpr size_t LAST_PLACE_FOR_DOT = 122;
    constexpr size_t EXTENSION_LENGTH = 3;
    // The search starts at the second character, so a leading dot or blank stays part of the name.
    // "level1.rl2" with ".pig" becomes "level1.pig". If nothing is found, the whole name is kept.
    const size_t end = std::min(name.find_first_of(" .", 1), name.size());
    if (end > LAST_PLACE_FOR_DOT)
        return std::string(name);
    // The test yields 0 or 1, which is the number of characters to drop, so "PIG" and ".PIG" work
    // alike.
    extension.remove_prefix(extension.starts_with('.'));
    return std::string(name.substr(0, end)).append(".").append(extension, 0, EXTENSION_LENGTH);
}

// Unlike filename_set_extension, this leaves blanks alone, also stops at a leading dot and keeps
// the extension at full length: "a.b.c" with "PIG" becomes "a.PIG".
std::string filename_change_extension(std::string_view name, std::string_view extension) {
    extension.remove_prefix(extension.starts_with('.'));
    return std::string(name.substr(0, name.find('.'))).append(".").append(extension);
}
