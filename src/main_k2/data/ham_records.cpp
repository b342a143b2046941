#include "data/ham_records.h"

#include "3d/interp.h"

namespace {

void read_robot_body(ByteReader& in, robot_info& robot) {
    in.i32(robot.model_num);
    vector_list_fields(in, robot.gun_points);
    in.bytes(robot.gun_submodels);
    in.i16(robot.exp1_vclip_num);
    in.i16(robot.exp1_sound_num);
    in.i16(robot.exp2_vclip_num);
    in.i16(robot.exp2_sound_num);
    robot.weapon_type = read_optional_byte(in);
    robot.weapon_type2 = read_optional_byte(in);
    in.u8(robot.n_guns);
    robot_contents_fields(in, robot);
    in.u8(robot.kamikaze);
    in.i16(robot.score_value);
    in.u8(robot.badass);
    in.u8(robot.energy_drain);
    in.i32(robot.lighting);
    in.i32(robot.strength);
    in.i32(robot.mass);
    in.i32(robot.drag);
}

void read_robot_mind(ByteReader& in, robot_info& robot) {
    for (auto* values : {&robot.field_of_view, &robot.firing_wait, &robot.firing_wait2,
                         &robot.turn_time, &robot.max_speed, &robot.circle_distance})
        int_list_fields(in, *values);
    in.bytes(robot.rapidfire_count);
    in.bytes(robot.evade_speed);
    in.u8(robot.cloak_type);
    in.u8(robot.attack_type);
    in.u8(robot.see_sound);
    in.u8(robot.attack_sound);
    in.u8(robot.claw_sound);
    in.u8(robot.taunt_sound);
    in.u8(robot.boss_flag);
    in.u8(robot.companion);
    in.u8(robot.smart_blobs);
    in.u8(robot.energy_blobs);
    in.u8(robot.thief);
    in.u8(robot.pursuit);
    in.u8(robot.lightcast);
    in.u8(robot.death_roll);
    in.u8(robot.flags);
    in.pad(3);
    in.u8(robot.deathroll_sound);
    in.u8(robot.glow);
    in.u8(robot.behavior);
    in.u8(robot.aim);
    robot_animations_fields(in, robot.anim_states);
    in.i32(robot.always_0xabcd);
}

void read_weapon(ByteReader& in, weapon_info& weapon) {
    in.i8(weapon.render_type);
    in.u8(weapon.persistent);
    in.i16(weapon.model_num);
    in.i16(weapon.model_num_inner);
    weapon.flash_vclip = read_optional_byte(in);
    weapon.robot_hit_vclip = read_optional_byte(in);
    in.i16(weapon.flash_sound);
    weapon.wall_hit_vclip = read_optional_byte(in);
    in.u8(weapon.fire_count);
    in.i16(weapon.robot_hit_sound);
    in.u8(weapon.ammo_usage);
    weapon.weapon_vclip = read_optional_byte(in);
    in.i16(weapon.wall_hit_sound);
    in.u8(weapon.destroyable);
    in.u8(weapon.matter);
    in.u8(weapon.bounce);
    in.u8(weapon.homing_flag);
    in.u8(weapon.speedvar);
    in.u8(weapon.flags);
    in.u8(weapon.flash);
    in.u8(weapon.afterburner_size);
    weapon.children = read_optional_byte(in);
    in.i32(weapon.energy_usage);
    in.i32(weapon.fire_wait);
    in.i32(weapon.multi_damage_scale);
    weapon_shot_fields(in, weapon);
    in.u16(weapon.hires_picture);
}

bool second_weapon_is_sound(const robot_info& robot) {
    return none_or_in_range(robot.weapon_type2, MAX_WEAPON_TYPES);
}

bool weapon_extras_are_sound(const weapon_info& weapon) {
    return none_or_in_range(weapon.children, MAX_WEAPON_TYPES) &&
           weapon.hires_picture < MAX_BITMAP_FILES;
}

bool reactor_is_sound(const reactor& core) {
    return model_exists(core.model_num) && index_in_range(core.n_guns, MAX_GUNS + 1);
}

}  // namespace

void tmap_info_fields(ByteStream& io, tmap_info& texture) {
    io.u8(texture.flags);
    io.pad(3);
    io.i32(texture.lighting);
    io.i32(texture.damage);
    io.i16(texture.eclip_num);
    io.i16(texture.destroyed);
    io.i16(texture.slide_u);
    io.i16(texture.slide_v);
}

void reactor_fields(ByteStream& io, reactor& core) {
    io.i32(core.model_num);
    io.i32(core.n_guns);
    vector_list_fields(io, core.gun_points);
    vector_list_fields(io, core.gun_dirs);
}

void robot_info_read(DataFile& file, int count, int first) {
    for (robot_info& robot : std::span(Robot_info).subspan(first, count)) {
        read_robot_body(file.in, robot);
        read_robot_mind(file.in, robot);
    }
}

void robot_joints_read(DataFile& file, int count, int first) {
    for (robot_joint& joint : std::span(Robot_joints).subspan(first, count))
        robot_joint_fields(file.in, joint);
}

void weapon_info_read(DataFile& file, int count, int first) {
    for (weapon_info& weapon : std::span(Weapon_info).subspan(first, count))
        read_weapon(file.in, weapon);
}

void ham_read_models(DataFile& file, int count, int first) {
    polymodel_read(file, count, first);
    for (polymodel& model : std::span(Polygon_models).subspan(first, count))
        r3d_prepare_polygon_model(model.model_data);
    int_list_fields(file.in, std::span(Dying_models).subspan(first, count));
    int_list_fields(file.in, std::span(Dead_models).subspan(first, count));
}

void ham_check_tables(const DataFile& file) {
    tables_check(file);
    file.require_all(Robot_info, N_robot_types, second_weapon_is_sound, "robot");
    file.require_all(Weapon_info, N_weapon_types, weapon_extras_are_sound, "weapon");
    file.require_all(Reactors, Num_reactors, reactor_is_sound, "reactor");
    file.require_all(
        Gauge_bitmaps_hires, MAX_GAUGE_BITMAPS, [](int index) { return index < MAX_BITMAP_FILES; },
        "gauge");
    file.require(model_exists(Marker_model_num), "marker model", Marker_model_num);
}
