// What a robot's mind holds: the part inside its object, and the part beside it.
#pragma once

#include <cstdint>

#include "main_shared/robots/ai_info.h"

enum ai_behaviour : uint8_t {
    AIB_HOLD = 128,
    AIB_NORMAL,
    AIB_SEEK_COVER,
    AIB_FLEE,
    AIB_WALK_PATH,
    AIB_GUARD,
};

enum ai_mode : int {
    AIM_IDLE = 0,
    AIM_FOLLOW_PATH = 2,
    AIM_CHASE = 3,
    AIM_FLEE = 4,
    AIM_SEEK_COVER = 5,
    AIM_OPEN_DOOR = 7,
};

enum ai_path_kind : int8_t { PATH_WANDER = -1, PATH_TO_PLAYER, PATH_TO_GOAL };

struct ai_info : ai_info_common {
    ai_behaviour behaviour;
    ai_path_kind PATH_KIND;                              // the fifth flag byte
    int16_t follow_path_start_seg, follow_path_end_seg;  // stored and sent, but never used
};

struct ai_local_state : ai_local_common {
    ai_mode mode;
};
