// The game sound numbers that both games' code names. The `Sounds` table maps them to samples;
// weapons, robots, clips and powerups bring further numbers in their own tables.
#pragma once

constexpr int SOUND_NONE = -1;

constexpr int SOUND_BIG_EXPLOSION = 11;  // blasts, dying ships and bosses, overcharged fusion
constexpr int SOUND_SHIP_COLLISION = 17;
constexpr int SOUND_ROBOT_HIT = 20;  // also a shot that hits debris
constexpr int SOUND_LAVA_HIT = 21;
constexpr int SOUND_VOLUME_TEST = 26;
constexpr int SOUND_SHOT_BLOCKED = 27;     // by a locked door or by invulnerability
constexpr int SOUND_REACTOR_HIT = 30;      // also clutter
constexpr int SOUND_WRECK_EXPLOSION = 31;  // a reactor, clutter, a blasted wall, a burning ship
constexpr int SOUND_COUNTDOWN_SIREN = 32;
constexpr int SOUND_MINE_BLOWS_UP = 33;
constexpr int SOUND_FUSION_CHARGE = 34;
constexpr int SOUND_REFUEL = 62;
constexpr int SOUND_SHIP_HITS_WALL = 70;
constexpr int SOUND_PLAYER_HIT = 71;
constexpr int SOUND_HOSTAGE_RESCUED = 91;
constexpr int SOUND_COUNTDOWN_ZERO = 100;  // plus the seconds left, up to 9
constexpr int SOUND_COUNTDOWN_FINAL_WARNING = 113;
constexpr int SOUND_COUNTDOWN_BEGINS = 114;
constexpr int SOUND_NET_MESSAGE = 117;  // also a player who joins, leaves or escapes
constexpr int SOUND_NET_KILL = 118;     // also a player who leaves before the start
constexpr int SOUND_HOMING_WARNING = 122;
constexpr int SOUND_LAVA_SCRAPE = 151;
constexpr int SOUND_PRIMARY_SELECTED = 153;
constexpr int SOUND_SECONDARY_SELECTED = 154;
constexpr int SOUND_ALREADY_SELECTED = 155;
constexpr int SOUND_REFUSED = 156;
constexpr int SOUND_CLOAK_OFF = 161;
constexpr int SOUND_INVULNERABILITY_OFF = 163;
constexpr int SOUND_BOSS_DRONE = 183;  // loops
constexpr int SOUND_CHEAT = 200;
