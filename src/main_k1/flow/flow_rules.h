// The numbers by which the first game's flow differs from the second's.
#pragma once

#include <cstdint>

#include "vecmat/fix.h"

constexpr uint16_t DEFAULT_NETWORK_PORT = 20736;
constexpr int LAST_MISSION_LENGTH = 21;  // of the name that the settings remember
