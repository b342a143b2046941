// Explosions, their blasts, and the debris they leave.
#pragma once

#include "world/object.h"

struct blast_strength {
    fix max_damage;
    fix max_distance;
    fix max_force;
};

// Each gives the explosion object, or null. The source may be null and the parent -1.
object* explosion_create(int segnum, const vm_vector& pos, fix size, int vclip_num);
object* explosion_create_blast(object* source, int segnum, const vm_vector& pos, fix size,
                               int vclip_num, const blast_strength& blast, int parent_objnum);
object* area_explosion_and_weapon(object* source, int segnum, const vm_vector& pos, fix size,
                                  int vclip_num, const blast_strength& blast, int parent_objnum);
// Where it struck, unless the game's rules put the blast at the weapon itself.
object* weapon_area_explosion(object& weapon, const vm_vector& pos);
object* object_explode_blast(object& obj);

// Starts an object's destruction.
void object_explode(object& obj, fix delay);

// Stage 0 when it is hit, 1 when it is destroyed.
int object_explosion_vclip(const object& obj, int stage);

void object_create_debris(object& obj);
void object_use_dead_model(object& obj);

void explosion_frame(object& explosion);
void debris_frame(object& debris);
void explosion_draw(const object& explosion);
