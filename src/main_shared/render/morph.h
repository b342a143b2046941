// Robots that materialise, point by point.
#pragma once

#include "world/object.h"

void morph_records_reset();
void morph_begin(object& obj);
void morph_frame(object& obj);
void morph_draw(object& obj);

// Puts every morphing object back to its own control and movement, as before a save.
void morph_finish_all();
