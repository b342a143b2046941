/*
 * Loads the game's tables and feeds level files to load_level, whole, cut short or with a byte
 * changed. The helpers at the end find and change numbers inside such a file.
 */
#include "game/loaded_data.h"

#include "2d/screen.h"
#include "data/level_file.h"
#include "data/piggy.h"
#include "misc/bytes.h"
#include "misc/rand.h"
#include "render/texmerge.h"

LoadedData::LoadedData() {
    gr_init(SM_320x200);
    test::open_game_data();
    texmerge_init(2);
    object_array_init();
}

int LoadedData::load(const std::vector<uint8_t>& level_file) {
    test::replace_file("test.lvl", level_file);
    return load_level("test.lvl");
}

// The expectations do not stop the test, so the reason is returned even when one of them fails.
std::string LoadedData::refusal(const std::vector<uint8_t>& level_file) {
    int result = 0;
    EXPECT_EQ(test::fatal_message([&] { result = load(level_file); }), "");
    EXPECT_NE(result, 0);
    return std::string(level_load_failure());
}

void LoadedData::survive_damage(const std::vector<uint8_t>& level_file) {
    // The sizes are 0, 7, 14 and so on, and stay below the whole, so each cut has lost at least
    // one byte.
    for (size_t size = 0; size < level_file.size(); size += 7) {
        const std::vector<uint8_t> cut(level_file.begin(), level_file.begin() + size);
        refusal(cut);
    }

    RandomGenerator random;
    for (int i = 0; i < 1500; ++i) {
        std::vector<uint8_t> file = level_file;
        const int at = random.next();
        // The place is taken modulo the size, so the file must not be empty.
        file[at % file.size()] = static_cast<uint8_t>(random.next());
        int result = 0;
        EXPECT_EQ(test::fatal_message([&] { result = load(file); }), "");
        // A changed byte may leave a file that loads. Its bitmaps are then paged in, and a fatal
        // message from that is accepted.
        test::fatal_message([&] {
            if (result == 0)
                piggy_level_page_in();
        });
    }
}

namespace test {

void poke(std::vector<uint8_t>& file, size_t at, int64_t value, int width) {
    for (int i = 0; i < width; ++i)
        file.at(at + i) = static_cast<uint8_t>(value >> 8 * i);
}

int peek(const std::vector<uint8_t>& file, size_t at) {
    return static_cast<int>(read_le_u32(&file.at(at)));
}

// If the number at byte 12 is 200, field 8 is at 208.
size_t directory_field(const std::vector<uint8_t>& level_file, size_t field) {
    constexpr size_t GAME_DATA_OFFSET = 12;
    return peek(level_file, GAME_DATA_OFFSET) + field;
}

}  // namespace test
