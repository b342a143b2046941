// The sections of a saved game that both games lay out alike.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "misc/bytes.h"
#include "misc/error.h"
#include "world/object.h"
#include "world/segment.h"

// A count, then that many records.
template <typename Table>
void saved_table_write(ByteWriter& out, const Table& table, int count, auto write_record) {
    stream_write_s32(out, count);
    for (int i = 0; i < count; ++i)
        write_record(table[i], out);
}

// The count is set before the records are read, since they may refer to each other. One beyond the
// table is fatal; other damage fails the stream.
template <typename Table>
void saved_table_read(ByteReader& in, Table& table, int& count, const char* what,
                      auto read_record) {
    const int stored = stream_read_s32(in);
    if (!in.ok())
        return;
    if (!index_in_range(stored, std::ssize(table) + 1))
        fatal_error("state_restore_all_sub: Too many %s in save file.\n", what);
    count = stored;
    for (int i = 0; i < count && in.ok(); ++i)
        read_record(table[i], in);
}

// Into scratch records, for a file that is checked before it is used. Too many fails the stream.
// `count` is set before the records are read, since they may refer to each other.
template <typename Record>
void saved_table_read_checked(ByteReader& in, std::vector<Record>& table, int most, int& count,
                              auto read_record) {
    count = stream_read_s32(in);
    if (!index_in_range(count, most + 1)) {
        count = 0;
        in.fail();
    }
    table.resize(count);
    for (Record& record : table)
        read_record(record, in);
}

// Morphing robots are saved whole.
void saved_objects_write(ByteWriter& out);

// Replaces the level's objects, and links them into their segments.
void saved_objects_read(ByteReader& in);
// The same, from records that have been read already.
void saved_objects_install(std::span<const object> objects);

// The wall number and both textures: of one side, and of all.
void saved_side_fields(ByteStream& io, side& s);
void saved_sides_fields(ByteStream& io);

void saved_reactor_fields(ByteStream& io);

// The reactor's state, the robots' minds and the map, which are read into place.
void saved_minds_write(ByteWriter& out);
bool saved_minds_read(ByteReader& in, int version);
// Reads them to check them against a mine of that many segments, and puts the running game's back.
bool saved_minds_are_sound(ByteReader& in, int version, int segment_count);

// The weapons' timers are not saved.
void saved_game_rearm();

// Whether the rest of a saved game fits its mission. A level file that cannot be read is the
// level's fault, which the player must not take for the saved game's.
enum saved_fit { SAVED_GAME_FITS, SAVED_GAME_DAMAGED, SAVED_LEVEL_UNREADABLE };

// Loads a saved game's mission, then asks whether the game fits it and the level that it names. On
// failure the player is told, and the mission that was loaded stays so.
bool saved_mission_load(std::string_view mission, int level,
                        const std::function<saved_fit()>& game_fits);

// The pilot's ship must be one that he can fly, with a ship's physics, or the game would go on
// without him. A player of a cooperative game saves when the others ask, even while his ship lies
// in pieces.
bool saved_ship_is_sound(std::span<const object> objects, int objnum, int player_num,
                         bool cooperative);

void saved_game_report_damage();
