// Triggers: what crossing or shooting a wall sets off elsewhere in the mine.
#pragma once

#include <array>
#include <cstdint>

#include "main_shared/world/trigger.h"

enum trigger_type : uint8_t {
    TT_OPEN_DOOR,
    TT_CLOSE_DOOR,
    TT_MATCEN,
    TT_EXIT,
    TT_SECRET_EXIT,
    TT_ILLUSION_OFF,
    TT_ILLUSION_ON,
    TT_UNLOCK_DOOR,
    TT_LOCK_DOOR,
    TT_OPEN_WALL,
    TT_CLOSE_WALL,
    TT_ILLUSORY_WALL,
    TT_LIGHT_OFF,
    TT_LIGHT_ON,
    TT_NO_EFFECT,
};

constexpr int TF_NO_MESSAGE = 1;
constexpr int TF_ONE_SHOT = 2;
constexpr int TF_DISABLED = 4;

struct trigger {
    trigger_type type;
    uint8_t flags;
    uint8_t num_links;
    fix value;
    fix time;
    std::array<int16_t, MAX_TRIGGER_LINKS> seg, side;
};

inline std::array<trigger, MAX_TRIGGERS> Triggers;

void trigger_side_crossed(int segnum, int sidenum, int objnum, bool shot = false);

// True when the trigger is disabled, or ended the level.
bool trigger_activate(int trigger_num, int player_num, bool shot = false);
