// What a restore does to the data tables of a mission that has tables of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables.h"
#include "flow/saved_game.h"
#include "game/game_test.h"
#include "game/menu_script.h"
#include "platform/key.h"
#include "sample_data/writer.h"

namespace {

using namespace test;
using sample::Writer;

class RestoreTables : public GameTest {
protected:
    static constexpr int SKIN = 3;
    static constexpr int LEVELS_SKIN = 11;

    // The built-in mission with a table file of its own (appending nothing), and a first level
    // that gives one robot skin another picture.
    RestoreTables() {
        const std::string mission =
            "xname = Vorlune 2: The Deep Seam\ntype = normal\n"
            "num_levels = 4\nk2lev01.rl2\nk2lev02.rl2\nk2lev03.rl2\n"
            "k2lev04.rl2\nnum_secrets = 1\nk2levs1.rl2,2\n";
        replace_file("k2.mn2", std::vector<uint8_t>(mission.begin(), mission.end()));
        replace_file("k2.ham", Writer().i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).data());
        Writer hxm;
        hxm.text("HXM!").i32(1).i32(0).i32(0).i32(0);  // no robots, joints or models
        hxm.i32(1).i32(SKIN).i16(LEVELS_SKIN).i32(0);
        replace_file("k2lev01.hxm", hxm.data());
    }
};

TEST_F(RestoreTables, ARefusedRestoreKeepsTheLevelsReplacements) {
    play([] {
        ASSERT_EQ(Obj_bitmaps[SKIN], LEVELS_SKIN);
        ASSERT_TRUE(state_save_to_file("test.sg0", "Good", false));
        ASSERT_TRUE(state_save_to_file("test.sg1", "Bad", false));
        std::vector<uint8_t> bad = read_file("test.sg1");
        bad.resize(bad.size() / 2);
        write_file("test.sg1", bad);

        hit_key(KEY_ALTED | KEY_F3);
        menu_choose("Bad");
        dismiss_box("Restore Game?");
        dismiss_box("is damaged");
        wait_game_frames(3);
        EXPECT_EQ(Obj_bitmaps[SKIN], LEVELS_SKIN);

        hit_key(KEY_ALTED | KEY_F3);
        menu_choose("Good");
        dismiss_box("Restore Game?");
        wait_game_frames(3);
        EXPECT_EQ(Obj_bitmaps[SKIN], LEVELS_SKIN);
    });
}

}  // namespace
