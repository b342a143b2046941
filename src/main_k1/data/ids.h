// The entries of the data tables that only the first game gives a fixed role.
#pragma once

#include "main_shared/data/ids.h"

constexpr int ROBOT_BOMB_LAYER = 10;  // flees when a boss gates it in
