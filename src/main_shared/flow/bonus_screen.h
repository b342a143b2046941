// The bonuses that a finished level earns.
#pragma once

#include <string>
#include <vector>

#include "menus/newmenu.h"

// The bonuses that each game works out in its own way.
struct level_bonuses {
    int shields, energy, skill;
};

struct bonus_page {
    std::string heading;
    std::vector<newmenu_item> lines;
};

// Adds them and the bonuses for hostages and ships to the score, and words the result. A cheat
// earns none of them.
bonus_page bonuses_award(level_bonuses earned);

// A callback that closes the page once nobody is left in the mine.
void bonus_page_network_poll(std::span<newmenu_item> items, int& key, int current);
