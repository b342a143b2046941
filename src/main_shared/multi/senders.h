// Telling the other players what happened here.
#pragma once

#include "multi/message_types.h"
#include "vecmat/vecmat.h"

void multi_send_ship_position(int objnum);
void multi_send_respawn();
// Sends the shot noted in Net_fire_pending, or nothing if its count is 0.
void multi_send_player_fire();
void multi_send_player_killed(int objnum);
// MULTI_PLAYER_EXPLODE or MULTI_PLAYER_DROP, with the objects of the drop just made.
void multi_send_player_explode(int type);
void multi_send_ship_blast(int player_num);
void multi_send_player_sound(int sound, fix volume);
void multi_send_player_exit(bool secret);
void multi_send_cloak();
void multi_send_decloak();
// Sends nothing outside a cooperative game.
void multi_send_score_update();

// Call it while the object still exists, as its type and id may be read.
void multi_send_delete_object(int objnum);
void multi_send_spawn_powerup(int powerup_id, int segnum, int objnum, const vm_vector& pos);
void multi_send_cntrlcen_destroyed(int objnum, int player_num);
void multi_send_cntrlcen_fire(const vm_vector& direction, int gun, int objnum);
void multi_send_open_door(int segnum, int sidenum, int wall_flags);
void multi_send_trigger(int trigger_num);
// Call it after the damage, since the wall's present hit points are sent.
void multi_send_wall_hit_points(int wall_num);
