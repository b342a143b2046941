/*
 * Writes the state of a level in play, reads it back with checks, and installs it in the world's
 * tables. Reading fills a separate saved_level, and the few globals it needs for checking get
 * their old values back, so a refused file leaves the world as it was. Installing expects the same
 * level to be set up already. The robots' minds are checked but kept as raw bytes of the file,
 * which the caller must hold until they are installed.
 */
#include "flow/saved_level.h"

#include <algorithm>
#include <array>

#include "flow/flow_rules.h"
#include "flow/saved_world.h"
#include "misc/scoped_value.h"
#include "world/object_record.h"

namespace {

constexpr size_t OBJECT_RECORD_SIZE = 264;
constexpr size_t OLD_OBJECT_RECORD_SIZE = 261;  // its last field was a byte

// A record's last word, the ship colours of a netgame, means nothing in a saved game.
void read_object(object& obj, ByteReader& in, size_t stored_size) {
    // An old record fills bytes 0 to 260 and leaves the last three zero. The fill then covers
    // bytes 260 to 263, so the old last byte and the newer last word both end up as -1.
    std::array<uint8_t, OBJECT_RECORD_SIZE> record{};
    in.bytes(std::span(record).first(stored_size));
    std::ranges::fill(std::span(record).last(sizeof(int32_t)), 0xFF);
    ByteReader fields(record);
    object_read_saved(obj, fields);
    obj.rtype.pobj_info.alt_textures = -1;
    // The record has a reader of its own, so its failure must be passed on for the whole file to
    // be refused.
    if (!fields.ok())
        in.fail();
}

// Entries behind the new count keep their old contents. The saved records must fit the table,
// which the limits in read_tables ensure.
template <typename Record>
void install_table(const std::vector<Record>& saved, auto& table, int& count) {
    std::ranges::copy(saved, table.begin());
    count = static_cast<int>(saved.size());
}

// What refers to a table that comes later in the file.
bool references_are_sound(const saved_level& level) {
    // With three triggers a wall may name 0 to 2, or none at all.
    const auto has_trigger = [&](const wall& w) {
        return w.trigger == NO_TRIGGER || w.trigger < level.triggers.size();
    };
    const auto has_station = [&](const robot_maker& maker) {
        return maker.fuelcen_num < std::ssize(level.stations);
    };
    return std::ranges::all_of(level.walls, has_trigger) &&
           std::ranges::all_of(level.robot_makers, has_station);
}

// The calls follow the order of saved_level_write and have to change together with it.
void read_tables(ByteReader& in, saved_level& level, int segment_count, size_t object_size) {
    // The records' readers check against these.
    const ScopedValue segments(Highest_segment_index, segment_count - 1);
    // Starts at zero and receives the count when the walls are read, so later records are checked
    // against the walls in this file. Triggers and stations come after the records that name them,
    // so their limits stand at the maximum and references_are_sound checks them afterwards.
    const ScopedValue walls(Num_walls, 0);
    const ScopedValue triggers(Num_triggers, MAX_TRIGGERS);
    const ScopedValue stations(Num_fuelcenters, MAX_NUM_FUELCENS);

    int count = 0;
    saved_table_read_checked(
        in, level.objects, MAX_OBJECTS, count,
        [=](object& obj, ByteReader& from) { read_object(obj, from, object_size); });
    saved_table_read_checked(in, level.walls, MAX_WALLS, Num_walls, wall_read_saved);
    saved_table_read_checked(in, level.doors, MAX_DOORS, count, active_door_read_saved);
    saved_table_read_checked(in, level.triggers, MAX_TRIGGERS, count, trigger_read_saved);
    // The file holds no count for the sides. A wrong segment count would shift everything behind
    // them.
    level.sides.resize(segment_count * SIDES_PER_SEGMENT);
    for (side& s : level.sides)
        saved_side_fields(in, s);
    in.i32(level.reactor_destroyed);
    in.i32(level.seconds_left);
    saved_table_read_checked(in, level.robot_makers, MAX_ROBOT_CENTERS, count,
                             robot_maker_read_saved);
    reactor_triggers_read_saved(level.reactor_links, in);
    saved_table_read_checked(in, level.stations, MAX_NUM_FUELCENS, count, station_read_saved);
}

std::optional<saved_level> read_layout(std::span<const uint8_t> bytes, int segment_count,
                                       size_t object_size) {
    ByteReader in(bytes);
    saved_level level{};
    read_tables(in, level, segment_count, object_size);
    const size_t minds_start = in.position();
    if (!in.ok() || !references_are_sound(level) ||
        !saved_minds_are_sound(in, SAVE_VERSION, segment_count))
        return std::nullopt;
    // Checking the minds has moved the reader to their end, so this is the length of the whole
    // level state, which read_body skips to reach the tail.
    level.size = in.position();
    level.minds = bytes.subspan(minds_start, level.size - minds_start);
    return level;
}

// Only the wall and the two textures of a side are restored; the rest stays as the level file gave
// it. The index runs through the segments in order: with six sides each, 13 is side 1 of segment
// 2.
void install_sides(std::span<const side> saved) {
    for (int i = 0; i < std::ssize(saved); i++) {
        side& s = Segments[i / SIDES_PER_SEGMENT].sides[i % SIDES_PER_SEGMENT];
        s.wall_num = saved[i].wall_num;
        s.tmap_num = saved[i].tmap_num;
        s.tmap_num2 = saved[i].tmap_num2;
    }
}

}  // namespace

void saved_level_write(ByteWriter& out) {
    saved_objects_write(out);
    saved_table_write(out, Walls, Num_walls, wall_write_saved);
    saved_table_write(out, Active_doors, Num_open_doors, active_door_write_saved);
    saved_table_write(out, Triggers, Num_triggers, trigger_write_saved);
    saved_sides_fields(out);
    out.i32(Control_center_destroyed);
    out.i32(Reactor_seconds_left);
    saved_table_write(out, Robot_makers, Num_robot_centers, robot_maker_write_saved);
    reactor_triggers_write_saved(Reactor_triggers, out);
    saved_table_write(out, Stations, Num_fuelcenters, station_write_saved);
    saved_minds_write(out);
}

// Nothing in a file tells which of the two object records it has.
std::optional<saved_level> saved_level_read(std::span<const uint8_t> bytes, int segment_count) {
    // The newer size is tried first. A wrong size puts the reader three bytes off for each object,
    // 30 bytes after ten, and the checks behind it are what turn such a reading down.
    if (std::optional<saved_level> level = read_layout(bytes, segment_count, OBJECT_RECORD_SIZE))
        return level;
    return read_layout(bytes, segment_count, OLD_OBJECT_RECORD_SIZE);
}

void saved_level_install(const saved_level& level) {
    saved_objects_install(level.objects);
    install_table(level.walls, Walls, Num_walls);
    install_table(level.doors, Active_doors, Num_open_doors);
    install_table(level.triggers, Triggers, Num_triggers);
    install_sides(level.sides);
    Control_center_destroyed = level.reactor_destroyed;
    Reactor_seconds_left = level.seconds_left;
    install_table(level.robot_makers, Robot_makers, Num_robot_centers);
    Reactor_triggers = level.reactor_links;
    install_table(level.stations, Stations, Num_fuelcenters);
    // These bytes passed saved_minds_are_sound in read_layout, so the result is not tested again.
    ByteReader minds(level.minds);
    saved_minds_read(minds, SAVE_VERSION);
}
