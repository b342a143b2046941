/*
 * Checks how the game's data tables load from the main file, how a mission's extra file appends to
 * them and how a level's replacement file changes them for a while. The fixture reads the sample
 * file and walks through it, noting where each section starts; tests use these offsets to copy
 * records into new files or to damage one value at a time. Damage is judged by the fatal message
 * the reader gives, where an empty string means that the file was accepted.
 */
#include "data/ham_file.h"

#include <gmock/gmock.h>

#include "cfile/cfile.h"
#include "data/tables.h"
#include "game/loaded_data.h"
#include "sample_data/writer.h"

namespace {

using sample::Bytes;
using sample::Writer;
using testing::AllOf;
using testing::HasSubstr;

// Sizes in bytes of records as they lie in the file; the offsets below are worked out from them.
constexpr int ROBOT_SIZE = 480;
constexpr int WEAPON_SIZE = 125;
constexpr int MODEL_SIZE = 734;

class HamFile : public LoadedData {
protected:
    // Gives the place of a section's count, which its records follow.
    size_t section(int record_size) {
        // The walk moves past the four bytes of the count and the records it announces, leaving
        // next at the following section. With 10 records of 22 bytes it advances by 224.
        const size_t start = next;
        next += 4 + test::peek(ham, start) * record_size;
        return start;
    }

    size_t model_section() {
        // Besides its record, each model has two four-byte entries, for its dying and its dead
        // model, hence the extra 8. The bytecode lies between the records and those entries, but
        // only the total length matters for finding the next section. Its lengths come from the
        // tables that the base class has already loaded.
        const size_t start = section(MODEL_SIZE + 8);
        for (int n = 0; n < N_polygon_models; ++n)
            next += Polygon_models[n].model_data.size();
        return start;
    }

    // Advances past a part without a count and returns where it began.
    size_t fixed(int size) { return (next += size) - size; }

    std::span<const uint8_t> record(size_t section_start, int size, int index) const {
        return std::span(ham).subspan(section_start + 4 + index * size, size);
    }

    // The ship's header and bytecode, with no dying model and itself as the dead one.
    Bytes ship_model() const {
        return Writer()
            .bytes(record(models, MODEL_SIZE, 0))
            .bytes(std::span(ham).subspan(bytecode, test::peek(ham, models + 8)))
            .i32(-1)
            .i32(0)
            .data();
    }

    static std::string hxm_message(const Writer& file) {
        test::replace_file("level.hxm", file.data());
        return test::fatal_message([] { level_read_hxm("level.rl2"); });
    }

    static std::string extra_message(const Writer& file, extra_ham_kind kind = EXTRA_HAM_PLAIN) {
        test::replace_file("extra.ham", file.data());
        return test::fatal_message([=] { mission_read_extra_ham("extra.ham", kind); });
    }

    const Bytes ham = cfile_read_all("vorlune2.ham").value();
    // Members are initialised in the order of their declaration, and each call below advances
    // next. They must therefore stay in the order of the file, after ham and next; swapping two of
    // them would shift the offsets that follow. The walk starts at 8, behind the identifier and
    // the version.
    size_t next = 8;
    const size_t textures = section(22), sounds = section(2), vclips = section(82),
                 effects = section(130), wall_clips = section(126), robots = section(ROBOT_SIZE),
                 joints = section(8), weapons = section(WEAPON_SIZE), powerups = section(16),
                 models = model_section(), gauges = section(4), skins = section(4),
                 ship = fixed(132), cockpits = section(2), team_skins = fixed(4),
                 reactors = section(200), marker = fixed(4), translation = fixed(5240);
    const size_t bytecode = models + 4 + N_polygon_models * MODEL_SIZE;
};

TEST_F(HamFile, TheSampleTablesLoad) {
    // The walk has to end exactly at the end of the file. If a record size were wrong, the offsets
    // used by the damage tests would point at the wrong values.
    EXPECT_EQ(next, ham.size());
    EXPECT_EQ(N_weapon_types, 62);
    EXPECT_EQ(Robot_info[65].always_0xabcd, 0xabcd);
    EXPECT_TRUE(Robot_info[sample::BOT_GUIDE].companion);
    EXPECT_TRUE(Robot_info[sample::BOT_THIEF].thief);
    EXPECT_EQ(Robot_info[sample::BOT_DRONE].weapon_type2, -1);
    EXPECT_TRUE(Weapon_info[WEAPON_HOMING].homing_flag);
    EXPECT_EQ(Weapon_info[WEAPON_PLACED_MINE].flags, WIF_PLACEABLE);
    EXPECT_EQ(Weapon_info[WEAPON_SMART].children, WEAPON_PLAYER_SMART_CHILD);
    EXPECT_EQ(Player_ship.drag, sample::SHIP_DRAG);
    EXPECT_EQ(Polygon_models[sample::MODEL_SHIP].n_textures, 6);
    EXPECT_EQ(Dead_models[sample::MODEL_REACTOR], sample::MODEL_REACTOR_WRECK);
    EXPECT_EQ(Tmap_info[sample::TEX_LAVA].flags, TMI_LAVA);
    EXPECT_EQ(Marker_model_num, sample::MODEL_MARKER);
}

TEST_F(HamFile, DamageEndsWithTheFilesName) {
    const auto message = [](const Bytes& file) {
        test::replace_file("vorlune2.ham", file);
        return test::fatal_message(ham_read_file);
    };
    const auto names_file = HasSubstr("<vorlune2.ham>");

    for (const size_t count : {textures, sounds, vclips, effects, wall_clips, robots, joints,
                               weapons, powerups, models, gauges, skins, cockpits, reactors}) {
        // The file is cut two bytes after the count, so the announced records are missing.
        EXPECT_THAT(message(Bytes(ham.begin(), ham.begin() + count + 6)), names_file) << count;
        Bytes file = ham;
        test::poke(file, count, -1);
        EXPECT_THAT(message(file), names_file) << count;
        test::poke(file, count, 5000);
        // For some tables 5000 is refused as too many by a message of its own; elsewhere the
        // records run out or fail their checks, and the file is named.
        EXPECT_THAT(message(file), testing::AnyOf(names_file, HasSubstr("hamfile. Got 5000")));
    }
    EXPECT_THAT(message(Bytes(ham.begin(), ham.end() - 1)), names_file);

    // Each row gives the place of a value, a bad number for it and its width in bytes. Many of the
    // numbers are the first one out of range: the sample has models 0 to 165, so 166 is refused
    // for the robot and the marker. The place is counted from the section start, so vclips + 4 +
    // 82 + 4 skips the count, the whole first clip and 4 bytes of the second.
    const struct {
        const char* what;
        size_t at;
        int value, width;
    } cases[] = {
        {"texture bitmap", textures + 4, MAX_BITMAP_FILES, 2},
        {"sound", sounds + 4, MAX_SOUND_FILES, 1},
        {"frames", vclips + 4 + 82 + 4, 31, 4},
        {"frame time", vclips + 4 + 82 + 8, 0, 4},
        {"critical clip", effects + 4 + 98, MAX_EFFECTS, 4},
        {"door frame", wall_clips + 4 + 6, -1, 2},
        {"robot model", robots + 4, 166, 4},
        {"guns", robots + 4 + 118, 9, 1},
        {"joint run", robots + 4 + 296, 1601, 2},
        {"joint", joints + 4, 10, 2},
        {"children", weapons + 4 + 26, 70, 1},
        {"powerup clip", powerups + 4, MAX_VCLIPS, 4},
        {"submodels", models + 4, 11, 4},
        {"bytecode size", models + 8, -1, 4},
        {"parent loop", models + 4 + 452, 0, 1},
        {"first texture", models + 4 + 731, 599, 2},
        {"simpler loop", models + 4 + 733, 1, 1},
        {"opcode", bytecode, 99, 2},
        {"dead model", gauges - 4, 200, 4},
        {"ship model", ship, -1, 4},
        {"team skins", team_skins, 600, 4},
        {"reactor guns", reactors + 8, 9, 4},
        {"marker", marker, 166, 4},
        {"translation", translation + 2, -1, 2},
    };
    for (const auto& [what, at, value, width] : cases) {
        // A fresh copy for each row keeps the damage to one value, so a refusal can be put down to
        // it.
        Bytes file = ham;
        test::poke(file, at, value, width);
        EXPECT_THAT(message(file), names_file) << what;
    }

    Bytes other_version = ham;
    test::poke(other_version, 4, 2);
    test::replace_file("vorlune2.ham", other_version);
    EXPECT_EQ(test::fatal_message(game_data_init), "\nError: Cannot open pig and/or ham file");
}

TEST_F(HamFile, AMissionAppendsUpToTheTablesEnds) {
    Writer file;
    // The counts follow one another in a fixed order: weapons, robots, joints, models, bitmaps and
    // bitmap pointers. An empty section still needs its zero.
    file.text("MAHX").i32(1).i32(8);
    for (int i = 0; i < 8; ++i)
        file.bytes(record(weapons, WEAPON_SIZE, WEAPON_HOMING));
    file.i32(1).bytes(record(robots, ROBOT_SIZE, sample::BOT_THIEF)).i32(0);
    file.i32(1).bytes(ship_model()).i32(1).i16(7).i32(1).i16(422);

    // A file that does not exist is no error.
    mission_read_extra_ham("absent.ham", EXTRA_HAM_PLAIN);
    // With a wrong identifier the file is passed over without a message, and the weapon count
    // stays at 62.
    EXPECT_EQ(extra_message(Writer().text("XHAM").fill(99, 1), EXTRA_HAM_WITH_HEADER), "");
    EXPECT_EQ(N_weapon_types, 62);

    EXPECT_EQ(extra_message(file, EXTRA_HAM_WITH_HEADER), "");
    EXPECT_EQ(N_weapon_types, 70);
    EXPECT_TRUE(Weapon_info[69].homing_flag && Robot_info[66].thief);
    EXPECT_EQ(Polygon_models[166].model_data, Polygon_models[0].model_data);
    // The new pointer takes place 502 and holds 422, where the new bitmap, 7, was put.
    EXPECT_EQ(Obj_bitmaps[Obj_bitmap_ptrs[502]], 7);

    // The limit of 8 is 70 less the 62 weapons of the main file, although the load above already
    // filled the table. A new extra file therefore starts again from the main file's counts.
    EXPECT_THAT(extra_message(Writer().i32(9)),
                HasSubstr("Too many weapons (9) in <extra.ham>.  Max is 8."));
    // The 20 zero bytes are five empty sections, which brings the reader to the pointers.
    EXPECT_THAT(extra_message(Writer().fill(20).i32(99)),
                HasSubstr("Too many object bitmap pointers (99) in <extra.ham>.  Max is 98."));
    EXPECT_THAT(extra_message(Writer().i32(-1)), HasSubstr("<extra.ham>"));
    // One weapon is announced, but 50 of its 125 bytes are there.
    EXPECT_THAT(extra_message(Writer().i32(1).fill(50)), HasSubstr("<extra.ham>"));
}

TEST_F(HamFile, TheRobotsDropAndBlastBytesReachTheirFullRange) {
    const auto drone = record(robots, ROBOT_SIZE, sample::BOT_DRONE);
    Bytes robot(drone.begin(), drone.end());
    // Read as signed bytes, these would come out as -56 instead of 200.
    robot[120] = robot[121] = robot[126] = 200;  // contains_count, contains_prob, badass
    Writer file;
    file.text("HXM!").i32(1).i32(1).i32(sample::BOT_DRONE).bytes(robot);
    file.i32(0).i32(0).i32(0).i32(0);  // no joints, models or bitmaps

    EXPECT_EQ(hxm_message(file), "");
    EXPECT_EQ(Robot_info[sample::BOT_DRONE].contains_count, 200);
    EXPECT_EQ(Robot_info[sample::BOT_DRONE].contains_prob, 200);
    EXPECT_EQ(Robot_info[sample::BOT_DRONE].badass, 200);
}

TEST_F(HamFile, ALevelsReplacementsLastUntilTheNextLevel) {
    // The model and the bitmap number are copied before the replacement, to be compared once the
    // next level has loaded.
    const polymodel marker_model = Polygon_models[sample::MODEL_MARKER];
    const int skin = Obj_bitmaps[3];
    Writer file;
    file.text("HXM!").i32(1);
    file.i32(1).i32(sample::BOT_DRONE).bytes(record(robots, ROBOT_SIZE, sample::BOT_THIEF));
    file.i32(0).i32(1).i32(sample::MODEL_MARKER).bytes(ship_model());
    // Bitmap 3 is replaced twice in one file. The later value, 12, wins, yet the next level must
    // bring back the first one and not 11.
    file.i32(2).i32(3).i16(11).i32(3).i16(12).i32(0);

    EXPECT_EQ(hxm_message(file), "");
    EXPECT_TRUE(Robot_info[sample::BOT_DRONE].thief);
    EXPECT_EQ(Polygon_models[sample::MODEL_MARKER].rad, Polygon_models[0].rad);
    EXPECT_EQ(Dead_models[sample::MODEL_MARKER], 0);
    EXPECT_EQ(Obj_bitmaps[3], 12);

    Obj_bitmaps[4] = 99;  // as another file might have left it
    ASSERT_EQ(load(sample::corridor(1)), 0);
    EXPECT_FALSE(Robot_info[sample::BOT_DRONE].thief);
    EXPECT_EQ(Polygon_models[sample::MODEL_MARKER].model_data, marker_model.model_data);
    EXPECT_EQ(Dead_models[sample::MODEL_MARKER], -1);
    EXPECT_EQ(Obj_bitmaps[3], skin);
    // Only entries that the level replaced are put back; number 4 was not among them, so it keeps
    // its 99.
    EXPECT_EQ(Obj_bitmaps[4], 99);

    // The file is cut at steps of 97 bytes, starting with an empty one, and each cut must end in a
    // message with the file's name.
    for (size_t size = 0; size < file.size(); size += 97)
        EXPECT_THAT(hxm_message(Writer().bytes(std::span(file.data()).first(size))),
                    HasSubstr("<level.HXM>"));
    const auto start = [] { return Writer().text("HXM!").i32(1); };
    EXPECT_THAT(hxm_message(Writer().text("HAM!")), HasSubstr("ID of HXM! file incorrect"));
    EXPECT_THAT(hxm_message(Writer().text("HXM!").i32(0)), HasSubstr("too old (0)"));
    EXPECT_THAT(hxm_message(start().i32(1).i32(66)),
                HasSubstr("Robots number (66) out of range in (level.rl2).  Range = [0..65]."));
    // The 16 zero bytes are the empty robot, joint, model and bitmap sections. Pointer 0 is then
    // given 600, which is out of range.
    EXPECT_THAT(hxm_message(start().fill(16).i32(1).i32(0).i16(600)),
                AllOf(HasSubstr("<level.HXM>"), HasSubstr("pointer 0")));
}

}  // namespace
