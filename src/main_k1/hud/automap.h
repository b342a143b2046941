// Text on the first game's automap.
#pragma once

#include <string_view>

#include "main_shared/hud/automap.h"

void automap_print_on_pages(int x, int y, std::string_view text);
