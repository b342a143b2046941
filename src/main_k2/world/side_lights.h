// Lights in the mine's walls that go out and come back.
#pragma once

#include <array>
#include <cstdint>

#include "rules.h"
#include "vecmat/fix.h"

// The run of Delta_lights that belongs to the light on one side.
struct delta_light_index {
    int16_t segnum;
    uint8_t sidenum;
    uint8_t count;
    int16_t index;
};

// What a light adds to the corners of one side, in steps of 2048.
struct delta_light {
    int16_t segnum;
    uint8_t sidenum;
    std::array<uint8_t, 4> vert_light;
};

constexpr int MAX_DL_INDICIES = 500;
constexpr int MAX_DELTA_LIGHTS = 10000;

inline std::array<delta_light_index, MAX_DL_INDICIES> Delta_light_indices;
inline int Num_delta_light_indices;
inline std::array<delta_light, MAX_DELTA_LIGHTS> Delta_lights;
inline std::array<uint8_t, MAX_SEGMENTS> Side_light_off_bits;  // a bit per side

// True when the light changed.
bool side_light_off(int segnum, int sidenum);
bool side_light_on(int segnum, int sidenum);

void side_lights_reset();

// Takes the lights marked off out of a freshly loaded level.
void side_lights_reapply();
