// Makes a playable mine from a recipe. The same recipe always gives the same mine.
#pragma once

#include <string>
#include <vector>

#include "sample_data/data_set.h"
#include "sample_data/mines/excavation.h"
#include "sample_data/mines/mine.h"
#include "sample_data/mines/vaults.h"

namespace sample {

struct LevelRecipe {
    Game game;
    std::string file_name;
    std::string name;
    int seed;
    Scenery scenery;
    int keys = 0;  // with none it is an arena for netgames
    int rooms_per_key = 3;

    std::vector<int> robots;  // used in turn
    int robots_per_room = 2;
    int robot_makers = 0;
    int boss = Mine::NONE;

    std::vector<int> weapons;    // powerups that lie in the open
    std::vector<int> treasures;  // shared out among the vaults
    std::vector<Vault> vaults;
    int hostages = 0;

    bool has_guide = false;
    bool has_thief = false;
    bool has_secret_exit = false;
};

Mine generate_mine(const LevelRecipe& recipe);

}  // namespace sample
