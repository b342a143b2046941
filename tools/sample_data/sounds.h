// The synthesised sound effects, by game sound number.
#pragma once

#include <string>
#include <vector>

#include "main_k1/data/sound_numbers.h"
#include "main_k2/data/sound_numbers.h"
#include "sample_data/data_set.h"

namespace sample {

// Sounds that only the data tables name. Both games have them all.
enum TableSound {
    // Weapons being fired.
    SFX_LASER = 1,
    SFX_SUPER_LASER = 2,
    SFX_VULCAN = 3,
    SFX_GAUSS = 4,
    SFX_SPREADFIRE = 5,
    SFX_HELIX = 6,
    SFX_PLASMA = 7,
    SFX_PHOENIX = 8,
    SFX_FUSION = 9,
    SFX_OMEGA = 10,
    SFX_FLARE = 12,
    SFX_MISSILE = 13,
    SFX_HEAVY_MISSILE = 14,
    SFX_MINE_DROP = 15,
    SFX_ROBOT_LASER = 16,
    SFX_REACTOR_SHOT = 18,

    // Hits and explosions; see also SOUND_ROBOT_HIT and SOUND_BIG_EXPLOSION.
    SFX_WALL_HIT = 22,
    SFX_RICOCHET = 23,
    SFX_SMALL_EXPLOSION = 24,
    SFX_ROBOT_EXPLOSION = 25,
    SFX_MONITOR_BREAKS = 28,

    // Robots: seeing the player, attacking, striking, dying.
    SFX_SMALL_ROBOT_SEES = 52,
    SFX_SMALL_ROBOT_ATTACKS = 53,
    SFX_MEDIUM_ROBOT_SEES = 54,
    SFX_MEDIUM_ROBOT_ATTACKS = 55,
    SFX_HEAVY_ROBOT_SEES = 56,
    SFX_HEAVY_ROBOT_ATTACKS = 57,
    SFX_CLAW = 58,
    SFX_GUIDE_CHIRP = 59,
    SFX_THIEF_TAUNT = 60,
    SFX_DEATH_ROLL = 61,  // bosses have SOUND_BOSS_DRONE and SOUND_BOSS_DYING

    // Powerups.
    SFX_ENERGY_PICKUP = 72,
    SFX_SHIELD_PICKUP = 73,
    SFX_WEAPON_PICKUP = 74,
    SFX_AMMO_PICKUP = 75,
    SFX_KEY_PICKUP = 76,
    SFX_EXTRA_LIFE = 77,
    SFX_CLOAK_ON = 78,
    SFX_INVULNERABILITY_ON = 79,

    // Doors, clips and wall effects.
    SFX_DOOR_OPENS = 140,
    SFX_DOOR_CLOSES = 141,
    SFX_HEAVY_DOOR_OPENS = 142,
    SFX_HEAVY_DOOR_CLOSES = 143,
    SFX_SECRET_DOOR = 144,
    SFX_SHIP_APPEARS = 145,
    SFX_ROBOT_APPEARS = 146,
    SFX_FAN = 147,  // loops
};

constexpr int LOW_SAMPLE_RATE = 11025;
constexpr int HIGH_SAMPLE_RATE = 22050;

// Unsigned 8-bit mono, for any SOUND_ or SFX_ number (the four hoard sounds too).
Bytes synthesise_sound(int number, int rate);

// Every sample, in the order that `sound_map` counts them. Names have at most 8 characters.
std::vector<File> sound_samples(int rate);

// The `Sounds` table, 250 or 254 entries: game sound number to sample. Numbers that mean nothing
// get a click.
Bytes sound_map(Game game);

// The low-memory table, of the same size: every sound stands for itself.
Bytes alternate_sound_map(Game game);

}  // namespace sample
