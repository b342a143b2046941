// The object table: its free list, the segments' lists and the chains of explosions.
#include "world/object.h"

#include <algorithm>
#include <utility>

#include "data/ids.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "misc/rand.h"
#include "sound/digi.h"
#include "weapons/explosion.h"
#include "world/collide.h"
#include "world/geometry.h"
#include "world/random_vector.h"
#include "world/world_rules.h"

namespace {

// Reclaiming starts with two slots left and asks for ten to be free, so that it need not run at
// each creation.
constexpr int NEARLY_FULL = MAX_OBJECTS - 2;
constexpr int SLOTS_KEPT_WHEN_NEARLY_FULL = MAX_OBJECTS - 10;
constexpr fix NEW_OBJECT_SHIELDS = 20.0_fix;
constexpr int SPARK_SOUND_CHANCE = 8192;  // of 32768

// The entries from num_objects on are the free numbers, the next to be taken first.
std::array<int16_t, MAX_OBJECTS> Object_free_list;

// OBJ_NONE is what makes a slot count as free. The segment of -1 makes a later unlink return at
// once.
void mark_free(object& obj) {
    obj.type = OBJ_NONE;
    obj.segnum = -1;
    obj.signature = -1;
}

void start_weapon(object& weapon) {
    weapon.ctype.laser_info.multiplier = F1_0;
    weapon.ctype.laser_info.creation_time = Game_clock;
    weapon.ctype.laser_info.last_hit_object = -1;
    if (Weapon_info[weapon.id].persistent)
        weapon.mtype.phys_info.flags |= PF_PERSISTENT;
}

// Reads type, id, control and render type, so object_create fills those in first.
void start_own_data(object& obj) {
    if (obj.type == OBJ_WEAPON)
        start_weapon(obj);
    if (obj.control_type == CT_POWERUP)
        obj.ctype.powerup_info = {.count = 1, .creation_time = Game_clock, .flags = 0};
    if (obj.control_type == CT_EXPLOSION) {
        expl_info& chain = obj.ctype.expl_info;
        // The links need -1 for none, because 0 is a valid object number.
        chain.attach_parent = chain.prev_attach = chain.next_attach = -1;
    }
    if (obj.render_type == RT_POLYOBJ)
        obj.rtype.pobj_info.tmap_override = -1;
}

// The flag `all` matters to weapons alone. Other kinds go only if they are already blowing up.
bool is_transient(const object& obj, bool all) {
    switch (obj.type) {
    case OBJ_NONE:
        return false;
    case OBJ_FIREBALL:
    case OBJ_DEBRIS:
        return true;
    case OBJ_WEAPON:
        return weapon_is_transient(obj, all);
    default:
        return (obj.flags & OF_BLOWING_UP) != 0;
    }
}

}  // namespace

// Gives -1 when the table is full. The slot's old contents are left for the caller to overwrite.
int object_take_free_number() {
    if constexpr (CREATION_RECLAIMS_SLOTS) {
        if (num_objects >= NEARLY_FULL)
            object_reclaim_slots(SLOTS_KEPT_WHEN_NEARLY_FULL);
    }
    if (num_objects == MAX_OBJECTS)
        return -1;
    // num_objects is both the count and the top of the free list: with 3 objects in use, entry 3
    // is handed out and the count becomes 4.
    const int objnum = Object_free_list[num_objects++];
    Highest_object_index = std::max(Highest_object_index, objnum);
    Highest_ever_object_index = std::max(Highest_ever_object_index, objnum);
    return objnum;
}

// Gives the new object's number, or -1 when the debris limit is reached, no segment holds the
// position or no slot is left.
int object_create(object_type type, int id, int segnum, const vm_vector& pos,
                  const vm_matrix* orient, fix size, object_control control,
                  object_movement movement, object_render render) {
    if (type == OBJ_DEBRIS && Debris_count >= Max_debris_objects)
        return -1;
    // The given segment is only a hint; when the position lies outside of it, the real one is
    // looked up.
    if (get_seg_masks(pos, segnum, 0).center_mask != 0)
        segnum = find_point_segment(pos, segnum);
    // Tested before a number is taken, since a number taken and then dropped would be lost to the
    // free list.
    if (segnum == -1)
        return -1;
    const int objnum = object_take_free_number();
    if (objnum == -1)
        return -1;

    // Made aside: the place may be that of the deleted object whose slot this is.
    object obj{};
    obj.signature = Object_next_signature++;
    obj.type = type;
    obj.id = static_cast<uint8_t>(id);
    obj.control_type = control;
    obj.movement_type = movement;
    obj.render_type = render;
    obj.attached_obj = -1;
    obj.pos = obj.last_pos = pos;
    obj.orient = orient ? *orient : vm_identity_matrix;
    obj.size = size;
    obj.shields = NEW_OBJECT_SHIELDS;
    obj.contains_type = OBJ_NONE;
    obj.lifeleft = IMMORTAL_LIFE;
    start_own_data(obj);

    Objects[objnum] = obj;
    // Has to follow the copy, which would otherwise overwrite the segment and the list links set
    // here.
    object_link_to_segment(objnum, segnum);
    // Balanced by the decrement in object_delete; the limit above relies on both.
    if (type == OBJ_DEBRIS)
        ++Debris_count;
    return objnum;
}

void object_delete(int objnum) {
    object& obj = Objects[objnum];
    if (obj.type == OBJ_NONE)
        return;  // a second deletion would hand the number out twice
    if constexpr (MISSILES_CAN_BE_GUIDED) {
        if (obj.type == OBJ_WEAPON)
            weapon_note_deletion(obj);
    }
    // The viewer must not be left pointing at a freed slot, so the view returns to the console's
    // ship.
    if (&obj == Viewer_object)
        Viewer_object = ConsoleObject;
    // An object may hang on a parent's chain and also carry a chain of its own, so both are cut.
    if (obj.flags & OF_ATTACHED)
        object_detach_one(obj);
    object_detach_all(obj);
    if (obj.type == OBJ_DEBRIS)
        --Debris_count;

    // Needs the segment number that mark_free wipes; in the other order the segment's list would
    // keep a freed object.
    object_unlink_from_segment(objnum);
    mark_free(obj);
    // The number freed last is the first to be reused.
    Object_free_list[--num_objects] = static_cast<int16_t>(objnum);
    if (objnum == Highest_object_index) {
        // Steps down over slots freed earlier as well: if 5 goes while 4 is free and 3 in use, the
        // highest becomes 3. Highest_ever_object_index is not lowered.
        while (Highest_object_index > 0 && Objects[Highest_object_index].type == OBJ_NONE)
            --Highest_object_index;
    }
}

// The ship takes slot 0 and segment 0. The segments' lists are emptied before it is linked, and
// the pointer is set before object_init_player_ship writes through it.
void object_array_init() {
    collision_table_init();
    for (segment& seg : Segments)
        seg.objects = -1;
    ConsoleObject = Viewer_object = &Objects[0];
    object_init_player_ship();
    object_link_to_segment(0, 0);
    object_array_truncate(1);
}

// Keeps slots 0 to count - 1 and frees the rest without unlinking them, so no segment's list may
// still hold one of those.
void object_array_truncate(int count) {
    for (int objnum = count; objnum < MAX_OBJECTS; ++objnum) {
        mark_free(Objects[objnum]);
        Object_free_list[objnum] = static_cast<int16_t>(objnum);
    }
    num_objects = count;
    Highest_object_index = count - 1;
    Debris_count = 0;
}

// Works from the objects' types alone, for a table that was filled by other means than
// object_create.
void object_free_list_rebuild() {
    num_objects = MAX_OBJECTS;
    Highest_object_index = 0;
    // Going downwards puts the lowest free number on top: with only 0 and 2 in use, num_objects
    // ends at 2 and the next number taken is 1.
    for (int objnum = MAX_OBJECTS - 1; objnum >= 0; --objnum) {
        if (Objects[objnum].type == OBJ_NONE)
            Object_free_list[--num_objects] = static_cast<int16_t>(objnum);
        else
            Highest_object_index = std::max(Highest_object_index, objnum);
    }
}

// Puts the object at the head of the segment's list. It must not be in another list, as its old
// links are simply overwritten.
void object_link_to_segment(int objnum, int segnum) {
    object& obj = Objects[objnum];
    obj.segnum = static_cast<int16_t>(segnum);
    obj.prev = -1;
    obj.next = static_cast<int16_t>(std::exchange(Segments[segnum].objects, objnum));
    if (obj.next != -1)
        Objects[obj.next].prev = static_cast<int16_t>(objnum);

    // The ship is linked again at level starts, and must not become its own neighbour.
    if (Objects[0].next == 0)
        Objects[0].next = -1;
    if (Objects[0].prev == 0)
        Objects[0].prev = -1;
}

void object_unlink_from_segment(int objnum) {
    object& obj = Objects[objnum];
    // Makes a second unlink harmless to the lists.
    if (obj.segnum == -1)
        return;
    // Without a predecessor the object is the head, so the segment itself has to point past it.
    if (obj.prev == -1)
        Segments[obj.segnum].objects = obj.next;
    else
        Objects[obj.prev].next = obj.next;
    if (obj.next != -1)
        Objects[obj.next].prev = obj.prev;
    obj.segnum = -1;
}

void object_move_to_segment(int objnum, int segnum) {
    object_unlink_from_segment(objnum);
    object_link_to_segment(objnum, segnum);
}

int object_find_segment(const object& obj) {
    return find_point_segment(obj.pos, obj.segnum);
}

// False means that no segment holds the position; the object then stays in its old segment's list.
bool object_refresh_segment(object& obj) {
    const int segnum = object_find_segment(obj);
    if (segnum != -1 && segnum != obj.segnum)
        object_move_to_segment(object_number(obj), segnum);
    return segnum != -1;
}

void object_fix_all_segments() {
    for (object& obj : object_slots()) {
        // An object outside the mine is put back at the centre of the segment it was last linked
        // to.
        if (obj.type != OBJ_NONE && !object_refresh_segment(obj))
            obj.pos = segment_center(obj.segnum);
    }
}

// Puts the explosion at the head of the parent's chain. Its prev_attach is not written here and
// must already be -1, as creation and detaching leave it.
void object_attach_explosion(object& parent, object& explosion) {
    const auto objnum = static_cast<int16_t>(object_number(explosion));
    expl_info& chain = explosion.ctype.expl_info;
    chain.next_attach = std::exchange(parent.attached_obj, objnum);
    if (chain.next_attach != -1)
        Objects[chain.next_attach].ctype.expl_info.prev_attach = objnum;
    chain.attach_parent = static_cast<int16_t>(object_number(parent));
    explosion.flags |= OF_ATTACHED;
}

void object_detach_one(object& explosion) {
    explosion.flags &= ~OF_ATTACHED;
    expl_info& chain = explosion.ctype.expl_info;
    // The flag is cleared even when the parent is gone or has no chain, but then there are no
    // neighbours to join up.
    if (!object_exists(chain.attach_parent) || Objects[chain.attach_parent].attached_obj == -1)
        return;
    if (chain.next_attach != -1)
        Objects[chain.next_attach].ctype.expl_info.prev_attach = chain.prev_attach;
    // With no predecessor the explosion was the head, so the parent takes over the next one.
    if (chain.prev_attach != -1)
        Objects[chain.prev_attach].ctype.expl_info.next_attach = chain.next_attach;
    else
        Objects[chain.attach_parent].attached_obj = chain.next_attach;
    chain.prev_attach = chain.next_attach = -1;
}

// Cuts each link as it passes, so it ends even on a chain that a saved game has tied in a loop.
void object_detach_all(object& parent) {
    while (parent.attached_obj != -1) {
        object& head = Objects[parent.attached_obj];
        // The next link is read and cut in one step, before the head is let go. The explosions
        // themselves live on.
        parent.attached_obj = std::exchange(head.ctype.expl_info.next_attach, -1);
        head.ctype.expl_info.prev_attach = -1;
        head.flags &= ~OF_ATTACHED;
    }
}

// The lowest-numbered match, or null when there is none.
object* object_first_of_type(object_type type) {
    const std::span<object> slots = object_slots();
    const auto found = std::ranges::find(slots, type, &object::type);
    return found == slots.end() ? nullptr : &*found;
}

void object_init_player_ship() {
    object& ship = *ConsoleObject;
    ship.type = OBJ_PLAYER;
    ship.id = 0;
    ship.signature = 0;
    ship.size = Polygon_models[Player_ship.model_num].rad;
    ship.control_type = CT_SLEW;
    ship.movement_type = MT_PHYSICS;
    ship.lifeleft = IMMORTAL_LIFE;
    // Set before the reset, which walks this chain to detach what hangs on it.
    ship.attached_obj = -1;
    object_reset_player_ship();
}

void object_reset_player_ship() {
    object& ship = *ConsoleObject;
    phys_info& physics = ship.mtype.phys_info;
    // The old flags are read before the physics data is zeroed, so those already set survive along
    // with the four added here.
    const uint16_t flags = physics.flags | PF_TURNROLL | PF_LEVELLING | PF_WOBBLE | PF_USES_THRUST;
    physics = {};
    physics.mass = Player_ship.mass;
    physics.drag = Player_ship.drag;
    physics.flags = flags;

    pobj_info& model = ship.rtype.pobj_info;
    ship.render_type = RT_POLYOBJ;
    model.model_num = Player_ship.model_num;
    model.anim_angles = {};
    model.subobj_flags = 0;
    model.tmap_override = -1;

    // Detaching leaves the explosions in the table, no longer tied to the ship.
    object_detach_all(ship);
    ship.flags = 0;
}

void object_clear_transients(bool all) {
    // Deleting moves no other object, so going upwards skips none. The bound is read afresh on
    // each pass, as object_delete may lower it.
    for (int objnum = 0; objnum <= Highest_object_index; ++objnum) {
        if (is_transient(Objects[objnum], all))
            object_delete(objnum);
    }
}

void object_spark_on_object(object& obj, fix size_scale, bool with_sound) {
    // Half the object's size from its centre, in a random direction.
    const vm_vector pos = vm_vec_scale_add(obj.pos, vec_random_unit(), obj.size / 2);
    const int segnum = find_point_segment(pos, obj.segnum);
    // Near a wall that point can fall outside the mine, and then there is no spark.
    if (segnum == -1)
        return;
    const fix size = fix_mul(size_scale, SPARK_BASE_SIZE + rand_next() * SPARK_SIZE_FACTOR);
    object* spark = explosion_create(segnum, pos, size, VCLIP_SMALL_EXPLOSION);
    if (!spark)
        return;
    object_attach_explosion(obj, *spark);
    // One spark in four is heard, 8192 of 32768, and none on a robot.
    if (with_sound && obj.type != OBJ_ROBOT && rand_next() < SPARK_SOUND_CHANCE)
        digi_attach_to_object(SOUND_WRECK_EXPLOSION, object_number(obj), false, 0.5_fix);
}
