// The first game's triggers: a set of actions that the ship starts by crossing a wall.
#pragma once

#include <array>
#include <cstdint>

#include "main_shared/world/trigger.h"

constexpr int TRIGGER_ACT_DOORS = 0x001;
constexpr int TRIGGER_ACT_SHIELD_DRAIN = 0x002;
constexpr int TRIGGER_ACT_ENERGY_DRAIN = 0x004;
constexpr int TRIGGER_ACT_EXIT = 0x008;
constexpr int TRIGGER_ACT_ON = 0x010;
constexpr int TRIGGER_ACT_ONE_SHOT = 0x020;
constexpr int TRIGGER_ACT_ROBOT_MAKER = 0x040;
constexpr int TRIGGER_ACT_ILLUSION_OFF = 0x080;
constexpr int TRIGGER_ACT_SECRET_EXIT = 0x100;
constexpr int TRIGGER_ACT_ILLUSION_ON = 0x200;

struct trigger {
    uint8_t type;  // stored, but never used
    int16_t flags;
    fix value;  // what a drain takes
    fix time;
    int8_t link_num;  // stored, but never used
    int16_t num_links;
    std::array<int16_t, MAX_TRIGGER_LINKS> seg, side;
};

inline std::array<trigger, MAX_TRIGGERS> Triggers;

void trigger_side_crossed(int segnum, int sidenum, int objnum);

// True when an exit has already put the next level in its place.
bool trigger_activate(int trigger_num, int player_num);
