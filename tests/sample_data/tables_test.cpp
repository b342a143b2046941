// The table files, walked with sizes and offsets that are spelled out here and not shared with
// their writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "3d/model_check.h"
#include "sample_data/catalog.h"
#include "sample_data/data_set.h"

namespace sample {
namespace {

// A place in a file. Reading beyond the file throws.
struct Cursor {
    // Not owned: the DataSet that holds the file must outlive the cursor.
    const Bytes* file = nullptr;
    size_t at = 0;

    int u8(size_t offset) const { return file->at(at + offset); }
    int i16(size_t offset) const { return static_cast<int16_t>(u8(offset) | u8(offset + 1) << 8); }
    // The low half is masked because i16 extends its sign. Without that, the bytes ff ff 00 00
    // would read as -1 instead of 65,535.
    int i32(size_t offset) const { return (i16(offset) & 0xffff) | i16(offset + 2) << 16; }
    // The end address goes through at() as well, so a byte must follow the text: a string that
    // ends the file throws.
    std::string text(size_t size) const { return {&file->at(at), &file->at(at + size)}; }
    Cursor operator+(size_t offset) const { return {file, at + offset}; }

    // Gives the present place and moves on.
    Cursor skip(size_t size) { return {file, std::exchange(at, at + size)}; }
    int count() { return skip(4).i32(0); }
};

// A run of records of equal size. The index is not checked against count, only against the end of
// the file once something is read.
struct Table {
    Cursor start;
    int count = 0;
    int record_size = 0;

    Cursor operator[](int number) const { return start + number * record_size; }
};

// Reads a four-byte count and moves past the records. Where a file reserves a fixed number of
// slots, the unused ones are skipped too: with 800 slots of two bytes, the cursor moves 1,600
// bytes however many are in use. The returned count covers the used ones only.
Table counted(Cursor& in, int record_size, int slots = 0) {
    const int count = in.count();
    return {in.skip(record_size * std::max(count, slots)), count, record_size};
}

DataSet tables_of(Game game) {
    DataSet set(game);
    add_tables(set);
    return set;
}

// Moves past the models' code.
void expect_sound_models(const Table& models, Cursor& in) {
    for (int number = 0; number < models.count; number++) {
        SCOPED_TRACE(number);
        const Cursor model = models[number];
        // The code blocks lie one after another behind the whole table of models, in the same
        // order, so the cursor has to pass every block to end up at the next table.
        const Cursor code = in.skip(model.i32(4));
        std::vector<int32_t> starts;
        for (int part = 0; part < model.i32(0); part++) {
            // Submodel starts count from the beginning of the model's own code, not of the file.
            starts.push_back(model.i32(12 + 4 * part));
            EXPECT_EQ(code.i16(starts.back()), 7) << "a submodel opens with its points";
            EXPECT_EQ(model.u8(452 + part), part == 0 ? 255 : 0);
        }
        EXPECT_TRUE(r3d_model_is_valid(std::span(*in.file).subspan(code.at, model.i32(4)),
                                       {200, model.u8(730), 10, 2}, starts));
    }
    EXPECT_EQ(models[MODEL_SHIP].u8(730), 6);
    EXPECT_EQ(models[MODEL_SHIP].i32(726), SHIP_SIZE);
}

void expect_playable_clips(const Table& clips) {
    for (int number = 0; number < clips.count; number++) {
        const Cursor clip = clips[number];
        EXPECT_GT(clip.i32(0), 0) << number;
        // The total time must be exactly the number of frames times the time of one.
        EXPECT_EQ(clip.i32(0), clip.i32(4) * clip.i32(8)) << number;
    }
}

// The stored size of a bitmap's pixels. Run-length rows must add up to it.
int stored_size(Cursor data, int width, int height, int flags) {
    // Without this bit the pixels are stored plain, one byte each.
    if (!(flags & 8))
        return width * height;
    // Run-length data opens with its total size in four bytes and a length byte for each row. Rows
    // of 5, 4 and 6 bytes give 4 + 3 + 15 = 22. The cursor is a copy, so the caller still has to
    // skip the result.
    int size = 4 + height;
    for (int row = 0; row < height; row++) {
        size += data.u8(4 + row);
        // At this point size is the end of the current row, whose last byte must be the end mark.
        EXPECT_EQ(data.u8(size - 1), 0xe0);
    }
    EXPECT_EQ(data.i32(0), size);
    return size;
}

TEST(SampleTables, SecondGameTablesLieWhereTheGameReadsThem) {
    const DataSet set = tables_of(Game::SECOND);
    // From here the order of the reads is the test: each one starts where the last one ended, so a
    // table of the wrong size shifts everything after it.
    Cursor in{&set.find("vorlune2.ham")};
    EXPECT_EQ(in.skip(4).text(4), "HAM!");
    EXPECT_EQ(in.count(), 3);
    const int textures = counted(in, 2).count;
    // This table has no count of its own and shares that of the texture list before it.
    const Table texture_info{in.skip(20 * textures), textures, 20};
    EXPECT_EQ(counted(in, 2).count, 254);
    const Table clips = counted(in, 82);
    const Table effects = counted(in, 130);
    const Table wall_clips = counted(in, 126);
    const Table robots = counted(in, 480);
    EXPECT_EQ(counted(in, 8).count, 1145);
    const Table weapons = counted(in, 125);
    const Table powerups = counted(in, 16);
    const Table models = counted(in, 734);
    ASSERT_EQ(models.count, 166);
    expect_sound_models(models, in);
    // Two lists run parallel to the models. The first is passed over, and the second gives the
    // model that replaces a destroyed one.
    in.skip(4 * 166);
    EXPECT_EQ(in.skip(4 * 166).i32(4 * MODEL_REACTOR), MODEL_REACTOR_WRECK);
    EXPECT_EQ(counted(in, 4).count, 74);
    EXPECT_EQ(counted(in, 4).count, 502);
    EXPECT_EQ(in.skip(132).i32(12), SHIP_DRAG);
    EXPECT_EQ(counted(in, 2).count, 6);
    EXPECT_EQ(in.count(), 6) << "the other players' colours follow the ship's six textures";
    EXPECT_EQ(counted(in, 200)[REACTOR_ID].i32(0), MODEL_REACTOR);
    EXPECT_EQ(in.count(), MODEL_MARKER);
    // The last of 2,620 entries must map to itself.
    EXPECT_EQ(in.skip(5240).i16(2 * 2619), 2619);
    EXPECT_EQ(in.at, in.file->size());

    EXPECT_EQ(texture_info[TEX_LAVA].u8(0), 1);
    EXPECT_EQ(texture_info[TEX_GOAL_BLUE].i16(12), 94);
    EXPECT_EQ(texture_info[TEX_LAMP_WHITE].i16(14), TEX_LAMP_BROKEN);
    expect_playable_clips(clips);
    expect_playable_clips(effects);
    // The texture names its effect, and the effect in turn names the texture that remains once the
    // switch is broken.
    EXPECT_EQ(effects[texture_info[TEX_SWITCH].i16(12)].i32(102), TEX_SWITCH_BROKEN);
    EXPECT_EQ(wall_clips[CLIP_SECRET_ROCK].i16(6), wall_clip_texture(CLIP_SECRET_ROCK));
    EXPECT_EQ(wall_clips[CLIP_SECRET_ROCK].i16(110), 4 | 8);
    ASSERT_EQ(robots.count, 66);
    for (int type = 0; type < robots.count; type++) {
        EXPECT_EQ(models[robots[type].i32(0)].i32(726), robot_kind(type).size) << type;
        EXPECT_EQ(robots[type].i32(132), robot_kind(type).strength) << type;
        EXPECT_EQ(robots[type].u8(281), type == BOT_GUIDE) << type;
        EXPECT_EQ(robots[type].u8(284), type == BOT_THIEF) << type;
        // A fixed mark fills the last four bytes of the 480-byte record, so a field of the wrong
        // size earlier on would displace it.
        EXPECT_EQ(robots[type].i32(476), 0xabcd) << type;
    }
    EXPECT_EQ(robots[BOT_BOSS_HIVE].u8(280), 22);
    ASSERT_EQ(weapons.count, 62);
    EXPECT_EQ(weapons[WEAPON_HOMING].u8(21), 1);
    EXPECT_EQ(weapons[WEAPON_SMART].u8(26), WEAPON_PLAYER_SMART_CHILD);
    EXPECT_EQ(weapons[WEAPON_PROXIMITY].i32(73), 0) << "a mine with a speed is deleted once slow";
    EXPECT_GT(weapons[WEAPON_OMEGA].i16(123), 0);
    EXPECT_EQ(powerups[POW_FLAG_RED].i32(0), powerup_vclip(POW_FLAG_RED));
}

TEST(SampleTables, SecondGameBitmapsFillTheirFileWithoutGaps) {
    const DataSet set = tables_of(Game::SECOND);
    Cursor in{&set.find("groupa.pig")};
    EXPECT_EQ(in.skip(4).text(4), "BPIG");
    EXPECT_EQ(in.count(), 2);
    const Table headers = counted(in, 18);
    const size_t data_start = in.at;
    std::set<std::string> names;
    int full_screens = 0;
    for (int i = 0; i < headers.count; i++) {
        const Cursor header = headers[i];
        // Byte 11 carries the high bits of both sizes, width in the low half and height in the
        // high half. For 640 by 480 it is 0x12: 128 + 2 * 256 and 224 + 0x10 * 16.
        const int width = header.u8(9) + (header.u8(11) & 0x0f) * 256;
        const int height = header.u8(10) + (header.u8(11) & 0xf0) * 16;
        // The comparison takes in the ninth byte, so bitmaps may share eight characters of name if
        // that byte differs.
        EXPECT_TRUE(names.insert(header.text(9)).second) << header.text(8);
        // Offsets count from the end of the headers. A mismatch stops the test, as the sizes read
        // after it would be meaningless.
        ASSERT_EQ(data_start + header.i32(14), in.at);
        if (width == 640 && height == 480) {
            full_screens++;
            EXPECT_EQ(in.u8(0), 255) << "a cockpit's window starts in the corner";
        }
        in.skip(stored_size(in, width, height, header.u8(12)));
    }
    EXPECT_EQ(in.at, in.file->size());
    EXPECT_EQ(full_screens, 2);
}

TEST(SampleTables, HoardFileHoldsOrbGoalIconsAndSounds) {
    const DataSet set = tables_of(Game::SECOND);
    Cursor in{&set.find("hoard.ham")};
    const Cursor orb = in.skip(6);
    // Three numbers multiply to the orb's pixel count. The pixels follow 768 other bytes, so byte
    // 768 is the first pixel.
    EXPECT_EQ(in.skip(768 + orb.i16(0) * orb.i16(2) * orb.i16(4)).u8(768), 255);
    const int goal_frames = in.skip(2).i16(0);
    in.skip(768 + goal_frames * 4096);
    // The sizes are read at the cursor before skip moves it, so the 4 bytes that hold them are
    // part of the distance.
    for (int icon = 0; icon < 2; icon++)
        in.skip(4 + 768 + in.i16(0) * in.i16(2));
    // Each sound is stored twice, the second time at about double the length. The tolerance of 4
    // allows for rounding.
    for (int sound = 0; sound < 4; sound++) {
        const int low_rate = counted(in, 1).count;
        EXPECT_GT(low_rate, 0);
        EXPECT_NEAR(counted(in, 1).count, 2 * low_rate, 4);
    }
    EXPECT_EQ(in.at, in.file->size());
}

TEST(SampleTables, FirstGameFileHoldsFullSizeTablesThenBitmapsAndSounds) {
    const DataSet set = tables_of(Game::FIRST);
    Cursor in{&set.find("VORLUNE.PIG")};
    // The file opens with the position of its bitmap section, which the tables must reach exactly.
    const size_t section_start = in.count();
    counted(in, 2, 800);
    const Table texture_info{in.skip(800 * 26), 800, 26};
    in.skip(500);
    expect_playable_clips(counted(in, 82, 70));
    const Table effects = counted(in, 130, 60);
    const Table wall_clips = counted(in, 66, 30);
    const Table robots = counted(in, 486, 30);
    counted(in, 8, 600);
    const Table weapons = counted(in, 115, 30);
    EXPECT_EQ(counted(in, 16, 29).count, 26);
    const Table models = counted(in, 734);
    expect_sound_models(models, in);
    const Cursor gauges = in.skip(160);
    // Both lists of 85 models are taken in one step, so the second one starts at entry 85.
    EXPECT_EQ(in.skip(8 * 85).i32(4 * (85 + MODEL_REACTOR)), MODEL_REACTOR_WRECK);
    in.skip(4 * 210);
    EXPECT_EQ(in.skip(132).i32(12), SHIP_DRAG);
    const Table cockpits = counted(in, 2, 4);
    in.skip(500);
    // The 600 bytes are laid out as columns and not as records: bytes 0 and 100 both belong to the
    // first object.
    const Cursor object_types = counted(in, 6, 100).start;
    EXPECT_EQ(in.count(), 6);
    EXPECT_EQ(counted(in, 24, 4).count, 4);
    EXPECT_EQ(in.skip(8).i32(4), MODEL_EXIT_WRECK);
    EXPECT_EQ(in.skip(3600).i16(2 * 1799), 1799);
    ASSERT_EQ(in.at, section_start);

    const int bitmap_count = in.count();
    const int sound_count = in.count();
    const Table bitmaps{in.skip(17 * bitmap_count), bitmap_count, 17};
    const Table sounds{in.skip(20 * sound_count), sound_count, 20};
    const size_t data_start = in.at;
    // Widths above 255 borrow the top bit of byte 8, worth 0x80 * 2 = 256, so 320 is stored as 64
    // with that bit set.
    const auto width_of = [](Cursor header) { return header.u8(9) + (header.u8(8) & 0x80) * 2; };
    for (int i = 0; i < bitmaps.count; i++) {
        ASSERT_EQ(data_start + bitmaps[i].i32(13), in.at);
        in.skip(stored_size(in, width_of(bitmaps[i]), bitmaps[i].u8(10), bitmaps[i].u8(11)));
    }
    for (int i = 0; i < sounds.count; i++) {
        ASSERT_EQ(data_start + sounds[i].i32(16), in.at);
        in.skip(sounds[i].i32(8));
    }
    EXPECT_EQ(in.at, in.file->size());

    EXPECT_EQ(texture_info[TEX_LAVA].u8(13), 1);
    EXPECT_EQ(effects[texture_info[TEX_LAVA].i32(22)].i16(90), TEX_LAVA);
    EXPECT_GE(effects[53].i16(92), 0) << "the boss's gate is an object texture";
    EXPECT_EQ(wall_clips[CLIP_BLAST_ROCK].i16(50), 1 | 2 | 4);
    for (int type = 0; type < robots.count; type++) {
        EXPECT_EQ(models[robots[type].i32(0)].i32(726), robot_kind(type).size) << type;
        EXPECT_EQ(robots[type].i32(134), robot_kind(type).strength) << type;
        EXPECT_EQ(robots[type].i32(482), 0xabcd) << type;
    }
    EXPECT_EQ(robots[BOT_BOSS_HIVE].u8(298), 2);
    EXPECT_EQ(weapons[WEAPON_HOMING].u8(19), 1);
    EXPECT_GT(weapons[WEAPON_MEGA].i16(113), 0);
    EXPECT_EQ(object_types.u8(0), 4);
    EXPECT_EQ(object_types.u8(100), MODEL_REACTOR);
    // Gauges and cockpits number their bitmaps from 1, while the header table starts at 0.
    EXPECT_EQ(bitmaps[gauges.i16(2 * 36) - 1].u8(10), 41);
    EXPECT_EQ(width_of(bitmaps[cockpits[0].i16(0) - 1]), 320);
}

}  // namespace
}  // namespace sample
