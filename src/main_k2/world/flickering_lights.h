// Lights that blink in a pattern.
#pragma once

#include <array>
#include <cstdint>

#include "vecmat/fix.h"

struct flickering_light {
    int16_t segnum, sidenum;
    uint32_t mask;  // 32 steps, the top bit next
    fix timer;
    fix delay;  // of one step
};

constexpr int MAX_FLICKERING_LIGHTS = 100;

inline std::array<flickering_light, MAX_FLICKERING_LIGHTS> Flickering_lights;
inline int Num_flickering_lights;

void flickering_light_disable(int segnum, int sidenum);
void flickering_light_enable(int segnum, int sidenum);
void flickering_lights_update();
