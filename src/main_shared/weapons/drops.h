// What destroyed objects leave behind, and powerups that come back in netgames.
#pragma once

#include <array>

#include "world/object.h"

// The objects made by the current drop, for the message that announces them. The caller clears the
// count first.
constexpr int MAX_NET_CREATE_OBJECTS = 40;
inline std::array<int, MAX_NET_CREATE_OBJECTS> net_created_objnums;
inline int Net_create_loc;
bool net_drop_is_full();

// Each gives the number of the last object made, or -1.
int object_set_contents_and_drop(object& obj, int count, object_type type, int id);
int object_drop_contents(object& obj);
int object_create_contained(object_type type, int id, int count, const vm_vector& velocity,
                            const vm_vector& pos, int segnum);

// Swaps a content that the player has no use for.
void replace_redundant_powerup(object& obj);

void net_respawn_powerup(int powerup_id);
void net_respawn_place(int objnum, int segnum, const vm_vector& point);

// A random segment `depth` steps from the object's, or -1.
int segment_pick_connected(const object& obj, int depth);

// Looks in the segment and in those fewer than `depth` steps from it.
bool object_type_nearby(int segnum, object_type type, int id, int depth);

// Gives a robot its type's contents, by their chance. False when it gets none.
bool robot_roll_contents(object& robot);

// A robot type may hold up to 255 of a drop, but an object only 127: a larger roll is cut to that
// rather than turning negative and dropping nothing.
int8_t rolled_contents_count(int count);

// A bouncing powerup. The object's number, or -1, also for an id that does not exist.
int powerup_create(int powerup_id, int segnum, const vm_vector& pos, const vm_vector& velocity);

// Each game's own: where net_respawn_powerup puts it, and whether the netgame has room for it.
int net_choose_drop_segment();
bool net_powerup_below_limit(int powerup_id);

// Each game's own: what takes the place of a weapon that the player has. The supply feeds that
// weapon.
void replace_spare_weapon(object& obj, int supply_id);
