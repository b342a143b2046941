// The flight out of the mine.
#pragma once

#include "main_shared/flow/endlevel.h"

void endlevel_load_data(int level);
void endlevel_frame();
void endlevel_finish();
