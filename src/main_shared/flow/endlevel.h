// Leaving a level through its exit.
#pragma once

void endlevel_begin();
