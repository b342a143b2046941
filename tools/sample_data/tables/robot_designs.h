// What the robots look like.
#pragma once

#include "sample_data/tables/design.h"

namespace sample {

// In units of its own; the model is scaled to the robot's size.
Design robot_design(Robot type);

}  // namespace sample
