// Guided missiles, and weapons that burst into more weapons.
#pragma once

#include <array>

#include "main_shared/weapons/laser.h"

inline std::array<object*, MAX_PLAYERS> Guided_missile_objects;
inline std::array<int, MAX_PLAYERS> Guided_missile_signatures;

// The missile that the cockpit's missile view follows, and its signature once it has been shown.
inline object* Missile_view_object;
inline int Missile_view_signature = -1;

// Every change of the followed missile forgets the old one's signature, or the new one shows
// static.
inline void missile_view_follow(object* missile) {
    Missile_view_object = missile;
    Missile_view_signature = -1;
}

// The missile that a player steers; null when there is none or its slot has been reused.
inline object* guided_missile_of(int player_num) {
    object* missile = Guided_missile_objects[player_num];
    return missile && missile->signature == Guided_missile_signatures[player_num] ? missile
                                                                                  : nullptr;
}

void guided_missile_forget(int player_num);
void Laser_release_children(object& source, int count);
