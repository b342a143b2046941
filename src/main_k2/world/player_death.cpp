#include "world/player_death.h"

#include "multi/flags_and_orbs.h"
#include "multi/items.h"
#include "multi/kills.h"
#include "weapons/selection.h"
#include "world/contact.h"

// In hoard games a death adds an orb to those the ship drops, unless its own side caused it.
void player_announce_death() {
    multi_send_player_killed(local_player().objnum);
    uint16_t& orbs = local_player().secondary_ammo[PROXIMITY_INDEX];
    if (game_is(GM_HOARD) && !Killed_by_teammate && orbs < MAX_ORBS)
        orbs++;
}

void player_announce_explosion() {
    multi_send_player_explode(MULTI_PLAYER_EXPLODE);
}

void player_prepare_drop() {
    if (!game_is(GM_NETWORK))
        return;
    multi_return_laid_mines();
    multi_strip_disallowed_items();
}

int ship_loss_count() {
    return local_player().hostages_on_board;
}
