// The first game's level files.
#include "data/level_file.h"

#include "cfile/cfile.h"
#include "data/level_parts.h"
#include "data/tables.h"
#include "misc/scoped_value.h"
#include "world/trigger.h"

namespace {

enum load_result { LOADED = 0, REFUSED = 1 };

constexpr int LEVEL_SIGNATURE = 'B' << 24 | 'L' << 16 | 'V' << 8 | 'L';
constexpr int HAS_SPECIAL = 0x40;  // in a segment's child mask
// The file keeps the light in 16 bits, without its lowest four: 0x0800 is read as 0x8000.
constexpr int STATIC_LIGHT_SHIFT = 4;
constexpr size_t GAME_TOP_FILEINFO_SIZE = 8;
constexpr size_t VERTEX_SIZE = 3 * sizeof(int32_t);

struct level_header {
    int mine_offset;
    int game_data_offset;
};

// Reads the start of the file. The reader is tested before the signature, so a file that is too
// short is reported as a read error and not as a wrong signature.
level_header read_header(ByteReader& in) {
    const int signature = stream_read_s32(in);
    in.pad(sizeof(int32_t));  // the version
    // Braces evaluate their items from left to right, so the mine's offset is read first.
    // Arguments in a function call would have no such order.
    const level_header header{stream_read_s32(in), stream_read_s32(in)};
    in.pad(sizeof(int32_t));  // the offset of the hostages' texts
    if (!in.ok())
        level_refuse("Error reading int in gamesave");
    if (signature != LEVEL_SIGNATURE)
        level_refuse("Level file doesn't have BLVL signature.");
    return header;
}

// The special fields are in the file only when the mask has their bit, so they must be read
// exactly then, or the light and all that follows would be read from the wrong place. Without them
// there is no robot maker, which is -1.
segment_extra read_segment_extra(ByteReader& in, int child_mask) {
    segment_extra extra{};
    extra.matcen_num = -1;
    if (child_mask & HAS_SPECIAL) {
        in.u8(extra.special);
        in.i8(extra.matcen_num);
        in.i16(extra.value);
    }
    extra.static_light = stream_read_u16(in) << STATIC_LIGHT_SHIFT;
    return extra;
}

// Each segment's shape, extra data and sides lie together in the file, so one loop reads all three
// in this order. The shape comes first because it yields the child mask that the extra data
// depends on. The mine is installed only when the reader has not failed.
bool level_read_mine(ByteReader& in) {
    level_read_vertices(in);
    for (int segnum = 0; segnum < Num_segments && in.ok(); ++segnum) {
        const int child_mask = level_read_segment_shape(in, Segments[segnum]);
        segment_data(segnum) = read_segment_extra(in, child_mask);
        level_read_segment_sides(in, Segments[segnum]);
    }
    return in.ok() && level_install_mine();
}

void read_triggers(ByteReader& in, const level_section& section) {
    Num_triggers = level_enter_triggers(in, section);
    for (trigger& t : std::span(Triggers).first(Num_triggers))
        trigger_read_saved(t, in);
}

bool level_read_game_data(ByteReader& in) {
    if (!in.ok() || in.remaining() < GAME_TOP_FILEINFO_SIZE)
        level_refuse("Error reading game_top_fileinfo in gamesave");
    game_fileinfo info;
    if (!level_read_directory(in, info))
        return false;
    level_read_names(in);

    const int object_count = level_read_objects(in, info);
    level_read_walls(in, info.walls);
    level_read_doors(in, info.doors);
    read_triggers(in, info.triggers);
    level_read_reactor_triggers(in, info.control);
    level_read_robot_makers(in, info);
    // One test covers all the sections above, so nothing is installed when one of them ran out of
    // data.
    if (!in.ok())
        return false;
    level_install_game_data(object_count);
    return true;
}

// There is one kind of reactor, whatever the level was saved with.
void adapt_reactor(object& core) {
    // The first reactor in the table gives the model and the shields. When there is none, the
    // object keeps those it was saved with.
    for (int entry = 0; entry < Num_total_object_types; ++entry) {
        if (ObjType[entry] == OBJECT_KIND_REACTOR) {
            core.rtype.pobj_info.model_num = ObjId[entry];
            core.shields = ObjStrength[entry];
            return;
        }
    }
}

}  // namespace

// Walks the file with the same readers as loading does, but into a scratch segment, and looks at
// the game data's directory too.
int level_segment_count(std::string_view name) {
    const auto bytes = cfile_read_all(name);
    if (!bytes)
        return 0;
    ByteReader in(*bytes);
    const int signature = stream_read_s32(in);
    in.pad(sizeof(int32_t));  // the version
    const int mine_offset = stream_read_s32(in);
    const int game_data_offset = stream_read_s32(in);
    in.seek(mine_offset);
    in.pad(sizeof(uint8_t));  // the mine's version, which loading checks
    const int vertices = stream_read_s16(in);
    const int segments = stream_read_s16(in);
    // Testing the count less one refuses 0 as well as too many: 0 becomes -1, while a count of
    // exactly MAX_SEGMENTS still passes.
    if (!in.ok() || signature != LEVEL_SIGNATURE || !index_in_range(vertices - 1, MAX_VERTICES) ||
        !index_in_range(segments - 1, MAX_SEGMENTS))
        return 0;
    // A file cut or damaged in its segments fails here, and not once the running game is gone.
    const ScopedValue vertex_limit(Highest_vertex_index, vertices - 1);
    const ScopedValue segment_limit(Highest_segment_index, segments - 1);
    // Vertices are passed over unread at 12 bytes each, so 8 of them take 96.
    in.pad(vertices * VERTEX_SIZE);
    segment scratch{};
    for (int i = 0; i < segments && in.ok(); ++i) {
        const int child_mask = level_read_segment_shape(in, scratch);
        // Called only to move the reader on to the sides; the result is dropped.
        read_segment_extra(in, child_mask);
        level_read_segment_sides(in, scratch);
    }
    in.seek(game_data_offset);
    game_fileinfo info;
    const bool listed = level_read_directory(in, info);
    return in.ok() && listed ? segments : 0;
}

int load_level(std::string_view name) {
    // Set first because the lambda captures nothing and takes the name from here, for opening the
    // file and for the message. It stays set when the level is refused.
    Level_file_name = name;
    return level_read_or_refuse(REFUSED, [] {
        const auto bytes = cfile_read_all(Level_file_name);
        if (!bytes)
            level_refuse("load_level: Can't open file <%s>\n", Level_file_name.c_str());

        ByteReader in(*bytes);
        const level_header header = read_header(in);
        in.seek(header.mine_offset);
        if (!in.ok() || !level_read_mine(in))
            return REFUSED;
        // The game data is read only after the mine has been installed.
        in.seek(header.game_data_offset);
        return level_read_game_data(in) ? LOADED : REFUSED;
    });
}

// Two 16-bit segment numbers, whatever the level's version.
void level_read_path_ends(ByteReader& in, ai_info& ai, int /*version*/) {
    in.i16(ai.follow_path_start_seg);
    in.i16(ai.follow_path_end_seg);
}

void level_adapt_object(object& obj, int /*version*/) {
    if (obj.type == OBJ_CNTRLCEN)
        adapt_reactor(obj);
    else if (obj.type == OBJ_HOSTAGE)
        obj.id = 0;  // all hostages look alike
}
