#include "flow/saved_world.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "data/tables.h"
#include "flow/clock.h"
#include "flow/flow_rules.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "hud/automap.h"
#include "menus/message_box.h"
#include "misc/scoped_value.h"
#include "misc/text.h"
#include "render/morph.h"
#include "robots/ai.h"
#include "robots/ai_path.h"
#include "weapons/firing.h"
#include "world/object_record.h"
#include "world/reactor.h"
#include "world/wall.h"

namespace {

// Each link must be answered by the one back, which also rules out a ring.
bool explosion_chain_is_sound(const object& parent) {
    int previous = -1;
    for (int objnum = parent.attached_obj; objnum != -1;) {
        const object& explosion = Objects[objnum];
        const expl_info& links = explosion.ctype.expl_info;
        if (!object_exists(objnum) || explosion.control_type != CT_EXPLOSION ||
            links.attach_parent != object_number(parent) ||
            (previous != -1 && links.prev_attach != previous) ||
            (previous != -1 && objnum == parent.attached_obj))
            return false;
        previous = std::exchange(objnum, links.next_attach);
    }
    return true;
}

bool side_is_sound(const side& s) {
    return none_or_in_range(s.wall_num, Num_walls) && index_in_range(s.tmap_num, NumTextures) &&
           s.overlay_texture() < NumTextures;
}

// Thrust moves and turns a ship only through PF_USES_THRUST, its mass and its drag: without the
// flag, or with no mass or drag, it does neither, and a negative one turns the controls about. Its
// turns are slowed by five halves of the drag, which at 1.0 or more take all of each 1/64 s slice's
// turn. Every ship gets these from its table; the other flags bank, level and bob it, and come and
// go while it flies.
bool physics_can_fly(const phys_info& physics) {
    return (physics.flags & PF_USES_THRUST) && physics.mass > 0 && physics.drag > 0 &&
           int64_t{physics.drag} * 5 / 2 < F1_0;
}

void clear_objects() {
    Player_appear_pending = false;
    for (segment& seg : std::span(Segments).first(Highest_segment_index + 1))
        seg.objects = -1;
    object_array_truncate(1);
}

void link_objects() {
    object_free_list_rebuild();
    Object_next_signature = 0;
    for (object& obj : object_slots()) {
        Object_next_signature = std::max(Object_next_signature, obj.signature);
        if (obj.type == OBJ_NONE)
            continue;
        object_link_to_segment(object_number(obj), obj.segnum);
        // As in a level file: rows of zeros would leave the ship unable to turn or fly.
        obj.orient = object_sound_orientation(obj.orient, obj.segnum);
        Debris_count += obj.type == OBJ_DEBRIS;
        if (!explosion_chain_is_sound(obj))
            obj.attached_obj = -1;
    }
    ++Object_next_signature;
}

}  // namespace

void saved_objects_write(ByteWriter& out) {
    morph_finish_all();
    saved_table_write(out, Objects, Highest_object_index + 1, object_write_saved);
}

void saved_objects_read(ByteReader& in) {
    clear_objects();
    int count = 0;
    saved_table_read(in, Objects, count, "objects", object_read_saved);
    if (count == 0 || Objects[0].type == OBJ_NONE)
        in.fail();
    if (in.ok())
        link_objects();
}

void saved_objects_install(std::span<const object> objects) {
    clear_objects();
    std::ranges::copy(objects, Objects.begin());
    link_objects();
}

void saved_side_fields(ByteStream& io, side& s) {
    io.i16(s.wall_num);
    io.i16(s.tmap_num);
    io.u16(s.tmap_num2);
    if (io.reading() && !side_is_sound(s))
        io.fail();
}

void saved_sides_fields(ByteStream& io) {
    for (segment& seg : std::span(Segments).first(Highest_segment_index + 1)) {
        for (side& s : seg.sides)
            saved_side_fields(io, s);
    }
}

void saved_reactor_fields(ByteStream& io) {
    io.i32(Reactor_been_hit);
    io.i32(Reactor_player_seen);
    io.i32(Reactor_next_fire_time);
    io.i32(Reactor_present);
    io.i32(Dead_reactor_objnum);
    if (!none_or_in_range(Dead_reactor_objnum, MAX_OBJECTS))
        io.fail();
}

void saved_minds_write(ByteWriter& out) {
    saved_reactor_fields(out);
    ai_save_state(out);
    out.bytes(Automap_visited);
}

bool saved_minds_read(ByteReader& in, int version) {
    saved_reactor_fields(in);
    if (!in.ok() || !ai_restore_state(in, version))
        return false;
    in.bytes(Automap_visited);
    return in.ok();
}

bool saved_minds_are_sound(ByteReader& in, int version, int segment_count) {
    const ScopedValue pool_in_use(Path_pool_next, Path_pool_next);
    ByteWriter running;
    saved_minds_write(running);
    bool sound = false;
    {
        const ScopedValue segments(Highest_segment_index, segment_count - 1);
        sound = saved_minds_read(in, version);
    }
    // Against the running game's own mine, or its state would not pass.
    ByteReader undo(running.written());
    saved_minds_read(undo, SAVE_VERSION);
    return sound;
}

void saved_game_rearm() {
    Fusion_sound_time = Next_primary_fire_time = Next_secondary_fire_time = Game_clock;
    Primary_fire_last_clock = Game_clock;
    Fusion_release_time = 0;
}

bool saved_mission_load(std::string_view mission, int level,
                        const std::function<saved_fit()>& game_fits) {
    const std::string running(Current_mission_filename);
    const bool loaded = mission_load_by_name(mission);
    const saved_fit fit = loaded ? game_fits() : SAVED_GAME_DAMAGED;
    if (fit == SAVED_GAME_FITS)
        return true;
    // Named before the running mission, with its own levels, is back.
    const std::string level_file(fit == SAVED_LEVEL_UNREADABLE ? mission_level_file(level) : "");
    const std::string refusal = mission_refusal_text(
        text_format("Error!\nUnable to load mission\n'%s'\n", std::string(mission).c_str()));
    mission_load_by_name(running);  // by name: the new list may number the missions otherwise
    if (!loaded)
        newmenu_message_box(nullptr, {"Ok"}, "%s", refusal.c_str());
    else if (fit == SAVED_LEVEL_UNREADABLE)
        menu_notice(
            nullptr,
            text_format("The level file\n<%s>\ncannot be read", level_file.c_str()).c_str());
    else
        saved_game_report_damage();
    return false;
}

bool saved_ship_is_sound(std::span<const object> objects, int objnum, int player_num,
                         bool cooperative) {
    if (!index_in_range(objnum, std::ssize(objects)))
        return false;
    const object& ship = objects[objnum];
    if (ship.id != player_num)
        return false;
    if (cooperative && ship.type == OBJ_GHOST)
        return true;
    if (ship.type != OBJ_PLAYER || ship.movement_type != MT_PHYSICS ||
        !physics_can_fly(ship.mtype.phys_info))
        return false;
    // A dying ship has no controls, which it gets back before a game that is not shared is saved.
    return cooperative || ship.control_type == CT_FLYING;
}

void saved_game_report_damage() {
    menu_notice(nullptr, "This saved game\nis damaged");
}
