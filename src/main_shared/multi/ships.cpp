// The players' ships, and a level made ready for them.
#include "multi/ships.h"

#include "data/ids.h"
#include "data/tables.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "misc/bytes.h"
#include "multi/kills.h"
#include "multi/multi.h"
#include "multi/multi_robots.h"
#include "multi/multi_rules.h"
#include "multi/network.h"
#include "multi/reactor_news.h"
#include "weapons/drops.h"

namespace {

constexpr int COLORED_SHIP_TEXTURES = 2;  // the last of the model's

// Keeps the ghost and ship changes away from this machine's own player and from numbers out of
// range.
bool is_other_player(int player_num) {
    return player_num != Player_num && index_in_range(player_num, MAX_PLAYERS);
}

uint16_t object_bitmap(int entry) {
    return index_in_range(entry, MAX_OBJ_BITMAPS) ? Obj_bitmaps[Obj_bitmap_ptrs[entry]] : 0;
}

bool belongs_in_anarchy(const object& obj) {
    switch (obj.type) {
    case OBJ_PLAYER:
    case OBJ_GHOST:
    case OBJ_POWERUP:
    case OBJ_CNTRLCEN:
    // Hostages are left to multi_replace_hostages, which puts shields in their place.
    case OBJ_HOSTAGE:
    case OBJ_NONE:
        return true;
    case OBJ_ROBOT:
        return game_is(GM_MULTI_ROBOTS);
    case OBJ_WEAPON:
        return weapon_is_placed_mine(obj.id);
    default:
        return false;
    }
}

}  // namespace

void multi_player_to_ghost(int player_num) {
    if (!is_other_player(player_num))
        return;
    object& ship = Objects[Players[player_num].objnum];
    // The type has to change before multi_init_player_ship, which reads it to choose whether the
    // ship is drawn.
    ship.type = OBJ_GHOST;
    ship.movement_type = MT_NONE;
    multi_init_player_ship(ship);
    multi_robot_drop_all_of_player(player_num);
}

void multi_ghost_to_player(int player_num) {
    if (!is_other_player(player_num))
        return;
    object& ship = Objects[Players[player_num].objnum];
    ship.type = OBJ_PLAYER;
    ship.movement_type = MT_PHYSICS;
    multi_init_player_ship(ship);
}

void multi_init_player_ship(object& ship) {
    phys_info& motion = ship.mtype.phys_info;
    // Taken before motion is wiped on the next line, which would lose the flags that are to stay.
    const uint16_t kept_flags = motion.flags & ~(PF_TURNROLL | PF_LEVELLING | PF_WOBBLE);
    motion = {};
    motion.mass = Player_ship.mass;
    motion.drag = Player_ship.drag;
    motion.flags = kept_flags;

    ship.render_type = ship.type == OBJ_GHOST ? RT_NONE : RT_POLYOBJ;
    pobj_info& model = ship.rtype.pobj_info;
    model.model_num = Player_ship.model_num;
    model.anim_angles = {};
    model.subobj_flags = 0;
    multi_apply_ship_colors(ship);
    // Also clears OF_DEAD, so a ship marked for removal stays.
    ship.flags = 0;
}

void multi_apply_ship_colors(object& ship) {
    // In a team game the whole team shares one color.
    const int color = game_is(GM_TEAM) ? multi_player_team(ship.id) : ship.id;
    const polymodel& model = Polygon_models[Player_ship.model_num];
    ship.rtype.pobj_info.alt_textures = 0;
    // Color 0 keeps the model's plain textures, as does a model with another number of textures
    // than expected.
    if (color == 0 || color >= MAX_PLAYERS || model.n_textures != N_PLAYER_SHIP_TEXTURES)
        return;

    constexpr int PLAIN = N_PLAYER_SHIP_TEXTURES - COLORED_SHIP_TEXTURES;
    // Color 3 starts at First_multi_bitmap_num + 4 and uses that entry and the next for the last
    // two textures; the others come from the model.
    const int first_colored = First_multi_bitmap_num + (color - 1) * COLORED_SHIP_TEXTURES;
    for (int i = 0; i < N_PLAYER_SHIP_TEXTURES; i++)
        Multi_ship_textures[color - 1][i] =
            object_bitmap(i < PLAIN ? model.first_texture + i : first_colored + i - PLAIN);
    // Counted from 1, since 0 stands for the plain textures: color 3 goes with row 2 of
    // Multi_ship_textures.
    ship.rtype.pobj_info.alt_textures = color;
}

void multi_prepare_ships() {
    multi_player_dead = {};
    Bad_packet_count = 0;
    network_forget_frame_levels();
    // Goes by the starts of the level, not by N_players, so the ships of places nobody has taken
    // are made ready too.
    for (int i = 0; i < Num_player_starts; i++) {
        object& ship = Objects[Players[i].objnum];
        if (i != Player_num)
            ship.control_type = CT_REMOTE;
        ship.movement_type = MT_PHYSICS;
        multi_init_player_ship(ship);
        Last_heard[i] = 0;
    }
    multi_robot_clear_slots();
    Viewer_object = ConsoleObject = &Objects[local_player().objnum];
}

void multi_remove_campaign_objects() {
    if (game_is(GM_MULTI_COOP))
        return;
    for (object& obj : object_slots()) {
        if (belongs_in_anarchy(obj))
            continue;
        if (REMOVED_ROBOTS_LEAVE_POWERUPS && obj.type == OBJ_ROBOT &&
            obj.contains_type == OBJ_POWERUP && obj.contains_count > 0) {
            // Emptied for each robot, so that the contents of many robots do not pile up in the
            // list of created objects.
            Net_create_loc = 0;
            object_drop_contents(obj);
        }
        object_delete(object_number(obj));
    }
    // Otherwise the last robot's powerups could be listed with the next player's drop.
    Net_create_loc = 0;
}

void multi_replace_hostages() {
    if (game_is(GM_MULTI_COOP))
        return;
    for (const object& hostage : object_slots()) {
        if (hostage.type != OBJ_HOSTAGE)
            continue;
        // The shield is made first because it takes its place from the hostage. If none can be
        // made, the hostage goes all the same.
        if (const int objnum = powerup_create(POW_SHIELD, hostage.segnum, hostage.pos, {});
            objnum >= 0) {
            // It is part of the level, not something dropped.
            Objects[objnum].lifeleft = IMMORTAL_LIFE;
            Objects[objnum].mtype.phys_info.flags = 0;
        }
        object_delete(object_number(hostage));
    }
}

void multi_finish_level_setup() {
    multi_sort_players();
    multi_show_kill_list_briefly();
    ConsoleObject->control_type = CT_FLYING;
    object_reset_player_ship();
}

void powerup_change_kind(object& powerup, int powerup_id) {
    const int vclip_num = Powerup_info[powerup_id].vclip_num;
    powerup.id = static_cast<uint8_t>(powerup_id);
    // The animation starts again at frame 0; without a clip the powerup keeps its old picture.
    if (vclip_num >= 0)
        powerup.rtype.vclip_info = {vclip_num, Vclips[vclip_num].frame_time, 0};
}
