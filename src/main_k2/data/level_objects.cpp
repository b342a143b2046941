// What the second game makes of the objects in a level file.
#include "data/ids.h"
#include "data/level_parts.h"
#include "data/tables.h"
#include "flow/game.h"
#include "multi/items.h"

namespace {

// The versions of the game data that brought something new.
constexpr int WITHOUT_PATH_ENDS = 26;
constexpr int WITH_REACTOR_TYPES = 28;

constexpr int AMMO_IN_A_CANNON = 196;
constexpr int MISSILES_IN_A_PACK = 4;

// Raises the number present and the number allowed together, so the level's own powerups always
// fit within the limit.
void count_for_netgame(int powerup_id, int count) {
    multi_powerups_in_mine[powerup_id] += count;
    multi_powerup_limits[powerup_id] += count;
}

void adapt_powerup(object& powerup) {
    if (powerup.id == POW_VULCAN || powerup.id == POW_GAUSS)
        powerup.ctype.powerup_info.count = AMMO_IN_A_CANNON;
    else if (powerup.id == POW_OMEGA)
        powerup.ctype.powerup_info.count = F1_0;  // a full charge

    if (game_is(GM_NETWORK)) {
        count_for_netgame(powerup.id, 1);
        // A pack also counts as four of the single missile, whose id is one lower: POW_FLASH_4 is
        // 39 and adds four to POW_FLASH_1, 38.
        if (multi_is_missile_four_pack(powerup.id))
            count_for_netgame(powerup.id - 1, MISSILES_IN_A_PACK);
    }
}

// Takes mass, drag and model from the weapon table instead of the level file. The size follows the
// model's radius, but stays as it was if there is no such model.
void adapt_placed_mine(object& mine) {
    const weapon_info& info = Weapon_info[WEAPON_PLACED_MINE];
    mine.mtype.phys_info.mass = info.mass;
    mine.mtype.phys_info.drag = info.drag;
    mine.mtype.phys_info.flags |= PF_FREE_SPINNING;
    mine.rtype.pobj_info.model_num = info.model_num;
    if (model_exists(info.model_num))
        mine.size = Polygon_models[info.model_num].rad;
}

}  // namespace

// Older game data holds two more 16-bit numbers here. They are skipped so that the next field
// lines up.
void level_read_path_ends(ByteReader& in, ai_info& /*ai*/, int version) {
    if (version < WITHOUT_PATH_ENDS)
        in.pad(2 * sizeof(int16_t));
}

// At most one branch applies to an object. Reactors from before version 28 all become type 0.
void level_adapt_object(object& obj, int version) {
    if (obj.type == OBJ_ROBOT && obj.id == ROBOT_COUNTDOWN_EXTENDER)
        obj.movement_type = MT_NONE;
    else if (obj.type == OBJ_POWERUP)
        adapt_powerup(obj);
    else if (obj.type == OBJ_WEAPON && obj.id == WEAPON_PLACED_MINE)
        adapt_placed_mine(obj);
    else if (obj.type == OBJ_CNTRLCEN && version < WITH_REACTOR_TYPES)
        obj.id = 0;
}
