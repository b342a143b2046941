/*
 * Fills the first game's data tables from the start of its PIG file, then checks them. The file is
 * one run of fields without offsets between the tables, so each function must take exactly the
 * bytes of its record, in the order of the file. One field too many or too few would shift all
 * that comes after it. The counts are stored in globals as they are read, and the checks at the
 * end rely on them.
 */
#include "data/pig_tables.h"

#include "data/table_records.h"
#include "misc/error.h"

namespace {

constexpr size_t TEXTURE_NAME_SIZE = 13;

void tmap_info_read(ByteReader& in, tmap_info& texture) {
    // The name is passed over, not kept.
    in.pad(TEXTURE_NAME_SIZE);
    in.u8(texture.flags);
    in.i32(texture.lighting);
    in.i32(texture.damage);
    in.i32(texture.eclip_num);
    // Not in this file's records, so it is set here to stand for none.
    texture.destroyed = -1;
}

void read_robot_body(ByteReader& in, robot_info& robot) {
    in.i32(robot.model_num);
    in.i32(robot.n_guns);
    vector_list_fields(in, robot.gun_points);
    in.bytes(robot.gun_submodels);
    // The list gives the order in the file: five 16-bit numbers in a row. Reordering it would swap
    // the fields' values without any error.
    for (int16_t* number : {&robot.exp1_vclip_num, &robot.exp1_sound_num, &robot.exp2_vclip_num,
                            &robot.exp2_sound_num, &robot.weapon_type})
        in.i16(*number);
    robot_contents_fields(in, robot);
    in.i32(robot.score_value);
    for (fix* figure : {&robot.lighting, &robot.strength, &robot.mass, &robot.drag})
        in.i32(*figure);
}

void robot_info_read(ByteReader& in, robot_info& robot) {
    read_robot_body(in, robot);
    // Each figure is stored for all difficulties before the next figure begins. The order of this
    // list is that of the file, which differs from a plain grouping by meaning.
    for (auto* values :
         {&robot.field_of_view, &robot.firing_wait, &robot.turn_time, &robot.fire_power,
          &robot.shield, &robot.max_speed, &robot.circle_distance})
        int_list_fields(in, *values);
    in.bytes(robot.rapidfire_count);
    in.bytes(robot.evade_speed);
    for (uint8_t* trait : {&robot.cloak_type, &robot.attack_type, &robot.boss_flag,
                           &robot.see_sound, &robot.attack_sound, &robot.claw_sound})
        in.u8(*trait);
    robot_animations_fields(in, robot.anim_states);
    in.i32(robot.always_0xabcd);
}

void weapon_info_read(ByteReader& in, weapon_info& weapon) {
    in.i8(weapon.render_type);
    // These numbers take one byte in the file but 16 bits in the table, so that they can also say
    // that there is none. The sounds between them are stored with 16 bits.
    weapon.model_num = read_optional_byte(in);
    weapon.model_num_inner = read_optional_byte(in);
    in.u8(weapon.persistent);
    weapon.flash_vclip = read_optional_byte(in);
    in.i16(weapon.flash_sound);
    weapon.robot_hit_vclip = read_optional_byte(in);
    in.i16(weapon.robot_hit_sound);
    weapon.wall_hit_vclip = read_optional_byte(in);
    in.i16(weapon.wall_hit_sound);
    in.u8(weapon.fire_count);
    in.u8(weapon.ammo_usage);
    weapon.weapon_vclip = read_optional_byte(in);
    in.u8(weapon.destroyable);
    // This byte and the three further down have no field in the table, but must be passed over to
    // reach the next one.
    in.pad(1);
    in.u8(weapon.bounce);
    in.u8(weapon.homing_flag);
    in.pad(3);
    in.i32(weapon.energy_usage);
    in.i32(weapon.fire_wait);
    weapon_shot_fields(in, weapon);
}

// Gives the count, which comes first.
int read_table(DataFile& file, const char* what, auto& table, auto fields) {
    const int count = file.read_count(what, static_cast<int>(table.size()));
    for (auto& entry : table)
        fields(file.in, entry);
    return count;
}

// One count serves two arrays, stored one after the other, which is why `read_table` does not fit
// here.
void read_textures(DataFile& file) {
    NumTextures = file.read_count("textures", MAX_TEXTURES);
    word_list_fields(file.in, Textures);
    for (tmap_info& texture : Tmap_info)
        tmap_info_read(file.in, texture);
}

void read_sound_maps(ByteReader& in) {
    in.bytes(Sounds);
    in.bytes(Alt_sounds);
}

void read_models(DataFile& file) {
    // Read without a limit, so that too many models end in the message below. Unlike the other
    // tables, only as many models as counted are in the file.
    N_polygon_models = file.read_count("polygon models");
    if (N_polygon_models > MAX_POLYGON_MODELS)
        fatal_error("Too many polymodels in piggy file!");
    polymodel_read(file, N_polygon_models, 0);
}

void read_object_types(DataFile& file) {
    Num_total_object_types = file.read_count("object types", MAX_OBJECT_TYPES);
    file.in.bytes(ObjType);
    file.in.bytes(ObjId);
    int_list_fields(file.in, ObjStrength);
}

void read_reactor_guns(DataFile& file) {
    N_controlcen_guns = file.read_count("reactor guns", MAX_CONTROLCEN_GUNS);
    vector_list_fields(file.in, Controlcen_gun_points);
    vector_list_fields(file.in, Controlcen_gun_dirs);
}

// Only a reactor's `ObjId` is tested as a model, since other kinds may hold a type number there.
// Loading a level later gives that number to its reactor without testing it again.
void check_fixture_models(const DataFile& file) {
    for (int entry = 0; entry < Num_total_object_types; ++entry) {
        if (ObjType[entry] == OBJECT_KIND_REACTOR)
            file.require(model_exists(ObjId[entry]), "reactor model", ObjId[entry]);
    }
    for (const int model : {Exit_modelnum, Destroyed_exit_modelnum})
        file.require(model_exists(model), "exit model", model);
}

}  // namespace

void game_tables_read_from_pig(DataFile& file) {
    ByteReader& in = file.in;
    read_textures(file);
    read_sound_maps(in);
    Num_vclips = read_table(file, "animations", Vclips, vclip_fields);
    Num_effects = read_table(file, "effects", Effects, effect_clip_fields);
    Num_wall_anims = read_table(file, "wall animations", Wall_anims, wall_clip_fields);
    N_robot_types = read_table(file, "robots", Robot_info, robot_info_read);
    N_robot_joints = read_table(file, "robot joints", Robot_joints, robot_joint_fields);
    N_weapon_types = read_table(file, "weapons", Weapon_info, weapon_info_read);
    N_powerup_types = read_table(file, "powerups", Powerup_info, powerup_type_fields);
    read_models(file);
    word_list_fields(in, Gauge_bitmaps);
    int_list_fields(in, Dying_models);
    int_list_fields(in, Dead_models);
    word_list_fields(in, Obj_bitmaps);
    word_list_fields(in, Obj_bitmap_ptrs);
    player_ship_fields(in, Player_ship);
    Num_cockpits = file.read_count("cockpits", MAX_COCKPIT_BITMAPS);
    word_list_fields(in, Cockpit_bitmaps);
    // Overwrites what the first call read. That call is still needed to move past the first copy.
    read_sound_maps(in);  // stored twice; this copy holds
    read_object_types(file);
    First_multi_bitmap_num = file.read_int();
    read_reactor_guns(file);
    Exit_modelnum = file.read_int();
    Destroyed_exit_modelnum = file.read_int();

    // The checks wait until everything is read, as the reactor and exit models are named only
    // after the models themselves.
    tables_check(file);
    check_fixture_models(file);
}
