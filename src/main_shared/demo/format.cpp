/*
 * Converts the pieces of a demo between game state and bytes, with one list of fields for both
 * directions; the stream knows whether it is reading. Values that decide which fields follow are
 * transferred or derived before they are needed, and the writer derives them just as the reader
 * does. An object thus goes through type, id, position and kind before its movement, control and
 * render fields. A bad value fails the stream, and the functions return early where going on would
 * use it as an index.
 */
#include "demo/format.h"

#include <algorithm>
#include <cstring>

#include "data/ids.h"
#include "data/tables.h"
#include "demo/demo_rules.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "multi/netgame.h"
#include "robots/boss.h"
#include "weapons/selection.h"
#include "world/geometry.h"
#include "world/object_record.h"
#include "world/packed_position.h"

namespace {

constexpr fix HOSTAGE_SIZE = 5.0_fix;
constexpr int LIFE_SHIFT = 12;

// Gives false also when the stream had failed earlier, even if this condition holds, so callers
// can use it as their one test before going on.
bool require(ByteStream& io, bool condition) {
    if (!condition)
        io.fail();
    return io.ok();
}

// A byte below `count`. The field keeps its value when the byte is not.
void bounded_byte(ByteStream& io, auto& field, int count) {
    auto value = field;
    io.u8(value);
    if (!io.reading() || require(io, value < count))
        field = value;
}

// Stores the amount rounded to the nearest whole: 99.6 is written as 100 and read back as 100.0.
// Only reading assigns it, so that recording doesn't round the player's real energy or shields.
void whole_units(ByteStream& io, fix& amount) {
    int units = fix_to_int(amount + 0.5_fix);
    io.u8(units);
    if (io.reading())
        amount = fix_from_int(units);
}

bool is_drawn_as_model(const object& obj) {
    return obj.render_type == RT_POLYOBJ || obj.render_type == RT_MORPH;
}

bool has_orientation(const object& obj) {
    return is_drawn_as_model(obj) || obj.render_type == RT_HOSTAGE || obj.type == OBJ_CAMERA;
}

// Around a level change a sound demo names segments that the loaded level lacks.
void position_fields(ByteStream& io, object& obj) {
    packed_position packed = io.reading() ? packed_position{} : position_pack(obj);
    if (has_orientation(obj)) {
        for (int8_t& element : packed.orient)
            io.i8(element);
    }
    for (int16_t* field : {&packed.x, &packed.y, &packed.z, &packed.segment, &packed.velocity_x,
                           &packed.velocity_y, &packed.velocity_z})
        io.i16(*field);
    if (io.reading() && require(io, index_in_range(packed.segment, MAX_SEGMENTS))) {
        position_expand(obj, packed);
        obj.segnum = packed.segment;
    }
}

// Sets the model and size when writing as well. The index is checked before it reaches
// Polygon_models.
void take_model(ByteStream& io, object& obj, int model_num) {
    if (!require(io, index_in_range(model_num, N_polygon_models)))
        return;
    obj.rtype.pobj_info.model_num = model_num;
    obj.size = Polygon_models[model_num].rad;
}

// The common kinds of object store no control, movement or size. The writer goes by the implied
// ones as the reader must, or a wreck's other model would put the two out of step.
void kind_fields(ByteStream& io, object& obj) {
    // Needs type and id to be in place already. Since the implied values are assigned in both
    // directions, a writer that wants to keep the object's own must pass a copy.
    switch (obj.type) {
    case OBJ_ROBOT:
        if (!require(io, obj.id < N_robot_types))
            return;
        obj.control_type = CT_AI;
        obj.movement_type = demo_robot_movement(obj.id);
        obj.ctype.ai_info.IS_CLOAKED = Robot_info[obj.id].cloak_type != 0;
        return take_model(io, obj, Robot_info[obj.id].model_num);
    case OBJ_HOSTAGE:
        obj.control_type = CT_POWERUP;
        obj.movement_type = MT_NONE;
        obj.size = HOSTAGE_SIZE;
        return;
    case OBJ_PLAYER:
        obj.control_type = CT_NONE;
        obj.movement_type = MT_PHYSICS;
        return take_model(io, obj, Player_ship.model_num);
    case OBJ_POWERUP:
        obj.control_type = CT_POWERUP;
        io.u8(obj.movement_type);
        if (require(io, obj.id < MAX_POWERUP_TYPES))
            obj.size = Powerup_info[obj.id].size;
        return;
    case OBJ_CLUTTER:
        obj.control_type = CT_NONE;
        obj.movement_type = MT_NONE;
        return take_model(io, obj, obj.id);
    default:
        io.u8(obj.control_type);
        io.u8(obj.movement_type);
        io.i32(obj.size);
    }
}

// An animated shot takes its frame from its life, and so needs all of it.
void life_fields(ByteStream& io, object& obj) {
    if (obj.type == OBJ_WEAPON && obj.render_type == RT_WEAPON_VCLIP)
        return io.i32(obj.lifeleft);
    // Keeps the life in steps of 4096, at most 255 of them: 10000 becomes 2 and comes back as
    // 8192. The object is coarsened when writing too.
    int coarse = std::min(obj.lifeleft >> LIFE_SHIFT, 255);
    io.u8(coarse);
    obj.lifeleft = coarse << LIFE_SHIFT;
}

void boss_cloak_field(ByteStream& io, object& robot) {
    int8_t& cloaked = robot.ctype.ai_info.IS_CLOAKED;
    // When writing, the clock decides, and both ends of the cloaking time count as uncloaked. When
    // reading, the stored byte replaces this result, as well as the cloak that kind_fields took
    // from the robot's type.
    cloaked = Game_clock > Boss_cloak_start_time && Game_clock < Boss_cloak_end_time;
    io.i8(cloaked);
}

// Goes by the movement type that kind_fields has set or transferred; other types store nothing
// here.
void movement_fields(ByteStream& io, object& obj) {
    if (obj.movement_type == MT_PHYSICS) {
        io.vector(obj.mtype.phys_info.velocity);
        io.vector(obj.mtype.phys_info.thrust);
    } else if (obj.movement_type == MT_SPINNING) {
        io.vector(obj.mtype.spin_rate);
    }
}

void control_fields(ByteStream& io, object& obj) {
    if (obj.control_type == CT_EXPLOSION) {
        io.i32(obj.ctype.expl_info.spawn_time);
        io.i32(obj.ctype.expl_info.delete_time);
        io.i16(obj.ctype.expl_info.delete_objnum);
    } else if (obj.control_type == CT_LIGHT) {
        io.i32(obj.ctype.light_info.intensity);
    }
}

void model_fields(ByteStream& io, object& obj) {
    pobj_info& model = obj.rtype.pobj_info;
    // Robots, players and clutter got their model from kind_fields. Their subobj_flags aren't
    // stored, and stay zero in an object being read.
    if (obj.type != OBJ_ROBOT && obj.type != OBJ_PLAYER && obj.type != OBJ_CLUTTER) {
        io.i32(model.model_num);
        io.i32(model.subobj_flags);
    }
    if (!require(io, index_in_range(model.model_num, N_polygon_models)))
        return;
    if (obj.type != OBJ_PLAYER && obj.type != OBJ_DEBRIS) {
        // The stream holds no count of angles; it follows from the model. A reader whose model has
        // another number of submodels would lose its place in the stream.
        for (int i = 0; i < Polygon_models[model.model_num].n_models; ++i)
            io.angles(model.anim_angles[i]);
    }
    io.i32(model.tmap_override);
}

void render_fields(ByteStream& io, object& obj) {
    if (is_drawn_as_model(obj)) {
        model_fields(io, obj);
    } else if (obj.render_type != RT_NONE && obj.render_type != RT_WEAPON_BITMAP) {
        io.i32(obj.rtype.vclip_info.vclip_num);
        io.i32(obj.rtype.vclip_info.frame_time);
        io.i8(obj.rtype.vclip_info.frame_num);
    }
}

void finish_reading(ByteStream& io, object& obj) {
    object in_this_level = obj;
    // The check is made on a copy placed in segment 0, as the real segment may be missing from the
    // loaded level. The object keeps the segment it was read with.
    in_this_level.segnum = 0;
    if (!require(io, object_is_sound(in_this_level)))
        return;
    if (obj.render_type == RT_FIREBALL && obj.control_type == CT_EXPLOSION &&
        obj.id == VCLIP_ROBOT_APPEARS && segment_exists(obj.segnum))
        obj.orient = segment_orientation(obj.segnum);
}

void clear_for_reading(object& obj) {
    obj = {};
    // A zero in these links would name object 0, so they have to be set to -1 after the clearing.
    obj.next = obj.prev = obj.attached_obj = -1;
    expl_info& chain = obj.ctype.expl_info;
    chain.attach_parent = chain.prev_attach = chain.next_attach = -1;
}

}  // namespace

void demo_string_fields(ByteStream& io, std::span<char> field) {
    // The length includes the terminator: "BOB" is stored as 4 and four characters. A writer's
    // field must therefore hold terminated text.
    size_t length = io.reading() ? 0 : std::strlen(field.data()) + 1;
    io.u8(length);
    if (!require(io, length <= field.size()))
        return;
    for (char& c : field.first(length))
        io.u8(c);
    // Ends the text even if the stream's last character wasn't zero. A length of 0 gives an empty
    // string.
    field[length == 0 ? 0 : length - 1] = '\0';
}

void demo_object_fields(ByteStream& io, object& obj) {
    if (io.reading())
        clear_for_reading(obj);
    io.u8(obj.render_type);
    io.u8(obj.type);
    if (!require(io, obj.type < NUM_OBJECT_TYPES))
        return;
    // An undrawn object that is no camera takes just these two bytes. When read, the rest of it
    // stays cleared.
    if (obj.render_type == RT_NONE && obj.type != OBJ_CAMERA)
        return;

    io.u8(obj.id);
    io.u8(obj.flags);
    io.u16(obj.signature);
    position_fields(io, obj);
    kind_fields(io, obj);
    // After a failure the id may be out of range, and the boss test below uses it as an index into
    // Robot_info.
    if (!io.ok())
        return;
    io.vector(obj.last_pos);
    life_fields(io, obj);
    if (obj.type == OBJ_ROBOT && Robot_info[obj.id].boss_flag)
        boss_cloak_field(io, obj);
    movement_fields(io, obj);
    control_fields(io, obj);
    render_fields(io, obj);
    if (io.reading())
        finish_reading(io, obj);
}

void demo_team_fields(ByteStream& io) {
    io.u8(Netgame.team_membership);
    for (callsign_text& title : Netgame.team_titles)
        demo_string_fields(io, title.buffer());
}

// Takes the mode as a parameter because Game_mode is 0 during playback. Outside multiplayer only
// the local score is stored.
void demo_roster_fields(ByteStream& io, int game_mode) {
    if (!(game_mode & GM_MULTI))
        return io.i32(local_player().score);
    // The bound is one more than MAX_PLAYERS so that a full game passes. A larger count is not
    // taken over, which keeps the loop below within Players.
    bounded_byte(io, N_players, MAX_PLAYERS + 1);
    for (player& p : std::span(Players).first(N_players)) {
        demo_string_fields(io, p.name.buffer());
        bounded_byte(io, p.connect_state, CONNECT_WAITING + 1);
        if (game_mode & GM_MULTI_COOP) {
            io.i32(p.score);
        } else {
            io.i16(p.deaths_total);
            io.i16(p.net_kills);
        }
    }
}

void demo_armament_fields(ByteStream& io) {
    player& me = local_player();
    for (uint16_t& ammo : me.primary_ammo)
        io.u16(ammo);
    for (uint16_t& ammo : me.secondary_ammo)
        io.u16(ammo);
    bounded_byte(io, me.laser_level, DEMO_HIGHEST_LASER_LEVEL + 1);
}

// Energy and shields lose their fractions here, while the flags are kept whole. A weapon number
// out of range fails the stream and leaves the current selection as it was.
void demo_condition_fields(ByteStream& io) {
    player& me = local_player();
    whole_units(io, me.energy);
    whole_units(io, me.shields);
    io.i32(me.flags);
    bounded_byte(io, Primary_weapon, MAX_PRIMARY_WEAPONS);
    bounded_byte(io, Secondary_weapon, MAX_SECONDARY_WEAPONS);
}
