// What only the first game's robots do.
#pragma once

#include "main_shared/robots/ai.h"

void ai_clear_agitation();
