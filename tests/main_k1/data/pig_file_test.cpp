/*
 * Starts the game data from a my.pig that each test writes for itself, mostly the sample file with
 * a few bytes changed. The constants give the place of each table in the file, so that a test can
 * reach a single count or field. Bad values must end in a fatal message naming the file, while
 * harmless ones must still load with the later tables in step.
 */
#include <gmock/gmock.h>

#include "data/piggy_store.h"
#include "data/tables.h"
#include "game/loaded_data.h"
#include "misc/args.h"
#include "misc/rand.h"
#include "sample_data/writer.h"

namespace {

using sample::Bytes;
using testing::HasSubstr;

// Where the tables begin, each with its count.
constexpr size_t TEXTURES = 4;
// A table takes its full room whatever its count says: 800 two-byte indices, then 800 records of
// 26 bytes.
constexpr size_t FIRST_SOUND_MAPS = TEXTURES + 4 + 800 * (2 + 26);
// Two sound maps of 250 bytes each, with no count before them.
constexpr size_t VCLIPS = FIRST_SOUND_MAPS + 2 * 250;
constexpr size_t EFFECTS = VCLIPS + 4 + 70 * 82;
constexpr size_t WALL_CLIPS = EFFECTS + 4 + 60 * 130;
constexpr size_t ROBOTS = WALL_CLIPS + 4 + 30 * 66;
constexpr size_t JOINTS = ROBOTS + 4 + 30 * 486;
constexpr size_t WEAPONS = JOINTS + 4 + 600 * 8;
constexpr size_t POWERUPS = WEAPONS + 4 + 30 * 115;
constexpr size_t MODELS = POWERUPS + 4 + 29 * 16;

class PigFile : public LoadedData {
protected:
    // The arguments must be in place before game_data_init runs, as they make it read my.pig.
    PigFile() {
        const char* arguments[] = {"vorlune", "-piggy", "my.pig"};
        args_init(3, arguments);
    }

    // The fatal message, if any.
    static std::string start_with(const Bytes& file) {
        // Asking for bitmap 1 makes its pixels load as well, so that errors beyond the tables also
        // show up.
        test::replace_file("my.pig", file);
        return test::fatal_message([] {
            game_data_init();
            resident_bitmap(1);
        });
    }

    Bytes changed(size_t at, int value, int width = 4) const {
        Bytes file = pig;
        test::poke(file, at, value, width);
        return file;
    }

    // These three depend on the order of declaration: store is read from pig, and translation is
    // counted back from store, 1800 two-byte entries before it.
    const Bytes pig = cfile_read_all("VORLUNE.PIG").value();
    const size_t store = test::peek(pig, 0);
    const size_t translation = store - 2 * 1800;
};

TEST_F(PigFile, BitmapsAndSoundsFollowTheTables) {
    sample::Writer file;
    file.bytes(std::span(pig).first(store)).i32(1).i32(1);
    // The name fills all eight bytes and has no zero after it. With 0xC5 the width byte of 64
    // means 320 and the name gains the suffix #5. The final 3 is the offset of the pixels, just
    // past the three bytes of sound.
    file.padded("eightlet", 8).u8(0xC5).u8(64).u8(2).u8(0x21).u8(9).i32(3);
    file.padded("beep", 8).i32(3).i32(0).i32(0);
    file.text("abc").bytes(Bytes(320 * 2, 7));
    ASSERT_EQ(start_with(file.data()), "");

    EXPECT_EQ(piggy_bitmap_by_name("eightlet#5"), 1);
    // The last pixel of the last row proves both the width and the offset.
    EXPECT_EQ(gr_get_pixel(Game_bitmaps[1], 319, 1), 7);
    // Of the flags 0x21 only the transparent one may be kept.
    EXPECT_EQ(Game_bitmaps[1].bm_flags, BM_FLAG_TRANSPARENT);
    EXPECT_EQ(Game_bitmaps[1].bm_avg_color, 9);
    EXPECT_THAT(Game_sounds[0].samples, testing::ElementsAre('a', 'b', 'c'));
}

TEST_F(PigFile, TablesAreReadWholeWhateverTheirCounts) {
    const auto sounds = Sounds;
    const int frames = Vclips[VCLIP_PLAYER_APPEARS].num_frames;
    // With a count of 0 the clips are still read, so the frame count must match the one noted
    // before.
    Bytes file = changed(VCLIPS, 0);
    test::poke(file, FIRST_SOUND_MAPS, 0x07070707);
    test::poke(file, TEXTURES, 799);
    // Entry 799 lies past the count of 799, so its bad index becomes 0 instead of ending the
    // program.
    test::poke(file, TEXTURES + 4 + 799 * 2, 9999, 2);
    ASSERT_EQ(start_with(file), "");

    EXPECT_EQ(Sounds, sounds);
    EXPECT_EQ(Vclips[VCLIP_PLAYER_APPEARS].num_frames, frames);
    EXPECT_EQ(Textures[799], 0);
    // This marker sits inside a robot record and would be wrong if any table before it had been
    // read at the wrong length.
    EXPECT_EQ(Robot_info[0].always_0xabcd, 0xABCD);
    EXPECT_EQ(Weapon_info[WEAPON_CONCUSSION].model_num_inner, -1);
    EXPECT_GT(Weapon_info[WEAPON_CONCUSSION].damage_radius, 0);
}

TEST_F(PigFile, TheRobotsDropBytesReachTheirFullRange) {
    Bytes file = pig;
    // 200 does not fit a signed byte, and would come back negative from one.
    file[ROBOTS + 4 + 123] = file[ROBOTS + 4 + 124] = 200;  // contains_count, contains_prob
    ASSERT_EQ(start_with(file), "");
    EXPECT_EQ(Robot_info[0].contains_count, 200);
    EXPECT_EQ(Robot_info[0].contains_prob, 200);
}

TEST_F(PigFile, ADamagedOneEndsWithItsName) {
    // No my.pig has been written yet, so this is the message for a missing file.
    EXPECT_THAT(test::fatal_message(game_data_init), HasSubstr("<my.pig>"));
    EXPECT_THAT(start_with(changed(MODELS, 86)), HasSubstr("Too many polymodels in piggy file!"));

    // Limits are tested just past their end: 801 textures where 800 fit, 31 robots where 30 fit,
    // and clip 70 where the last is 69.
    const struct {
        const char* what;
        size_t at;
        int value;
    } cases[] = {
        {"start of the bitmaps", 0, -1},
        {"textures", TEXTURES, 801},
        {"texture", TEXTURES + 4, 1800},
        {"effects", EFFECTS, -1},
        {"door frames", WALL_CLIPS + 8, 21},
        {"robots", ROBOTS, 31},
        {"robot model", ROBOTS + 4, 85},
        {"robot guns", ROBOTS + 8, 9},
        {"joint", JOINTS + 4, 10},
        {"weapon flash", WEAPONS + 8, 70},
        {"powerup clip", POWERUPS + 4, 70},
        {"model size", MODELS + 8, -1},
        {"reactor guns", translation - 8 - 8 * 12 - 4, 5},
        {"exit model", translation - 4, 85},
        {"translation", translation, 1800},
        {"bitmaps", store, 1800},
        {"sounds", store + 4, 251},
        {"bitmap offset", store + 8 + 13, FIX_MAX},
    };
    for (const auto& [what, at, value] : cases)
        EXPECT_THAT(start_with(changed(at, value)), HasSubstr("<my.pig>")) << what;
    // The odd step lets the cuts fall at different places within the records.
    for (size_t size = 0; size < store + 100; size += 4999)
        EXPECT_THAT(start_with(Bytes(pig.begin(), pig.begin() + size)), HasSubstr("<my.pig>"));
}

TEST_F(PigFile, NoDamageToTheTablesIsHarmful) {
    // The robot and the reactor make the level load use the damaged tables.
    sample::Mine mine = sample::corridor(2);
    mine.robot(sample::BOT_BOSS_HIVE, 1);
    mine.reactor(1);
    RandomGenerator random;
    for (int round = 0; round < 60; ++round) {
        Bytes file = pig;
        for (int i = 0; i < 8; ++i) {
            // Scales a random number below 0x8000 to an offset below store, so only the tables are
            // hit: 0x4000 lands halfway.
            const size_t at = random.next() * store / 0x8000;
            file[at] = static_cast<uint8_t>(random.next());
        }
        // A fatal message is an acceptable end here, so the result is dropped.
        test::fatal_message([&] {
            if (start_with(file).empty() && load(mine) == 0)
                piggy_level_page_in();
        });
    }
}

}  // namespace
