// An add-on mission whose archive is damaged is refused when it is chosen, and the menu comes back.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cfile/archive_bytes.h"
#include "cfile/hog.h"
#include "data/game_text.h"
#include "flow/game.h"
#include "flow/mission.h"
#include "game/game_test.h"
#include "game/menu_script.h"

namespace {

using MissionArchives = GameTest;
using Bytes = std::vector<uint8_t>;

const std::string ARENA_ARCHIVE = test::by_game("arena.hog", "missions/arena.hog");
const std::string ARENA_LEVEL = test::by_game("arena.rdl", "arena.rl2");
// A three-byte signature and a 13-byte name come before it: 3 + 13 = 16.
constexpr size_t FIRST_LENGTH = 16;  // where the first member's length is stored

TEST_F(MissionArchives, ADamagedOneIsRefusedAsAMissionWithoutItsFileIs) {
    const Bytes sound = test::read_file(ARENA_ARCHIVE);
    const std::pair<const char*, std::function<void(Bytes&)>> damages[] = {
        {"a bad signature", [](Bytes& bytes) { bytes[0] = 'X'; }},
        {"a first member of length -1",
         [](Bytes& bytes) { std::fill_n(bytes.begin() + FIRST_LENGTH, 4, 0xFF); }},
        {"one member too many",
         [](Bytes& bytes) {
             // The archive already has a member, so these bring it over the limit.
             const std::string padding = many_members(MAX_HOG_MEMBERS, "pad");
             bytes.insert(bytes.end(), padding.begin(), padding.end());
         }},
        {"the second half cut off", [](Bytes& bytes) { bytes.resize(bytes.size() / 2); }},
    };
    in_main_menu([&] {
        // The sound archive is loaded first, so that a mission is current and each refusal below
        // has to clear it.
        ASSERT_TRUE(mission_load_by_name("arena"));
        for (const auto& [damage, make] : damages) {
            // Every damage is done to a fresh copy, so that the faults do not add up.
            Bytes bytes = sound;
            make(bytes);
            test::replace_file(ARENA_ARCHIVE, bytes);
            EXPECT_FALSE(mission_load_by_name("arena")) << damage;
            EXPECT_EQ(Current_mission_num, -1) << damage;
            // The refused archive must not stay open, or its levels would still be found.
            EXPECT_FALSE(cfile_exists(ARENA_LEVEL)) << damage;
        }

        // The archive cut in half, the last case, is still on disk and is now chosen by hand.
        test::menu_choose(game_text(TXT_NEW_GAME));
        test::wait_seconds(1);
        // The add-on mission comes second in the list, after the game's own.
        test::hit_key(KEY_DOWN);
        test::hit_key(KEY_ENTER);
        test::dismiss_box("Error in Mission file");
        test::wait_for_menu(game_text(TXT_NEW_GAME));
        EXPECT_EQ(Function_mode, FMODE_MENU);
    });
}

}  // namespace
