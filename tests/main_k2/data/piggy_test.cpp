/*
 * Builds small pig and sound files in memory, puts them in place of the game's files, and checks
 * how bitmaps are paged in, flushed, merged with overlays and refused when damaged. Most tests go
 * through start_with, which writes the file before the pig is opened; resident_bitmap then pages a
 * picture in on request. The tests work on the game's global tables, such as Game_bitmaps and
 * Textures, and set the entries they need directly. Damage has to end in a fatal error that names
 * the file, and test::fatal_message hands that text back.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "2d/palette.h"
#include "data/level_palette.h"
#include "data/pig_file.h"
#include "data/piggy_store.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "game/loaded_data.h"
#include "misc/args.h"
#include "render/texmerge.h"
#include "sample_data/writer.h"

namespace {

using sample::Bytes;
using sample::Writer;
using testing::HasSubstr;

struct Picture {
    int w, h;
    Bytes data;
    int flags = 0;
};

Picture plain(int w, int h, uint8_t color, int flags = 0) {
    return {w, h, Bytes(w * h, color), flags};
}

// Picture n becomes bitmap n + 1, named as frame n of "pic".
Bytes pig_file(const std::vector<Picture>& pictures) {
    // The header takes 12 bytes, with the version at offset 4 and the count at offset 8. Each
    // picture adds a record of 18 bytes that ends in its data offset, so with one picture that
    // field is at 26 and the pixels start at 30. The damage test pokes at these places.
    Writer file;
    Writer data;
    file.text("BPIG").i32(2).i32(pictures.size());
    int frame = 0;
    for (const auto& [w, h, pixels, flags] : pictures) {
        // Each size is split into a low byte and four high bits, and the two sets of high bits
        // share a byte, the width's in the lower half: 1280 x 960 gives 0x00, 0xC0 and 0x35. The
        // frame number goes up here, so the average colour written next is 1 for the first
        // picture.
        file.padded("pic", 8).u8(0x40 | frame++).u8(w).u8(h).u8(w >> 8 | h >> 8 << 4);
        file.u8(flags).u8(frame).i32(data.size());
        data.bytes(pixels);
    }
    return file.bytes(data.data()).data();
}

bool is_resident(int index) {
    return !(Game_bitmaps[index].bm_flags & BM_FLAG_PAGED_OUT);
}

class Piggy : public LoadedData {
protected:
    static void start_with(const Bytes& pig) {
        test::replace_file("test.pig", pig);
        game_data_init();
        piggy_new_pigfile("test.pig");
    }
};

TEST_F(Piggy, AFullCacheIsFlushedAsAWhole) {
    start_with(pig_file({plain(1280, 960, 1), plain(1280, 960, 2), plain(4, 4, 3, 0xC1)}));
    EXPECT_EQ(piggy_bitmap_by_name("PIC#2"), 3);
    EXPECT_EQ(piggy_bitmap_by_name("pic"), 0);

    const uint8_t* cache = resident_bitmap(1).bm_data;
    const int flushes = piggy_page_flushed;
    // Each large picture takes 1,228,800 bytes. The second one gets the address that the first one
    // had.
    EXPECT_EQ(resident_bitmap(2).bm_data, cache);  // it would have fitted exactly
    EXPECT_EQ(piggy_page_flushed, flushes + 1);
    EXPECT_FALSE(is_resident(1));
    EXPECT_EQ(gr_get_pixel(Game_bitmaps[2], 1279, 959), 2);
    EXPECT_EQ(resident_bitmap(3).bm_flags, BM_FLAG_TRANSPARENT);
    // An index beyond the pig's three pictures is answered with bitmap 0.
    EXPECT_EQ(resident_bitmap(2000).bm_data, Game_bitmaps[0].bm_data);

    // The same name in other letter case counts as the pig already open, so bitmap 3 stays
    // resident.
    piggy_new_pigfile("TEST.PIG");
    EXPECT_TRUE(is_resident(3));
    // A bitmap added by the program is not the pig's: its altered width must outlive the change of
    // pigs, while bitmap 3, which other.pig does not have, falls back to bitmap 0.
    const int made = piggy_add_bitmap(Game_bitmaps[0], "made", true);
    Game_bitmaps[made].bm_w = 5;
    test::replace_file("other.pig", pig_file({plain(2, 2, 9)}));
    piggy_new_pigfile("other.pig");
    EXPECT_EQ(gr_get_pixel(resident_bitmap(1), 1, 1), 9);
    EXPECT_EQ(resident_bitmap(3).bm_data, Game_bitmaps[0].bm_data);
    EXPECT_EQ(Game_bitmaps[made].bm_w, 5);
}

TEST_F(Piggy, LowMemoryUsesStandIns) {
    const char* arguments[] = {"vorlune", "-lowmem"};
    args_init(2, arguments);
    start_with(pig_file({plain(2, 2, 1), plain(4, 4, 2)}));
    // Bitmap 1 is only 2 x 2, so a pixel at (3, 3) has to come from bitmap 2.
    Bitmap_xlat[1] = 2;
    EXPECT_EQ(gr_get_pixel(resident_bitmap(1), 3, 3), 2);

    Game_sounds = {};
    Alt_sounds.fill(NO_SOUND_ENTRY);
    // Sound 7 is replaced by sound 8, and entry 8 of Sounds names file 3, so that file alone is
    // loaded.
    Alt_sounds[7] = 8;
    Sounds[8] = 3;
    piggy_load_sounds();
    for (int index = 0; index < Num_sound_files; ++index)
        EXPECT_EQ(Game_sounds[index].samples.empty(), index != 3);
}

TEST_F(Piggy, ADamagedPigEndsWithItsName) {
    // A stored size of 3 is less than the four bytes that the size itself takes.
    const auto rle_of_size = [](int size) {
        return pig_file({{8, 8, Writer().i32(size).fill(20).data(), BM_FLAG_RLE}});
    };
    const auto changed = [](size_t at, int value) {
        Bytes file = pig_file({plain(8, 8, 1)});
        test::poke(file, at, value);
        return file;
    };
    // The whole file is 94 bytes long. The cuts fall inside the count, inside the picture's record
    // and one byte before the end, and a data offset of 1 makes the 64 pixels run one byte too
    // far.
    const Bytes whole = pig_file({plain(8, 8, 1)});
    const Bytes cases[] = {
        rle_of_size(3),
        rle_of_size(-1),
        rle_of_size(25),
        pig_file({plain(2560, 960, 1)}),
        changed(4, 1),
        changed(8, -1),
        changed(8, 2620),
        changed(26, -30),
        changed(26, 1),
        Bytes(whole.begin(), whole.begin() + 10),
        Bytes(whole.begin(), whole.begin() + 20),
        Bytes(whole.begin(), whole.end() - 1),
    };
    for (const Bytes& file : cases) {
        // Opening and paging run under one trap, so a case passes whichever of them finds the
        // damage.
        const std::string message = test::fatal_message([&] {
            start_with(file);
            resident_bitmap(1);
        });
        EXPECT_THAT(message, HasSubstr("<test.pig>")) << &file - cases;
    }

    start_with(whole);
    // This pig has two pictures where the one in use has one. Going from three to one is accepted
    // in the flush test.
    test::replace_file("more.pig", pig_file({plain(1, 1, 0), plain(1, 1, 0)}));
    EXPECT_THAT(test::fatal_message([] { piggy_new_pigfile("more.pig"); }),
                HasSubstr("<more.pig>"));
}

// The error ends the game; what it leaves is still sound to page from.
TEST_F(Piggy, AMissingPigLeavesTheOneInUse) {
    start_with(pig_file({plain(2, 2, 5)}));
    // The second attempt shows that the first did not record none.pig as the pig in use.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(test::fatal_message([] { piggy_new_pigfile("none.pig"); }),
                    HasSubstr("not defined"));
    }
    EXPECT_EQ(gr_get_pixel(resident_bitmap(1), 1, 1), 5);
}

TEST_F(Piggy, ADamagedSoundFileEndsWithItsName) {
    const auto message = [](int count, int length, int offset) {
        Writer file;
        file.text("KSND").i32(1).i32(count).padded("beep", 8).i32(length).i32(0).i32(offset);
        test::replace_file("vorlune2.s22", file.text("abcd").data());
        return test::fatal_message(game_data_init);
    };
    // The sound data is the four bytes "abcd", so three bytes from offset 1 just reach the end;
    // four from there, as in a case below, do not.
    ASSERT_EQ(message(1, 3, 1), "");
    EXPECT_THAT(Game_sounds[0].samples, testing::ElementsAre('b', 'c', 'd'));

    constexpr int CASES[][3] = {{-1, 1, 0}, {255, 1, 0}, {2, 1, 0},      {1, -1, 0},
                                {1, 4, 1},  {1, 1, -1},  {1, FIX_MAX, 1}};
    for (const auto [count, length, offset] : CASES)
        EXPECT_THAT(message(count, length, offset), HasSubstr("<vorlune2.s22>"));
}

TEST_F(Piggy, OverlaysAreMergedOnceAndTheOldestMergeGoes) {
    Picture fitting = plain(64, 64, TRANSPARENT_COLOR);
    fitting.data[0] = 20;
    fitting.data[1] = SUPER_TRANSPARENT_COLOR;
    Picture window = fitting;
    window.flags = BM_FLAG_SUPER_TRANSPARENT;
    start_with(pig_file({plain(64, 64, 10), fitting, window, plain(2, 2, 30)}));
    std::ranges::copy(std::array{1, 2, 3, 4}, Textures.begin());

    Frame_counter = 1;
    const gr_bitmap& upright = texmerge_get(0, 1);
    // Without the super-transparent flag that colour is copied like any other, and the transparent
    // pixel shows the base's 10.
    EXPECT_THAT(upright.row(0).first(3), testing::ElementsAre(20, SUPER_TRANSPARENT_COLOR, 10));
    // The average is the base's here, but the overlay's own, 3, when the overlay carries the flag.
    EXPECT_EQ(upright.bm_avg_color, 1);

    Frame_counter = 2;
    // The turn takes pixel (0, 0) to (0, 63) and (1, 0) to (0, 62), where the flagged overlay
    // leaves a hole.
    const gr_bitmap& turned = texmerge_get(0, 2 | 0x4000);
    EXPECT_EQ(gr_get_pixel(turned, 0, 63), 20);
    EXPECT_EQ(gr_get_pixel(turned, 0, 62), TRANSPARENT_COLOR);
    EXPECT_EQ(turned.bm_flags, BM_FLAG_TRANSPARENT);
    EXPECT_EQ(turned.bm_avg_color, 3);

    Frame_counter = 3;
    // The mark is still there only if the second request returns the stored merge. Asking in frame
    // 3 also makes the other merge, last used in frame 2, the one to be replaced.
    upright.bm_data[5] = 77;
    EXPECT_EQ(texmerge_get(0, 1).bm_data[5], 77);
    EXPECT_EQ(&texmerge_get(3, 1), &turned);  // a base that is too small is padded
    EXPECT_EQ(gr_get_pixel(turned, 1, 1), 30);
    piggy_flush_cache();
    EXPECT_EQ(texmerge_get(0, 1).bm_data[5], 10);
}

TEST_F(Piggy, OnlyALevelsPaletteBringsItsPig) {
    Bytes palette = cfile_read_all("groupa.256").value();
    // Colour 1 becomes a grey of 40 and colour 2 a darker grey of 18, which the faded colour 1 has
    // to match.
    palette[3] = palette[4] = palette[5] = 40;
    palette[6] = palette[7] = palette[8] = 18;
    test::replace_file("grey.256", palette);
    test::replace_file("grey.pig", pig_file({plain(2, 2, 9)}));

    palette_switch("grey.256", PALETTE_FOR_MENUS, true);
    EXPECT_EQ(gr_game_palette[3], 40);
    EXPECT_EQ(Current_pig_name, "groupa.pig");
    palette_refresh_dependents(true);
    EXPECT_EQ(gr_faded_color(14, 1), 2);

    palette_switch("grey.256", PALETTE_FOR_LEVEL, true);
    EXPECT_EQ(resident_bitmap(1).bm_data[0], 9);
    palette_switch("default.256", PALETTE_FOR_MENUS, true);
    // Without a name the last level palette comes back, and bitmap 1 is still resident because its
    // pig was never changed.
    palette_switch(nullptr, PALETTE_FOR_LEVEL, true);
    EXPECT_EQ(Current_palette_name, "grey.256");
    EXPECT_TRUE(is_resident(1));
}

}  // namespace
