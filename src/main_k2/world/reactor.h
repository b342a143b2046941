// The second game's longer countdown.
#pragma once

#include "main_shared/world/reactor.h"

void reactor_extend_countdown();
