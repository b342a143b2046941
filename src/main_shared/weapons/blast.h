// What a blast does to the objects around it.
#pragma once

#include "weapons/explosion.h"

// A blast as one object feels it.
struct blast_hit {
    object* source;     // may be null
    int parent_objnum;  // who is to blame, or -1
    fix distance;
    fix damage;
    fix force;
    vm_vector push;  // the force, pointing away from the explosion
};

void blast_surroundings(const object& explosion, object* source, const blast_strength& blast,
                        int parent_objnum);

// Each game's own steps of a weapon's explosion: before its blast, and after it.
void weapon_note_detonation(const object& weapon);
void weapon_burst(object& weapon);

// Defined by a game whose rules ask for them.
bool blast_moves_weapon(const object& weapon);
void blast_hit_mine(object& mine, const blast_hit& hit);
void blast_stun_robot(object& robot, const blast_hit& hit);
void blast_blind_local_player(const blast_hit& hit);
fix blast_damage_to_robot(const object& robot, fix damage);
void blast_robot_complains(const object& robot, const blast_hit& hit);
blast_strength robot_death_blast(const object& robot);
void robot_leave_keepsakes(object& robot);
