// The sample data's tables, loaded without the rest of the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game_test.h"

class LoadedData : public GameTest {
protected:
    LoadedData();

    // Through a file named "test.rl2". Gives load_level's result.
    static int load(const std::vector<uint8_t>& level_file);
    static int load(const sample::Mine& mine) { return load(test::level_file(mine)); }
};

namespace test {

// Overwrites a little-endian number.
void poke(std::vector<uint8_t>& file, size_t at, int64_t value, int width = 4);
int peek(const std::vector<uint8_t>& file, size_t at);

}  // namespace test
