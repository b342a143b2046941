// What the second game's object frame is told by the flight controls.
#pragma once

#include "main_shared/world/object_frame.h"

inline bool Afterburner_blob_pending;
