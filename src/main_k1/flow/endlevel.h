// The flight out of the mine.
#pragma once

#include "main_shared/flow/endlevel.h"

void endlevel_load_data(int level);
void endlevel_frame();
void endlevel_finish();

// Values of Endlevel_sequence.
enum endlevel_phase { ENDLEVEL_OFF, ENDLEVEL_TUNNEL, ENDLEVEL_LOOKING_BACK, ENDLEVEL_OUTSIDE };

// The view of the flight, into the current canvas.
void endlevel_render();
