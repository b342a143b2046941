// Telling the other players what happened here.
#pragma once

#include "vecmat/vecmat.h"

enum ship_end { MULTI_PLAYER_EXPLODE = 5, MULTI_PLAYER_DROP = 18 };

void multi_send_ship_position(int objnum);
void multi_send_respawn();
void multi_send_player_fire();
void multi_send_player_killed(int objnum);
void multi_send_player_explode(ship_end kind);
void multi_send_ship_blast(int player_num);
void multi_send_player_sound(int sound, fix volume);
void multi_send_player_exit(bool secret);
void multi_send_cloak();
void multi_send_decloak();
void multi_send_score_update();

void multi_send_delete_object(int objnum);
void multi_send_spawn_powerup(int powerup_id, int segnum, int objnum, const vm_vector& pos);
void multi_send_cntrlcen_destroyed(int objnum, int player_num);
void multi_send_cntrlcen_fire(const vm_vector& direction, int gun, int objnum);
void multi_send_trigger(int trigger_num);
void multi_send_wall_hit_points(int wall_num);
