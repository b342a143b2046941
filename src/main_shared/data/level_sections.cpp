// The game data of a level file: its directory, walls, doors and stations.
#include <algorithm>

#include "data/level_file.h"
#include "data/level_parts.h"
#include "data/tables.h"
#include "world/door.h"
#include "world/reactor.h"
#include "world/station.h"
#include "world/trigger.h"
#include "world/wall.h"

namespace {

constexpr int GAME_DATA_SIGNATURE = 0x6705;
constexpr int OLDEST_VERSION = 22;
constexpr int VERSION_WITH_64_ROBOT_TYPES = 27;

// The directory's size, the mine's file name, the level number, and a player record's place.
constexpr size_t UNUSED_DIRECTORY_BYTES = 4 + 15 + 4 + 8;

std::span<segment> all_segments() {
    return std::span(Segments).first(Num_segments);
}

// A door needs at least one unit of play_time for each frame: 5 frames with a play_time of 4 are
// turned down, 5 with 5 pass.
bool clip_is_playable(const wall& w) {
    const wall_clip& clip = Wall_anims[w.clip_num];
    if (w.type == WALL_DOOR)
        return clip.num_frames > 0 && clip.play_time >= clip.num_frames;
    // A clip without frames passes only if the wall is not blastable and the clip lacks WCF_TMAP1,
    // because show_first_frame reads frames[0] of such clips.
    return clip.num_frames > 0 || (w.type != WALL_BLASTABLE && !(clip.flags & WCF_TMAP1));
}

// Its triggers are seen to once they have been read.
bool level_wall_is_sound(wall w) {
    // The wall came by value, so this blanks the copy only. The stored wall keeps its trigger
    // until level_install_game_data compares it with Num_triggers.
    w.trigger = NO_TRIGGER;
    w.controlling_trigger = -1;
    return wall_fits_level(w) && (w.clip_num == -1 || clip_is_playable(w));
}

// Relies on Num_walls being set already. A side without a wall holds -1 and passes.
bool sides_name_known_walls() {
    return std::ranges::all_of(all_segments(), [](const segment& seg) {
        return std::ranges::all_of(seg.sides, [](const side& s) { return s.wall_num < Num_walls; });
    });
}

// Stations are numbered as the mine is read, which may not be as they were when it was saved.
void find_station(int maker_num) {
    // If no segment names this maker, the station number read from the file stays as it was.
    for (int segnum = 0; segnum < Num_segments; ++segnum) {
        const segment_extra& extra = segment_data(segnum);
        if (extra.special == SEGMENT_IS_ROBOTMAKER && extra.matcen_num == maker_num)
            Robot_makers[maker_num].fuelcen_num = extra.value;
    }
}

void show_first_frame(side& s) {
    if (s.wall_num == -1 || Walls[s.wall_num].clip_num == -1)
        return;
    const wall_clip& clip = Wall_anims[Walls[s.wall_num].clip_num];
    // Only clips that work on the base texture are applied, and the side's overlay is dropped with
    // the old one.
    if (clip.flags & WCF_TMAP1) {
        s.tmap_num = clip.frames[0];
        s.tmap_num2 = 0;
    }
}

}  // namespace

level_section level_read_section_entry(ByteReader& in) {
    // Braces make the three reads run from left to right, in file order. Arguments in a plain
    // function call would have no such guarantee.
    return {stream_read_s32(in), stream_read_s32(in), stream_read_s32(in)};
}

bool level_read_directory(ByteReader& in, game_fileinfo& info) {
    const int signature = stream_read_u16(in);
    in.u16(info.version);
    in.pad(UNUSED_DIRECTORY_BYTES);
    // The list follows the order of the entries in the file, which need not be that of the struct.
    // Moving a name here would give one section the place of another.
    for (level_section* section : {&info.objects, &info.walls, &info.doors, &info.triggers,
                                   &info.links, &info.control, &info.matcen})
        *section = level_read_section_entry(in);
    // A file that ends early is caught by ok(), whatever the fields hold. Version 21 is turned
    // down and 22 is accepted.
    return in.ok() && signature == GAME_DATA_SIGNATURE && info.version >= OLDEST_VERSION;
}

void level_read_names(ByteReader& in) {
    Current_level_name = level_read_line(in);
    const int count = stream_read_s16(in);
    if (count >= MAX_POLYGON_MODELS)
        level_refuse("Level contains over MAX_POLYGON_MODELS(%d) POF names.", MAX_POLYGON_MODELS);
    // The loop below does not run for a negative count, so the failure has to be marked here.
    if (count < 0)
        in.fail();
    Save_pof_names = {};
    for (int i = 0; i < count; ++i)
        in.text(Save_pof_names[i]);
}

// Moves the reader to the section and returns how many records to read. The result is never
// negative, so callers can use it as a span's length without a further test.
int level_enter_section(ByteReader& in, const level_section& section) {
    // A section that is absent or empty is no error: the reader stays where it was and does not
    // fail.
    if (section.offset < 0 || section.count == 0)
        return 0;
    in.seek(section.offset);
    if (section.count < 0)
        in.fail();
    return in.ok() ? section.count : 0;
}

void level_read_walls(ByteReader& in, const level_section& section) {
    const int count = level_enter_section(in, section);
    // A count equal to the limit is refused too, so at most MAX_WALLS - 1 walls are loaded.
    if (count >= MAX_WALLS)
        level_refuse("Level contains over MAX_WALLS(%d) walls.", MAX_WALLS);
    Num_walls = count;
    for (wall& w : std::span(Walls).first(count)) {
        wall_fields(in, w);
        if (!level_wall_is_sound(w))
            in.fail();
    }
    // This also runs when the section is empty. Num_walls is then 0, and a side that still names
    // wall 0 fails the level.
    if (!sides_name_known_walls())
        in.fail();
}

void level_read_doors(ByteReader& in, const level_section& section) {
    const int count = level_enter_section(in, section);
    if (count >= MAX_DOORS)
        level_refuse("Level contains over MAX_DOORS(%d) active doors.", MAX_DOORS);
    Num_open_doors = count;
    for (active_door& door : std::span(Active_doors).first(count))
        active_door_read_saved(door, in);
}

int level_enter_triggers(ByteReader& in, const level_section& section) {
    const int count = level_enter_section(in, section);
    if (count >= MAX_TRIGGERS)
        level_refuse("Level contains more than MAX_TRIGGERS(%d) triggers.", MAX_TRIGGERS);
    return count;
}

// Of several records the last one stays.
void level_read_reactor_triggers(ByteReader& in, const level_section& section) {
    // A level without this section must not keep the triggers of the level before it.
    Reactor_triggers = {};
    // Stopping at the first failed read keeps a damaged, huge count from spinning on at the end of
    // the data.
    for (int left = level_enter_section(in, section); left > 0 && in.ok(); --left)
        reactor_triggers_read_saved(Reactor_triggers, in);
}

void level_read_robot_makers(ByteReader& in, const game_fileinfo& info) {
    const int count = level_enter_section(in, info.matcen);
    if (count >= MAX_ROBOT_CENTERS)
        level_refuse("Level contains over MAX_ROBOT_CENTERS(%d) matcens.", MAX_ROBOT_CENTERS);
    Num_robot_centers = count;
    // Older levels store a single word of flags, enough for types 0 to 31. The other words keep
    // the zeros set below.
    const int flag_words = info.version >= VERSION_WITH_64_ROBOT_TYPES ? ROBOT_MAKER_FLAG_WORDS : 1;
    for (int maker_num = 0; maker_num < MAX_ROBOT_CENTERS; ++maker_num) {
        robot_maker& maker = Robot_makers[maker_num];
        maker.robot_flags = {};  // a segment without a record makes nothing
        if (maker_num >= count)
            continue;
        for (int word = 0; word < flag_words; ++word)
            in.u32(maker.robot_flags[word]);
        in.i32(maker.hit_points);
        in.i32(maker.interval);
        in.i16(maker.segnum);
        in.i16(maker.fuelcen_num);
        // Replaces the station number just read with the one given in this mine, so it has to come
        // before the range check.
        find_station(maker_num);
        if (!segment_exists(maker.segnum) || !index_in_range(maker.fuelcen_num, Num_fuelcenters))
            in.fail();
    }
}

void level_install_game_data(int object_count) {
    // Slots past the count are cut off first, so that the loop below links only objects that
    // belong to this level.
    object_array_truncate(object_count);
    for (const object& obj : object_slots()) {
        if (obj.type != OBJ_NONE)
            object_link_to_segment(object_number(obj), obj.segnum);
    }
    object_clear_transients(true);
    object_fix_all_segments();
    object_free_list_rebuild();
    Debris_count = 0;  // what was just deleted had never been counted

    // Needs the walls and their clips to be loaded and checked, since each side is looked up
    // through both.
    for (segment& seg : all_segments())
        std::ranges::for_each(seg.sides, show_first_frame);
    for (wall& w : std::span(Walls).first(Num_walls)) {
        // With 3 triggers, number 2 stays and number 3 is dropped. This can only be judged now
        // that the triggers have been counted.
        if (w.trigger >= Num_triggers)
            w.trigger = NO_TRIGGER;
    }
    walls_reset();
    Reactor_present = false;
}
