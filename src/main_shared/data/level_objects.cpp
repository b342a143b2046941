// The objects of a level file.
#include <algorithm>

#include "data/level_file.h"
#include "data/level_parts.h"
#include "data/tables.h"
#include "world/object_record.h"
#include "world/physics.h"

namespace {

constexpr int VERSION_WITH_POWERUP_COUNTS = 25;
int Level_player_count;

void read_mind(ByteReader& in, object& robot, int version) {
    ai_info& ai = robot.ctype.ai_info;
    ai_info_head_fields(in, ai);
    // Read to keep the stream in step; the value is overwritten below.
    in.i16(ai.path_index);
    level_read_path_ends(in, ai, version);

    // Editors leave a stale home and path in robots that use neither.
    if (!none_or_in_range(ai.hide_segment, Num_segments))
        ai.hide_segment = robot.segnum;
    ai.path_start = -1;
    ai.path_length = 0;
    ai.path_index = 0;
}

void read_control(ByteReader& in, object& obj, int version) {
    expl_info& explosion = obj.ctype.expl_info;
    laser_info& laser = obj.ctype.laser_info;
    // The number of bytes that follow depends on the control type, so a wrong set of fields here
    // would misplace everything read after it.
    switch (obj.control_type) {
    case CT_AI:
        read_mind(in, obj, version);
        break;
    case CT_EXPLOSION:
        in.i32(explosion.spawn_time);
        in.i32(explosion.delete_time);
        in.i16(explosion.delete_objnum);
        // The file holds no attachment links, so they start as none.
        explosion.attach_parent = explosion.prev_attach = explosion.next_attach = -1;
        break;
    case CT_WEAPON:
        in.i16(laser.parent_type);
        in.i16(laser.parent_num);
        in.i32(laser.parent_signature);
        break;
    case CT_POWERUP:
        // A version 24 file has no count, and the powerup gets 1 without anything being read; from
        // 25 on, four bytes are taken.
        obj.ctype.powerup_info.count =
            version >= VERSION_WITH_POWERUP_COUNTS ? stream_read_s32(in) : 1;
        break;
    case CT_LIGHT:
        in.i32(obj.ctype.light_info.intensity);
        break;
    default:
        break;
    }
}

void read_look(ByteReader& in, object& obj) {
    if (obj.render_type == RT_POLYOBJ || obj.render_type == RT_MORPH)
        object_model_fields(in, obj.rtype.pobj_info);
    else if (obj.render_type != RT_NONE && obj.render_type != RT_WEAPON_BITMAP)
        object_vclip_fields(in, obj.rtype.vclip_info);
}

void level_read_object(ByteReader& in, object& obj, int version) {
    obj = {};
    // Clearing is not enough for the links, as 0 is a valid object number and -1 means none.
    obj.next = obj.prev = obj.attached_obj = -1;
    in.u8(obj.type);
    in.u8(obj.id);
    // These types must be known before read_control and read_look, which choose their fields by
    // them.
    in.u8(obj.control_type);
    in.u8(obj.movement_type);
    in.u8(obj.render_type);
    in.u8(obj.flags);
    in.i16(obj.segnum);
    object_pose_fields(in, obj);
    object_movement_fields(in, obj);
    read_control(in, obj, version);
    read_look(in, obj);
}

void check_robot(object& robot) {
    // Also guards the remainder below against a division by zero.
    if (N_robot_types == 0)
        return;  // no id is sound then
    // A number beyond the table wraps round: with 30 types, 33 becomes 3. Powerups and weapons
    // fall back to 0 instead.
    robot.id %= N_robot_types;
    const robot_info& info = Robot_info[robot.id];
    if (robot.render_type == RT_POLYOBJ) {
        robot.rtype.pobj_info.model_num = info.model_num;
        robot.size = Polygon_models[info.model_num].rad;
    }
    if (robot.movement_type == MT_PHYSICS) {
        robot.mtype.phys_info.mass = info.mass;
        robot.mtype.phys_info.drag = info.drag;
    }
}

void check_player(object& ship) {
    if (&ship == ConsoleObject)
        object_init_player_ship();
    else if (ship.render_type == RT_POLYOBJ)
        ship.rtype.pobj_info.model_num = Player_ship.model_num;
    matrix_reorthogonalize(ship.orient);

    // Starts beyond the last player's go when the level is set up.
    ship.id = static_cast<uint8_t>(Level_player_count++ % MAX_PLAYERS);
}

// The data tables hold over what the level was saved with.
void level_check_object(object& obj) {
    obj.lifeleft = IMMORTAL_LIFE;
    switch (obj.type) {
    case OBJ_ROBOT:
        Level_robot_count++;
        check_robot(obj);
        break;
    case OBJ_POWERUP:
        // Mended before it is used as an index into Powerup_info.
        if (obj.id >= N_powerup_types)
            obj.id = 0;
        obj.control_type = CT_POWERUP;
        obj.size = Powerup_info[obj.id].size;
        break;
    case OBJ_WEAPON:
        if (obj.id >= N_weapon_types)
            obj.id = 0;
        break;
    case OBJ_CNTRLCEN:
        obj.render_type = RT_POLYOBJ;
        obj.control_type = CT_CNTRLCEN;
        break;
    case OBJ_PLAYER:
        check_player(obj);
        break;
    case OBJ_HOSTAGE:
        obj.render_type = RT_HOSTAGE;
        obj.control_type = CT_POWERUP;
        break;
    default:
        break;
    }
}

}  // namespace

int level_read_objects(ByteReader& in, const game_fileinfo& info) {
    Object_next_signature = 0;
    Level_player_count = 0;
    Level_robot_count = 0;
    // An offset of -1 stands for an absent section, so only lower ones are refused.
    if (info.objects.offset < -1)
        level_refuse("Error seeking to object_offset in gamesave");
    const int count = level_enter_section(in, info.objects);
    // Exactly MAX_OBJECTS is refused too, which leaves at least one slot free.
    if (count >= MAX_OBJECTS)
        level_refuse("Level contains over MAX_OBJECTS(%d) objects.", MAX_OBJECTS);

    for (object& obj : std::span(Objects).first(count)) {
        level_read_object(in, obj, info.version);
        // Rows of zeros would leave a ship unable to turn or move, and a robot undrawn.
        obj.orient = object_sound_orientation(obj.orient, obj.segnum);
        obj.signature = Object_next_signature++;
        // Comes after the repair of the orientation, because check_player reorthogonalizes that
        // matrix.
        level_check_object(obj);
        level_adapt_object(obj, info.version);
        // An object beyond the last segment is emptied and does not fail the load for that. Its
        // slot still counts, so the objects after it keep their numbers.
        if (obj.type == OBJ_NONE || obj.segnum > Highest_segment_index) {
            obj.type = OBJ_NONE;
            obj.segnum = -1;
            obj.signature = -1;
        }
        if (!object_is_sound(obj))
            in.fail();
    }
    // Counted after the loop, so that a ship emptied for its segment does not pass for a start.
    if (std::ranges::count(std::span(Objects).first(count), OBJ_PLAYER, &object::type) == 0)
        in.fail();  // there is nowhere to start
    return count;
}
