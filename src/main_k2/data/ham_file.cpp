#include "data/ham_file.h"

#include <functional>
#include <vector>

#include "data/ham_records.h"
#include "data/level_file.h"
#include "misc/error.h"

namespace {

constexpr int HAM_VERSION = 3;
constexpr int OLDEST_HXM_VERSION = 1;

// A mission's entries go after those of the standard data, whatever the HAM file held.
constexpr int STANDARD_WEAPONS = 62;
constexpr int STANDARD_ROBOTS = 66;
constexpr int STANDARD_JOINTS = 1145;
constexpr int STANDARD_MODELS = 166;
constexpr int STANDARD_OBJ_BITMAPS = 422;
constexpr int STANDARD_OBJ_BITMAP_PTRS = 502;

// Each puts back one entry that the level's HXM file replaced.
std::vector<std::function<void()>> Undo_steps;
std::string Replacing_level;  // whose HXM file they came from

// Gives the count, which comes first.
int read_table(DataFile& file, const char* what, auto& table, auto fields) {
    const int count = file.read_count(what, static_cast<int>(table.size()));
    table = {};
    for (auto& entry : std::span(table).first(count))
        fields(file.in, entry);
    return count;
}

void read_words(DataFile& file, std::span<uint16_t> table, int count, int first = 0) {
    word_list_fields(file.in, table.subspan(first, count));
}

// `too_many` is the fatal message, with the count and the limit.
int read_limited_count(DataFile& file, const char* what, int limit, const char* too_many) {
    const int count = file.read_count(what);
    if (count > limit)
        fatal_error(too_many, count, limit);
    return count;
}

void read_textures(DataFile& file) {
    NumTextures = read_table(file, "textures", Textures,
                             [](ByteStream& io, uint16_t& bitmap) { io.u16(bitmap); });
    Tmap_info.fill({0, 0, 0, -1, -1, 0, 0});
    for (tmap_info& texture : std::span(Tmap_info).first(NumTextures))
        tmap_info_fields(file.in, texture);
}

void read_sound_maps(DataFile& file) {
    const int count = file.read_count("sounds", MAX_SOUNDS);
    for (auto* map : {&Sounds, &Alt_sounds}) {
        map->fill(NO_SOUND_ENTRY);
        file.in.bytes(std::span(*map).first(count));
    }
}

void read_robots_and_weapons(DataFile& file) {
    N_robot_types = file.read_count("robots", MAX_ROBOT_TYPES);
    robot_info_read(file, N_robot_types, 0);
    N_robot_joints = file.read_count("robot joints", MAX_ROBOT_JOINTS);
    robot_joints_read(file, N_robot_joints, 0);
    N_weapon_types = file.read_count("weapons", MAX_WEAPON_TYPES);
    weapon_info_read(file, N_weapon_types, 0);
}

void read_gauges_and_skins(DataFile& file) {
    const int gauges = read_limited_count(file, "gauges", MAX_GAUGE_BITMAPS,
                                          "Too many gauges present in hamfile. Got %d, max %d.");
    read_words(file, Gauge_bitmaps, gauges);
    read_words(file, Gauge_bitmaps_hires, gauges);
    const int skins =
        read_limited_count(file, "object bitmaps", MAX_OBJ_BITMAPS,
                           "Too many obj bitmaps present in hamfile. Got %d, max %d.");
    read_words(file, Obj_bitmaps, skins);
    read_words(file, Obj_bitmap_ptrs, skins);
}

void ham_read_tables(DataFile& file) {
    read_textures(file);
    read_sound_maps(file);
    Num_vclips = read_table(file, "animations", Vclips, vclip_fields);
    Num_effects = read_table(file, "effects", Effects, effect_clip_fields);
    Num_wall_anims = read_table(file, "wall animations", Wall_anims, wall_clip_fields);
    read_robots_and_weapons(file);
    N_powerup_types = read_table(file, "powerups", Powerup_info, powerup_type_fields);
    N_polygon_models = file.read_count("polygon models", MAX_POLYGON_MODELS);
    ham_read_models(file, N_polygon_models, 0);
    read_gauges_and_skins(file);
    player_ship_fields(file.in, Player_ship);
    Num_cockpits = read_limited_count(file, "cockpits", MAX_COCKPIT_BITMAPS,
                                      "Too many cockpits present in hamfile. Got %d, max %d.");
    read_words(file, Cockpit_bitmaps, Num_cockpits);
    First_multi_bitmap_num = file.read_int();
    Num_reactors = read_table(file, "reactors", Reactors, reactor_fields);
    Marker_model_num = file.read_int();
    ham_check_tables(file);
}

// Reads a mission's own entries with `read(file, count, first)`. Gives the table's new size.
int append(DataFile& file, const char* what, int first, int limit, auto read) {
    const int count = file.read_count(what);
    if (count > limit - first)
        fatal_error("Too many %s (%d) in <%s>.  Max is %d.", what, count, file.name().c_str(),
                    limit - first);
    read(file, count, first);
    return first + count;
}

void read_obj_bitmaps(DataFile& file, int count, int first) {
    read_words(file, Obj_bitmaps, count, first);
}

void read_obj_bitmap_ptrs(DataFile& file, int count, int first) {
    read_words(file, Obj_bitmap_ptrs, count, first);
}

// One section of an HXM file: a count, then entries that each follow their index. `read` fills the
// entry of that index in all of the `tables`.
void replace(DataFile& file, const std::string& level_name, const char* what, int table_size,
             auto read, auto&... tables) {
    for (int left = file.read_count("replacements"); left > 0; --left) {
        const int index = file.read_int();
        if (!index_in_range(index, table_size))
            fatal_error("%s (%d) out of range in (%s).  Range = [0..%d].", what, index,
                        level_name.c_str(), table_size - 1);
        (Undo_steps.emplace_back(
             [&entry = tables[index], before = tables[index]] { entry = before; }),
         ...);
        read(file, 1, index);
    }
}

}  // namespace

bool ham_read_file() {
    DataFile file("vorlune2.ham");
    if (!file.starts_with("HAM!") || stream_read_s32(file.in) != HAM_VERSION)
        return false;
    Undo_steps.clear();
    ham_read_tables(file);
    bitmap_translation_read(file);
    return true;
}

void mission_read_extra_ham(std::string_view name, extra_ham_kind kind) {
    DataFile file(name);
    if (!file.found())
        return;
    if (kind == EXTRA_HAM_WITH_HEADER) {
        if (!file.starts_with("MAHX"))
            return;
        file.read_int();  // the version
    }

    level_undo_hxm();
    N_weapon_types = append(file, "weapons", STANDARD_WEAPONS, MAX_WEAPON_TYPES, weapon_info_read);
    N_robot_types = append(file, "robots", STANDARD_ROBOTS, MAX_ROBOT_TYPES, robot_info_read);
    N_robot_joints =
        append(file, "robot joints", STANDARD_JOINTS, MAX_ROBOT_JOINTS, robot_joints_read);
    N_polygon_models =
        append(file, "polygon models", STANDARD_MODELS, MAX_POLYGON_MODELS, ham_read_models);
    append(file, "object bitmaps", STANDARD_OBJ_BITMAPS, MAX_OBJ_BITMAPS, read_obj_bitmaps);
    append(file, "object bitmap pointers", STANDARD_OBJ_BITMAP_PTRS, MAX_OBJ_BITMAPS,
           read_obj_bitmap_ptrs);
    ham_check_tables(file);
}

void level_read_hxm(std::string_view level_name) {
    level_undo_hxm();
    DataFile file(filename_set_extension(level_name, ".HXM"));
    if (!file.found())
        return;
    const bool is_hxm = file.starts_with("HXM!");
    file.require_complete();
    if (!is_hxm)
        fatal_error("ID of HXM! file incorrect");
    const int version = file.read_int();
    if (version < OLDEST_HXM_VERSION)
        fatal_error("HXM! version too old (%d)", version);

    const std::string level(level_name);
    replace(file, level, "Robots number", N_robot_types, robot_info_read, Robot_info);
    replace(file, level, "Robots joint", N_robot_joints, robot_joints_read, Robot_joints);
    replace(file, level, "Polygon model", N_polygon_models, ham_read_models, Polygon_models,
            Dying_models, Dead_models);
    replace(file, level, "Object bitmap number", MAX_OBJ_BITMAPS, read_obj_bitmaps, Obj_bitmaps);
    replace(file, level, "Object bitmap pointer", MAX_OBJ_BITMAPS, read_obj_bitmap_ptrs,
            Obj_bitmap_ptrs);
    ham_check_tables(file);
    Replacing_level = level;
}

void level_undo_hxm() {
    for (; !Undo_steps.empty(); Undo_steps.pop_back())
        Undo_steps.back()();
    Replacing_level.clear();
}

std::string level_hxm_in_use() {
    return Replacing_level;
}
