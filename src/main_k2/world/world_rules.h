// The second game's numbers and rules for objects and the mine.
#pragma once

#include "vecmat/fix.h"

// A nearly full object table makes room when an object is created, not just once a frame.
constexpr bool CREATION_RECLAIMS_SLOTS = true;

// A spark's size is the base plus a random draw times the factor.
constexpr fix SPARK_BASE_SIZE = 0.5_fix;
constexpr int SPARK_SIZE_FACTOR = 2;
