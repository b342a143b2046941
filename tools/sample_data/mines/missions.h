// The levels of both games' missions.
#pragma once

#include <vector>

#include "sample_data/mines/generator.h"

namespace sample {

// The built-in mission: its levels in order, then the secret ones.
std::vector<LevelRecipe> campaign_recipes(Game game);

// The one level of the add-on mission "arena".
LevelRecipe arena_recipe(Game game);

}  // namespace sample
