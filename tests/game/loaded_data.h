// The sample data's tables, loaded without the rest of the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game_test.h"

class LoadedData : public GameTest {
protected:
    LoadedData();

    // Through a file named "test.lvl". Gives load_level's result.
    static int load(const std::vector<uint8_t>& level_file);
    static int load(const sample::Mine& mine) { return load(test::level_file(mine)); }

    // Why the file is refused, which it must be, and without a fatal error.
    static std::string refusal(const std::vector<uint8_t>& level_file);

    // Expects the file to be refused when it is cut short, and loads it with single bytes changed.
    // Loading never ends the program.
    static void survive_damage(const std::vector<uint8_t>& level_file);
};

namespace test {

// Each game's own: the palette, the fonts, the tables and the bitmaps.
void open_game_data();

// Overwrites a little-endian number.
void poke(std::vector<uint8_t>& file, size_t at, int64_t value, int width = 4);
int peek(const std::vector<uint8_t>& file, size_t at);

// Where a level file keeps a number of its game data's directory.
size_t directory_field(const std::vector<uint8_t>& level_file, size_t field);

}  // namespace test
