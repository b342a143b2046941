// What the data tables must satisfy before the game may trust them. Sound numbers need no check:
// one that maps to nothing plays nothing.
#include <algorithm>
#include <functional>

#include "data/table_records.h"
#include "world/object.h"

namespace {

// Stands in for clips without frames. One frame and times above 0 let code divide by them or show
// frame 0 without a special case.
constexpr vclip UNUSED_VCLIP{.play_time = F1_0,
                             .num_frames = 1,
                             .frame_time = F1_0,
                             .flags = 0,
                             .sound_num = -1,
                             .frames = {},
                             .light_value = 0};

bool is_bitmap(int index) {
    return index < MAX_BITMAP_FILES;
}

bool is_texture(int texture) {
    return index_in_range(texture, MAX_TEXTURES);
}

bool is_vclip_or_none(int clip) {
    return none_or_in_range(clip, MAX_VCLIPS);
}

bool is_model_or_none(int model) {
    return model == -1 || model_exists(model);
}

// One test serves two tables: Sounds holds sample numbers, while Alt_sounds holds places in
// Sounds. The smaller limit suits both.
bool is_sound_entry(int entry) {
    return entry == NO_SOUND_ENTRY || entry < std::min(MAX_SOUNDS, MAX_SOUND_FILES);
}

// A count of 0 or less marks an unused clip.
bool frames_are(const auto& clip, auto is_sound) {
    // The count is compared with the array's size first, because taking a longer span than the
    // array holds would be undefined.
    return clip.num_frames <= std::ssize(clip.frames) &&
           std::ranges::all_of(std::span(clip.frames).first(std::max<int>(clip.num_frames, 0)),
                               is_sound);
}

bool texture_is_sound(const tmap_info& texture) {
    return none_or_in_range(texture.eclip_num, MAX_EFFECTS) &&
           none_or_in_range(texture.destroyed, MAX_TEXTURES);
}

// A clip without frames passes whatever else it holds, since tables_check replaces it at the end.
// One in use must have times above 0.
bool vclip_is_sound(const vclip& clip) {
    return clip.num_frames <= 0 ||
           (frames_are(clip, is_bitmap) && clip.play_time > 0 && clip.frame_time > 0);
}

bool effect_is_sound(const effect_clip& effect) {
    return frames_are(effect.vc, is_bitmap) &&
           index_in_range(effect.frame_count, MAX_VCLIP_FRAMES) &&
           none_or_in_range(effect.changing_wall_texture, MAX_TEXTURES) &&
           none_or_in_range(effect.changing_object_texture, MAX_OBJ_BITMAPS) &&
           none_or_in_range(effect.crit_clip, MAX_EFFECTS) &&
           none_or_in_range(effect.dest_bm_num, MAX_TEXTURES) &&
           is_vclip_or_none(effect.dest_vclip) && none_or_in_range(effect.dest_eclip, MAX_EFFECTS);
}

bool wall_clip_is_sound(const wall_clip& clip) {
    return frames_are(clip, is_texture);
}

// The list may end exactly at the end of the joint table, but not run past it.
bool joints_are_sound(const joint_list& list) {
    return list.n_joints >= 0 && list.offset >= 0 &&
           list.offset + list.n_joints <= MAX_ROBOT_JOINTS;
}

// The joint lists of the body follow those of the last gun.
bool guns_are_sound(const robot_info& robot) {
    // The upper bound is exclusive, so the + 1 allows a robot to have all MAX_GUNS guns.
    if (!index_in_range(robot.n_guns, MAX_GUNS + 1))
        return false;
    // Runs one past the guns to take in the body: with 2 guns, rows 0 and 1 are theirs and row 2
    // is the body's.
    for (int gun = 0; gun <= robot.n_guns; ++gun) {
        if (!std::ranges::all_of(robot.anim_states[gun], joints_are_sound))
            return false;
    }
    return std::ranges::all_of(std::span(robot.gun_submodels).first(robot.n_guns),
                               [](int submodel) { return submodel < MAX_SUBMODELS; });
}

bool drop_is_sound(const robot_info& robot) {
    // contains_id is a robot type or a powerup type, depending on contains_type, so the limit
    // changes with it. If nothing is contained, the id is not looked at.
    const int choices = robot.contains_type == OBJ_ROBOT ? N_robot_types : N_powerup_types;
    return robot.contains_count <= 0 || index_in_range(robot.contains_id, choices);
}

// A weapon type of -1 fails here, which is why tables_check first changes it for robots without
// guns.
bool robot_is_sound(const robot_info& robot) {
    return model_exists(robot.model_num) && is_vclip_or_none(robot.exp1_vclip_num) &&
           is_vclip_or_none(robot.exp2_vclip_num) &&
           index_in_range(robot.weapon_type, MAX_WEAPON_TYPES) && guns_are_sound(robot) &&
           drop_is_sound(robot);
}

bool weapon_is_sound(const weapon_info& weapon) {
    if (weapon.render_type == WEAPON_RENDER_POLYMODEL && !model_exists(weapon.model_num))
        return false;
    // -1 is a valid "none" for this field in general, but not when the clip is the weapon's only
    // picture.
    if (weapon.render_type == WEAPON_RENDER_VCLIP && weapon.weapon_vclip == -1)
        return false;
    return is_model_or_none(weapon.model_num_inner) && is_vclip_or_none(weapon.flash_vclip) &&
           is_vclip_or_none(weapon.robot_hit_vclip) && is_vclip_or_none(weapon.wall_hit_vclip) &&
           is_vclip_or_none(weapon.weapon_vclip) && is_bitmap(weapon.bitmap) &&
           is_bitmap(weapon.picture);
}

// Follows the chain of simpler models, each stored as its number + 1. A value of 6 leads to model
// 5, and if that one holds 0, the chain ends at -1 and passes. A missing model stops the walk at
// its own number and fails.
bool ends_in_a_simplest_model(const polymodel& model) {
    int simpler = model.simpler_model - 1;
    // The step limit ends a walk round a circle, such as two models that name each other.
    // `simpler` is then still a model's number, so the check fails.
    for (int steps = 0; steps < MAX_POLYGON_MODELS && model_exists(simpler); ++steps)
        simpler = Polygon_models[simpler].simpler_model - 1;
    return simpler == -1;
}

// A file may fill a table beyond its count, with entries that are used or with rubbish.
template <typename Entry, size_t Size>
void check_table(const DataFile& file, std::array<Entry, Size>& table, int count, auto is_sound,
                 const char* what) {
    // Entries within the count must all pass, or the file is at fault. Those after it are only
    // blanked if they do not pass, so that usable extras survive.
    file.require_all(table, count, is_sound, what);
    std::replace_if(table.begin() + count, table.end(), std::not_fn(is_sound), Entry{});
}

void check_pictures(const DataFile& file) {
    check_table(file, Textures, NumTextures, is_bitmap, "texture");
    // Runs parallel to Textures and shares its count.
    check_table(file, Tmap_info, NumTextures, texture_is_sound, "texture");
    check_table(file, Vclips, Num_vclips, vclip_is_sound, "animation");
    check_table(file, Effects, Num_effects, effect_is_sound, "effect");
    check_table(file, Wall_anims, Num_wall_anims, wall_clip_is_sound, "wall animation");
    // The gauges have no count of their own, so the whole table has to pass.
    file.require_all(Gauge_bitmaps, MAX_GAUGE_BITMAPS, is_bitmap, "gauge");
    check_table(file, Cockpit_bitmaps, Num_cockpits, is_bitmap, "cockpit");
    file.require_all(Obj_bitmaps, MAX_OBJ_BITMAPS, is_bitmap, "object bitmap");
    file.require_all(
        Obj_bitmap_ptrs, MAX_OBJ_BITMAPS, [](int entry) { return entry < MAX_OBJ_BITMAPS; },
        "object bitmap pointer");
    file.require(none_or_in_range(First_multi_bitmap_num, MAX_OBJ_BITMAPS), "ship texture",
                 First_multi_bitmap_num);
}

void check_things(const DataFile& file) {
    file.require_all(Polygon_models, N_polygon_models, ends_in_a_simplest_model, "polygon model");
    file.require_all(Dying_models, N_polygon_models, is_model_or_none, "dying model");
    file.require_all(Dead_models, N_polygon_models, is_model_or_none, "dead model");
    check_table(file, Robot_info, N_robot_types, robot_is_sound, "robot");
    check_table(
        file, Robot_joints, N_robot_joints,
        [](const robot_joint& joint) { return index_in_range(joint.jointnum, MAX_SUBMODELS); },
        "robot joint");
    check_table(file, Weapon_info, N_weapon_types, weapon_is_sound, "weapon");
    check_table(
        file, Powerup_info, N_powerup_types,
        [](const powerup_type_info& powerup) { return is_vclip_or_none(powerup.vclip_num); },
        "powerup");
    // The ship must have a model, whereas its explosion may be none.
    file.require(model_exists(Player_ship.model_num), "ship model", Player_ship.model_num);
    file.require(is_vclip_or_none(Player_ship.expl_vclip_num), "ship explosion",
                 Player_ship.expl_vclip_num);
}

}  // namespace

void tables_check(const DataFile& file) {
    // Comes first, since counts and entries from a file that was cut short are not worth checking.
    file.require_complete();
    // Has to come before check_things, which would turn these robots down for their weapon type.
    for (robot_info& robot : Robot_info) {
        if (robot.n_guns == 0 && robot.weapon_type == -1)
            robot.weapon_type = 0;  // it never fires, but its weapon is still looked up
    }
    file.require_all(Sounds, MAX_SOUNDS, is_sound_entry, "sound");
    file.require_all(Alt_sounds, MAX_SOUNDS, is_sound_entry, "substitute sound");
    check_pictures(file);
    check_things(file);
    // Done last, because check_table blanks bad entries past the count, and those then have no
    // frames either.
    std::ranges::replace_if(
        Vclips, [](const vclip& clip) { return clip.num_frames <= 0; }, UNUSED_VCLIP);
}
