/*
 * Translates between game sound numbers and loaded sounds, and counts the locks on each loaded
 * sound. Num_locked_sounds changes only when a count leaves 0 or returns to it, so locks and
 * unlocks have to come in pairs.
 */
#include "sound/sound_map.h"

#include <array>

#include "data/piggy.h"
#include "data/tables.h"
#include "sound/digi.h"

namespace {

std::array<int, MAX_SOUND_FILES> Digi_sound_locks;

bool is_game_sound(int sound) {
    return sound >= 0 && sound < MAX_SOUNDS;
}

}  // namespace

int digi_map_sound(int sound) {
    if (Digi_low_memory && is_game_sound(sound))
        sound = Alt_sounds[sound];
    // Checked after the swap, so that an alternative outside the table also gives -1.
    if (!is_game_sound(sound))
        return -1;
    const int loaded = Sounds[sound];
    return loaded < MAX_SOUND_FILES && !Game_sounds[loaded].samples.empty() ? loaded : -1;
}

int digi_unmap_sound(int loaded_sound) {
    for (int sound = 0; sound < MAX_SOUNDS; ++sound) {
        // Goes through digi_map_sound, so the low-memory alternatives count too; the lowest
        // matching number wins.
        if (digi_map_sound(sound) == loaded_sound)
            return sound;
    }
    return 0;
}

void digi_sound_lock(int loaded_sound) {
    if (Digi_sound_locks[loaded_sound]++ == 0)
        ++Num_locked_sounds;
}

void digi_sound_unlock(int loaded_sound) {
    if (--Digi_sound_locks[loaded_sound] == 0)
        --Num_locked_sounds;
}

void digi_sound_locks_clear() {
    Digi_sound_locks = {};
    Num_locked_sounds = 0;
}
