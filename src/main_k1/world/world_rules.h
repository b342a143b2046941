// The first game's numbers and rules for objects and the mine.
#pragma once

#include "data/ids.h"
#include "vecmat/fix.h"
#include "world/segment.h"

// A nearly full object table makes room just once a frame, not when an object is created.
constexpr bool CREATION_RECLAIMS_SLOTS = false;

constexpr bool MISSILES_CAN_BE_GUIDED = false;

// Of side_face_vertices, with the type, the segment and the side.
constexpr char ILLEGAL_SIDE_TYPE[] = "Illegal side type, type = %i, segment # = %i, side # = %i\n";

// A spark's size is the base plus a random draw times the factor.
constexpr fix SPARK_BASE_SIZE = 1.0_fix;
constexpr int SPARK_SIZE_FACTOR = 4;
