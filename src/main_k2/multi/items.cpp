#include "multi/items.h"

#include "data/ids.h"

bool multi_is_missile_four_pack(int powerup_id) {
    return powerup_id == POW_CONCUSSION_4 || powerup_id == POW_HOMING_4 ||
           powerup_id == POW_FLASH_4 || powerup_id == POW_GUIDED_4 || powerup_id == POW_MERCURY_4;
}
