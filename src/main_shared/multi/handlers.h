// What a message does on the machines that receive it. One that does not fit the game is ignored.
#pragma once

#include "flow/player.h"
#include "multi/messages.h"

void multi_dispatch_message(ReceivedMessage& msg);

void multi_on_ship_position(ReceivedMessage& msg);
void multi_on_respawn(ReceivedMessage& msg);
void multi_on_player_fire(ReceivedMessage& msg);
void multi_on_player_killed(ReceivedMessage& msg);
void multi_on_player_explode(ReceivedMessage& msg);
void multi_on_ship_blast(ReceivedMessage& msg);
void multi_on_player_sound(ReceivedMessage& msg);
void multi_on_cloak(ReceivedMessage& msg);
void multi_on_decloak(ReceivedMessage& msg);
void multi_on_score_update(ReceivedMessage& msg);
void multi_on_player_exit(ReceivedMessage& msg);
void multi_on_quit(ReceivedMessage& msg);
void multi_on_player_info_request(ReceivedMessage& msg);

void multi_on_save_message(ReceivedMessage& msg);
void multi_on_restore_message(ReceivedMessage& msg);
void multi_on_delete_object(ReceivedMessage& msg);
void multi_on_spawn_powerup(ReceivedMessage& msg);
void multi_on_cntrlcen_destroyed(ReceivedMessage& msg);
void multi_on_cntrlcen_fire(ReceivedMessage& msg);
void multi_on_open_door(ReceivedMessage& msg);
void multi_on_wall_hit_points(ReceivedMessage& msg);
void multi_on_trigger(ReceivedMessage& msg);

void multi_on_robot_claim(ReceivedMessage& msg);
void multi_on_robot_release(ReceivedMessage& msg);
void multi_on_robot_position(ReceivedMessage& msg);
void multi_on_robot_fire(ReceivedMessage& msg);
void multi_on_robot_destroyed(ReceivedMessage& msg);
void multi_on_robot_drops(ReceivedMessage& msg);
void multi_on_matcen_robot(ReceivedMessage& msg);
void multi_on_boss_action(ReceivedMessage& msg);

// What senders and handlers have in common.

constexpr int MESSAGE_VOLUME_SHIFT = 12;

void multi_announce_reactor_destroyed(int player_num);

// Every machine makes the same drop, and learns the sender's numbers for it. An object for which
// the message has no place is removed everywhere.
void multi_list_created_objects(Message& message, int places);
void multi_map_created_objects(ReceivedMessage& msg, int listed);

// The two parts of a MULTI_PLAYER_INFO that both games have.
void player_info_head_fields(ByteStream& io, player& p);
void player_info_count_fields(ByteStream& io, player& p);

// Each game's own.

void multi_on_chat(ReceivedMessage& msg);
// For every type that has no handler above, in a game that has further types.
void multi_dispatch_own_message(ReceivedMessage& msg);

void player_fire_remote_secondary(int player_num, int weapon, int flags);

// What a lost ship carried, and the whole record of a MULTI_PLAYER_INFO.
void player_cargo_fields(ByteStream& io, player& p);
void player_info_fields(ByteStream& io, player& p);
