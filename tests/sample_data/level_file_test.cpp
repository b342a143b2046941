// The level and mission files, held against their layouts byte by byte.
#include "sample_data/mines/level_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sample_data/data_set.h"

namespace sample {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// `count` signed little-endian numbers of `width` bytes.
std::vector<int> numbers(const Bytes& file, size_t offset, int width, int count) {
    std::vector<int> values;
    for (int n = 0; n < count; ++n, offset += width) {
        uint32_t bits = 0;
        // The lowest byte comes first. at() throws when a number would reach past the end of the
        // file.
        for (int byte = 0; byte < width; ++byte)
            bits |= uint32_t{file.at(offset + byte)} << 8 * byte;
        // Moves the number's top bit to bit 31 and back, which spreads its sign: one byte 0xFF
        // becomes 0xFF000000 and then -1.
        const int unused = 32 - 8 * width;
        values.push_back(static_cast<int32_t>(bits << unused) >> unused);
    }
    return values;
}

int i32_at(const Bytes& file, size_t offset) {
    return numbers(file, offset, 4, 1)[0];
}

std::string text_at(const Bytes& file, size_t offset, size_t length) {
    // A length past the end is cut short, so 1000 takes in the whole of a small text file. The
    // offset itself must lie within the file.
    return {file.begin() + offset, file.begin() + std::min(offset + length, file.size())};
}

// Where the game data's directory has each section's offset and count.
enum Entry { OBJECTS = 35, WALLS = 47, TRIGGERS = 71, REACTOR = 95, MAKERS = 107, LAMPS = 119 };

int section(const Bytes& file, int entry) {
    // Byte 12 of the file says where the directory starts, in both games. An entry is an offset
    // followed by a count: for WALLS they stand 47 and 51 bytes into the directory.
    return i32_at(file, i32_at(file, 12) + entry);
}

int section_count(const Bytes& file, int entry) {
    return i32_at(file, i32_at(file, 12) + entry + 4);
}

// The texture, then three two-byte numbers for each of the four corners: 26 bytes. An overlay adds
// two more, which the offsets below add by hand.
constexpr int SIDE_BYTES = 2 + 4 * 6;
constexpr int OBJECT_HEAD = 8 + 17 * 4 + 3;
constexpr int PHYSICS_BYTES = 15 * 4 + 4;
constexpr int MODEL_BYTES = 4 + 10 * 6 + 8;
// 79 + 64 + 72 = 215 bytes. The robot has the same three blocks, with its mind put in between the
// physics and the model.
constexpr int SHIP_BYTES = OBJECT_HEAD + PHYSICS_BYTES + MODEL_BYTES;

// Two cubes with one of everything.
Mine specimen() {
    Mine mine = corridor(2);
    mine.name = "Pit";
    mine.side({0, Mine::LEFT}).overlay = TEX_FAN;
    mine.door({0, Mine::FRONT}, {.key = Mine::Key::red, .locked = true});
    mine.trigger({0, Mine::FRONT}, Mine::Action::robot_maker, {{1, Mine::BACK}}).one_shot = true;
    mine.reactor_links = {{1, Mine::BACK}};
    mine.station(0, Mine::Station::energy);
    // One robot number below 32 and one above, so that both words of the second game's robot mask
    // are used.
    mine.robot_maker(1, {3, 33});
    mine.robot(BOT_CLAW, 1, Mine::GUARD).cargo = {Mine::Thing::powerup, POW_SHIELD, 3};
    mine.powerup(POW_VULCAN, 1);
    mine.flickering_lights = {{{1, Mine::TOP}, 0x0F0F0F0F, 0.5}};
    mine.lamps = {{{1, Mine::TOP}, {{{0, Mine::RIGHT}, {1, 2, 3, 4}}}}};
    return mine;
}

TEST(LevelFile, SecondGameLayout) {
    const Bytes file = level_file_k2(specimen());
    EXPECT_EQ(text_at(file, 0, 4), "LVLB");
    // The version, and the offset at which the segments' data begins.
    EXPECT_THAT(numbers(file, 4, 4, 2), ElementsAre(7, 95));
    EXPECT_EQ(text_at(file, 16, 11), "groupa.256\n");
    // 0x10001 is two short numbers in one: segment 1 in the low half and side 1, the top, in the
    // high half.
    EXPECT_THAT(numbers(file, 27, 4, 7), ElementsAre(30, -1, 1, 0x10001, 0x0F0F0F0F, 0, F1_0 / 2));
    // The segment of the secret return, then its axes in the order right, forward, up.
    EXPECT_THAT(numbers(file, 55, 4, 10), ElementsAre(0, F1_0, 0, 0, 0, 0, F1_0, 0, F1_0, 0));

    // Twelve vertices and two segments, each as a two-byte number: two cubes have 16 corners, but
    // 4 are shared where they meet.
    EXPECT_THAT(numbers(file, 95, 1, 5), ElementsAre(0, 12, 0, 2, 0));
    EXPECT_THAT(numbers(file, 100, 4, 3), ElementsAre(10 * F1_0, 10 * F1_0, -10 * F1_0));
    const int segment = 100 + 12 * 12;
    // One bit for each joined side. Only the front, side 4, leads on, and so only one neighbour is
    // written after it, ahead of the eight vertices.
    EXPECT_EQ(file[segment], 0x10);
    EXPECT_THAT(numbers(file, segment + 1, 2, 9), ElementsAre(1, 0, 1, 2, 3, 4, 5, 6, 7));
    // The same bit again, now for sides with a wall, followed by the number of that wall.
    EXPECT_THAT(numbers(file, segment + 19, 1, 2), ElementsAre(0x10, 0));
    // The top bit of the texture, which makes it negative here, tells that an overlay follows.
    EXPECT_THAT(numbers(file, segment + 21, 2, 5),
                ElementsAre(-0x8000 + TEX_ROCK_GREY, TEX_FAN, 0x800, 0, -0x8000));
    const int extras = segment + 2 * (21 + 6 * SIDE_BYTES) + 2;
    // Byte by byte the first number is 01 FF 00 00, an energy station without a robot maker, and
    // the third is 04 00 01 00, station 1 being maker 0.
    EXPECT_THAT(numbers(file, extras, 4, 4), ElementsAre(0x00FF01, F1_0, 0x010004, F1_0));

    const int data = extras + 16;
    ASSERT_EQ(i32_at(file, 12), data);
    EXPECT_THAT(numbers(file, data, 2, 4), ElementsAre(0x6705, 31, 143, 0));
    EXPECT_EQ(text_at(file, data + 143, 6), std::string("Pit\n\0\0", 6));
    // The directory's 143 bytes and the six of the name block before the objects.
    EXPECT_EQ(section(file, OBJECTS), data + 149);
    EXPECT_EQ(section_count(file, OBJECTS), 3);

    const int robot = data + 149 + SHIP_BYTES;
    EXPECT_THAT(numbers(file, robot, 1, 8), ElementsAre(2, BOT_CLAW, 1, 1, 1, 0, 1, 0));
    // The cargo fills the last three bytes of the object's head, at 8 + 17 * 4.
    EXPECT_THAT(numbers(file, robot + 76, 1, 3), ElementsAre(7, POW_SHIELD, 3));
    EXPECT_EQ(file[robot + OBJECT_HEAD + PHYSICS_BYTES], 133);
    // The robot's mind takes 20 bytes in this version, beginning with its behaviour.
    const int powerup = robot + SHIP_BYTES + 20;
    EXPECT_THAT(numbers(file, powerup, 1, 5), ElementsAre(7, POW_VULCAN, 13, 0, 5));
    // A powerup has no physics, so its count follows directly on the head.
    EXPECT_EQ(i32_at(file, powerup + OBJECT_HEAD), 196);

    const int walls = powerup + OBJECT_HEAD + 4 + 9;
    ASSERT_EQ(section(file, WALLS), walls);
    // The second wall, 24 bytes on, is the same door seen from the back of segment 1.
    EXPECT_THAT(numbers(file, walls + 24, 4, 4), ElementsAre(1, 5, 0, -1));
    EXPECT_THAT(numbers(file, walls + 16, 1, 8),
                ElementsAre(2, 0x18, 0, 0, CLIP_DOOR_RED, 4, -1, 0));

    const int trigger = walls + 2 * 24;
    ASSERT_EQ(section(file, TRIGGERS), trigger);
    EXPECT_THAT(numbers(file, trigger, 1, 4), ElementsAre(2, 2, 1, 0));
    // The record has room for ten links: their segments start at 12, and their sides after ten
    // two-byte numbers at 32, which ends it at 52.
    EXPECT_EQ(file[trigger + 12], 1);
    EXPECT_EQ(file[trigger + 32], 5);

    ASSERT_EQ(section(file, REACTOR), trigger + 52);
    EXPECT_THAT(numbers(file, trigger + 52, 2, 2), ElementsAre(1, 1));
    // The reactor's links are a count, ten segments and ten sides, all of two bytes: 42 in all.
    const int maker = trigger + 52 + 42;
    ASSERT_EQ(section(file, MAKERS), maker);
    // The robots are bits in two words: robot 3 gives 1 << 3 = 8 in the first, robot 33 gives 1 <<
    // 1 = 2 in the second.
    EXPECT_THAT(numbers(file, maker, 4, 5), ElementsAre(8, 2, 500 * F1_0, 5 * F1_0, 0x10001));
    ASSERT_EQ(section(file, LAMPS), maker + 20);
    // Six bytes of index for the lamp, with its segment, its side and one glow, then eight for the
    // glow on side 2 of segment 0 and its four amounts.
    EXPECT_THAT(numbers(file, maker + 20, 1, 14),
                ElementsAre(1, 0, 1, 1, 0, 0, 0, 0, 2, 0, 1, 2, 3, 4));
    EXPECT_EQ(std::ssize(file), maker + 20 + 6 + 8);
}

TEST(LevelFile, OlderVersionsOfTheSecondGame) {
    // Where the segments begin for file versions 1 to 8, so version 7 has the 95 of the test
    // above.
    const int header_bytes[] = {20, 31, 35, 39, 35, 75, 95, 102};
    for (int version = 1; version <= 8; ++version)
        EXPECT_EQ(i32_at(level_file_k2(specimen(), version), 8), header_bytes[version - 1]);

    // All but flags_at are sizes in bytes. From version 29 the directory grows from 119 to 143
    // bytes, which makes room for the lamps' entry at 119.
    const struct {
        int version, directory, robot_ai, powerup_count, trigger, flags_at, maker;
    } cases[] = {{24, 119, 24, 0, 56, 2, 16}, {25, 119, 24, 4, 56, 2, 16},
                 {26, 119, 20, 4, 56, 2, 16}, {27, 119, 20, 4, 56, 2, 20},
                 {29, 143, 20, 4, 56, 2, 20}, {30, 143, 20, 4, 52, 0, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const Bytes file = level_file_k2(specimen(), 7, c.version);
        EXPECT_EQ(section(file, OBJECTS) - i32_at(file, 12), c.directory + 6);
        EXPECT_EQ(section(file, WALLS) - section(file, OBJECTS),
                  2 * SHIP_BYTES + c.robot_ai + OBJECT_HEAD + c.powerup_count + 9);
        EXPECT_EQ(section(file, REACTOR) - section(file, TRIGGERS), c.trigger);
        EXPECT_EQ(file[section(file, TRIGGERS) + c.flags_at], 0x50);
        // The makers' section is measured to the end of the file, so the 6 + 8 bytes of lamps come
        // on top where the version has them.
        EXPECT_EQ(std::ssize(file) - section(file, MAKERS), c.maker + (c.version >= 29 ? 14 : 0));
    }
}

TEST(LevelFile, FirstGameLayout) {
    const Bytes file = level_file_k1(specimen());
    const int segment = 25 + 12 * 12;
    // Six bytes more than in the second game, which keeps the station and the light in a block of
    // their own after the segments.
    const int segment_bytes = 27 + 6 * SIDE_BYTES;
    const int data = segment + 2 * segment_bytes + 2;
    EXPECT_EQ(text_at(file, 0, 4), "LVLB");
    EXPECT_THAT(numbers(file, 4, 4, 4), ElementsAre(1, 20, data, std::ssize(file)));

    const int second = segment + segment_bytes + 2;
    // 0x40 says that a station's record follows, and 0x20 that the back, side 5, is joined.
    EXPECT_EQ(file[second], 0x40 | 0x20);
    // Four bytes of station, two of light, then the bits of the sides with walls and the one
    // wall's number.
    EXPECT_THAT(numbers(file, second + 19, 1, 8), ElementsAre(4, 0, 1, 0, 0x00, 0x10, 0x20, 1));

    EXPECT_THAT(numbers(file, data, 2, 4), ElementsAre(0x6705, 25, 119, 0));
    EXPECT_EQ(section(file, OBJECTS), data + 119 + 6);
    const int walls = data + 125 + 2 * SHIP_BYTES + 24 + OBJECT_HEAD + 4 + 9;
    EXPECT_EQ(section(file, WALLS), walls);

    const int trigger = walls + 2 * 24;
    ASSERT_EQ(section(file, TRIGGERS), trigger);
    EXPECT_THAT(numbers(file, trigger + 1, 2, 1), ElementsAre(0x40 | 0x20 | 0x10));
    EXPECT_THAT(numbers(file, trigger + 12, 2, 2), ElementsAre(1, 1));
    // The sides of the links come after the count and ten segments: 14 + 20 = 34.
    EXPECT_EQ(file[trigger + 34], 5);
    ASSERT_EQ(section(file, MAKERS), trigger + 54 + 42);
    // This record has a single word of robots, so robot 3 is there and robot 33 is not.
    EXPECT_THAT(numbers(file, trigger + 96, 4, 4), ElementsAre(8, 500 * F1_0, 5 * F1_0, 0x10001));
    EXPECT_EQ(std::ssize(file), trigger + 96 + 16);
}

TEST(LevelFile, TheOpeningToTheOutsideHasNoTextures) {
    Mine mine = corridor(1);
    const size_t closed = level_file_k2(mine).size();
    mine.side({0, Mine::FRONT}).neighbour = Mine::OUTSIDE;
    // An opening is not drawn and loses its 26 bytes, but it needs two for the number of its
    // neighbour.
    EXPECT_EQ(level_file_k2(mine).size(), closed + 2 - SIDE_BYTES);
}

TEST(Missions, SecondGameListsItsLevels) {
    DataSet set(Game::SECOND);
    add_missions(set);
    const std::string mission = text_at(set.find("k2.mn2"), 0, 1000);
    EXPECT_THAT(mission, StartsWith("name = "));
    EXPECT_THAT(mission, testing::EndsWith("\nnum_levels = 4\nk2lev01.rl2\nk2lev02.rl2\n"
                                           "k2lev03.rl2\nk2lev04.rl2\n"
                                           "num_secrets = 1\nk2levs1.rl2,2\n"));
    EXPECT_THAT(text_at(set.find("missions/arena.mn2"), 0, 1000), testing::EndsWith("arena.rl2\n"));
    EXPECT_THAT(text_at(set.find("missions/arena.hog"), 3, 13), StartsWith("arena.rl2"));
}

TEST(Missions, FirstGameHasItsFixedLevelsAndExitScenes) {
    DataSet set(Game::FIRST);
    add_missions(set);
    for (const char* name : {"LEVEL01.RDL", "LEVEL27.RDL", "LEVELS1.RDL", "LEVELS3.RDL",
                             "LEVELS3.END", "ARENA.MSN", "ARENA.HOG"})
        EXPECT_FALSE(set.find(name).empty());

    const std::string scene = text_at(set.find("level01.end"), 0, 1000);
    EXPECT_EQ(std::ranges::count(scene, '\n'), 8);
    EXPECT_THAT(scene, StartsWith("moon.bbm ; ground\nmoonmap.bbm ; heights\n11,16 ;"));

    const Bytes& map = set.find("moonmap.bbm");
    // The FORM head, the BMHD chunk of 8 + 20, the head of the CMAP chunk and its 256 colours of
    // three bytes.
    constexpr int BODY = 12 + 28 + 8 + 768;
    ASSERT_EQ(map.size(), BODY + 8 + 32 * 32u);
    using namespace std::string_literals;
    // Lengths are big-endian here. The file has 816 + 8 + 1024 = 1848 bytes, and FORM leaves out
    // its own first eight: 1840 is 0x730.
    EXPECT_EQ(text_at(map, 0, 34),
              "FORM\0\0\x07\x30PBM BMHD\0\0\0\x14\0\x20\0\x20\0\0\0\0\x08\x02\0\0\0\xFF"s);
    EXPECT_EQ(text_at(map, 40, 8), "CMAP\0\0\x03\0"s);
    EXPECT_EQ(text_at(map, BODY, 8), "BODY\0\0\x04\0"s);
    // The scene names column 11 of row 16, and this is that row from just before there to its
    // edge.
    for (int column = 10; column < 32; ++column)
        EXPECT_EQ(map[BODY + 8 + 16 * 32 + column], 0) << "the flight path is not level";
}

}  // namespace
}  // namespace sample
