// The count of a netgame's powerups. Defined by a game whose rules ask for it.
#pragma once

bool multi_netgame_allows_powerup(int powerup_id);

void multi_count_powerup_added(int powerup_id);
void multi_count_powerup_taken(int powerup_id);
void multi_add_dropped_items_to_mine(int player_num);

// Before the local ship drops its inventory.
void multi_return_laid_mines();
void multi_strip_disallowed_items();
