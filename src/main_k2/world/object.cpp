// What the second game adds to the object table: markers, laid mines and guided missiles.
#include "world/object.h"

#include "data/ids.h"
#include "data/tables.h"
#include "demo/record.h"
#include "flow/game.h"
#include "flow/player.h"
#include "multi/items.h"
#include "weapons/firing.h"
#include "weapons/laser.h"
#include "weapons/selection.h"
#include "world/markers.h"

// Placeable weapons stay, and so do laid mines unless all are asked for. Anything already blowing
// up is transient in either case.
bool weapon_is_transient(const object& weapon, bool all) {
    const bool laid_by_player = weapon.id == WEAPON_PROXIMITY || weapon.id == WEAPON_SMART_MINE;
    const bool stays = (Weapon_info[weapon.id].flags & WIF_PLACEABLE) || (laid_by_player && !all);
    return !stays || (weapon.flags & OF_BLOWING_UP);
}

// For the local player this only marks the end of the guided flight in the demo; for another
// player it clears the pointer to his missile, which would otherwise outlive the object.
void weapon_note_deletion(const object& weapon) {
    const int parent = weapon.ctype.laser_info.parent_num;
    if (weapon.id != WEAPON_GUIDED || parent < 0)
        return;
    const int player_num = Objects[parent].id;
    if (player_num == Player_num)
        newdemo_write_guided_end();
    else if (player_num < MAX_PLAYERS)
        Guided_missile_objects[player_num] = nullptr;
}

// The id is the marker's slot, which ties the object to its text and position.
int marker_object_create(const vm_vector& pos, int segnum, const vm_matrix& orient, int id) {
    const int objnum =
        object_create(OBJ_MARKER, id, segnum, pos, &orient, Polygon_models[Marker_model_num].rad,
                      CT_NONE, MT_NONE, RT_POLYOBJ);
    if (objnum == -1)
        return -1;
    object& marker = Objects[objnum];
    marker.rtype.pobj_info.model_num = Marker_model_num;
    marker.mtype.spin_rate = vm_vec_copy_scale(marker.orient.uvec, 0.5_fix);
    // Keeps object_frame_one from counting the marker's life down.
    marker.lifeleft = FIXED_LIFE;
    return objnum;
}

void multi_return_laid_mines() {
    if (!game_is(GM_NETWORK))
        return;
    auto& ammo = local_player().secondary_ammo;
    // In a hoard game the laid bombs are dropped from the count without being given back.
    if (!game_is(GM_HOARD))  // there the slot counts orbs
        ammo[PROXIMITY_INDEX] += Proximity_drop_count;
    ammo[SMART_MINE_INDEX] += Smart_mine_drop_count;
    // Clearing both counts keeps a second call from returning the same mines again.
    Proximity_drop_count = 0;
    Smart_mine_drop_count = 0;
}
