// The small words that collisions are written in.
#pragma once

#include "flow/game.h"
#include "flow/player.h"
#include "multi/senders.h"
#include "sound/digi.h"
#include "world/object_frame.h"

// A weapon fired by that kind of object.
inline bool is_weapon_of(const object& obj, object_type parent_type) {
    return obj.type == OBJ_WEAPON && obj.ctype.laser_info.parent_type == parent_type;
}

inline bool fired_by_local_ship(const object& weapon) {
    return weapon.ctype.laser_info.parent_num == local_player().objnum;
}

// Whatever is in the slot of the object that fired it; null when nothing did.
inline object* weapon_parent(const object& weapon) {
    const int parent_num = weapon.ctype.laser_info.parent_num;
    return parent_num < 0 ? nullptr : &Objects[parent_num];
}

inline fix weapon_damage(const object& weapon) {
    return fix_mul(weapon.shields, weapon.ctype.laser_info.multiplier);
}

inline void play_sound_at(int sound, int segnum, const vm_vector& point, fix volume = F1_0) {
    digi_attach_to_position(sound, segnum, 0, point, false, volume);
}

// The other players hear it too, from the local ship.
inline void play_and_send_sound_at(int sound, int segnum, const vm_vector& point,
                                   fix volume = F1_0) {
    play_sound_at(sound, segnum, point, volume);
    if (game_is(GM_MULTI))
        multi_send_player_sound(sound, volume);
}
