// The generated media against their formats' offsets and sizes, read without the games' own
// readers.
#include "sample_data/media/media.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sample_data/image.h"
#include "sample_data/media/hmp.h"
#include "sample_data/media/mve.h"
#include "sample_data/sounds.h"

namespace sample {
namespace {

using testing::ElementsAre;

// Joins two bytes with the low one first, so 0x34 0x12 reads as 0x1234. The checked at() makes a
// read past the end throw, which fails the test that asked for it.
size_t u16(const Bytes& file, size_t at) {
    return file.at(at) | file.at(at + 1) << 8;
}

size_t u32(const Bytes& file, size_t at) {
    return u16(file, at) | u16(file, at + 2) << 16;
}

// Copies through at() one byte at a time, so a range that runs past the end throws instead of
// coming back short.
Bytes slice(const Bytes& file, size_t at, size_t count) {
    Bytes part;
    for (size_t i = 0; i < count; i++)
        part.push_back(file.at(at + i));
    return part;
}

std::string text(const Bytes& file, size_t at, size_t count) {
    const Bytes part = slice(file, at, count);
    return {part.begin(), part.end()};
}

// After a 3-byte tag, a member takes 13 name bytes, 4 size bytes and its data. The first name
// fills bytes 3 to 15, its size 16 to 19 and its data 20 and 21. The second name therefore starts
// at 22, with its last letter at 33 and its closing zero at 34.
TEST(Archive, HasNamesOfThirteenBytesAndNoDirectory) {
    const File members[] = {{"a.txt", {1, 2}}, {"twelve__.bin", {3}}};
    const Bytes file = hog_archive(members);
    ASSERT_EQ(file.size(), 3u + 17 + 2 + 17 + 1);
    EXPECT_EQ(text(file, 0, 9), std::string("KHFa.txt\0", 9));
    EXPECT_THAT(slice(file, 16, 7), ElementsAre(2, 0, 0, 0, 1, 2, 't'));
    EXPECT_THAT(slice(file, 33, 7), ElementsAre('n', 0, 1, 0, 0, 0, 3));

    // Twelve characters leave room for the closing zero within 13 bytes. Thirteen do not, and the
    // writer has to throw instead of cutting the name.
    EXPECT_ANY_THROW(hog_archive(std::vector<File>{{"thirteen_.bin", {}}}));
    EXPECT_ANY_THROW(hog_archive(std::vector<File>(251)));
}

// The 9,472 bytes are 768 colour components and 34 fade rows of 256 entries, where an entry is the
// index of the colour to show instead.
TEST(Palette, HasSixBitColoursAndATrueFadeTable) {
    const Bytes file = palette_file();
    ASSERT_EQ(file.size(), 9472u);
    EXPECT_EQ(std::ranges::max(slice(file, 0, 768)), 63);
    const auto faded = [&](int row, int index) { return file[768 + 256 * row + index]; };
    const auto brightness = [&](int index) {
        return file[3 * index] + file[3 * index + 1] + file[3 * index + 2];
    };
    for (int index = 0; index < 254; index++) {
        EXPECT_EQ(faded(0, index), 0);
        EXPECT_EQ(faded(31, index), index);
        const int half = brightness(index) / 2;
        // A palette rarely holds the exact half-bright colour, so the match is loose: a component
        // sum of 120 allows 60 give or take 23.
        EXPECT_NEAR(brightness(faded(16, index)), half, 8 + half / 4) << index;
        EXPECT_LT(faded(33, index), 254);
    }
}

TEST(Picture, EscapesHighColoursAndEndsRunsWithTheRow) {
    Bitmap picture{100, 2, Bytes(200, 5)};
    picture.pixels[198] = 0xc1;
    const Bytes file = pcx_file(picture);
    EXPECT_THAT(slice(file, 0, 12), ElementsAre(10, 5, 1, 8, 0, 0, 0, 0, 99, 0, 1, 0));
    EXPECT_THAT(slice(file, 65, 3), ElementsAre(1, 100, 0));
    // A byte with both top bits set is a run length in its low six bits, so a run covers at most
    // 63 pixels. The first row is 63 + 37 = 100. The second starts a new run although the colour
    // is the same, and 63 + 35 = 98 leads up to the pixel 0xc1. That value would itself read as a
    // length, so it is written as a run of one. The final 12 announces the palette.
    EXPECT_THAT(slice(file, 128, 12),
                ElementsAre(0xff, 5, 0xe5, 5, 0xff, 5, 0xe3, 5, 0xc1, 0xc1, 5, 12));
    ASSERT_EQ(file.size(), 140u + 768);
    // The file widens the six-bit components to eight bits, so dividing by four must give them
    // back.
    for (size_t i = 0; i < 768; i++)
        EXPECT_EQ(file[140 + i] / 4, palette_components()[i]);
}

TEST(Fonts, GlyphsFillTheBlockAndFitTheNominalWidth) {
    DataSet set(Game::SECOND);
    add_fonts(set);
    for (const std::string stem : {"font1-1", "font2-1", "font2-2", "font2-3", "font3-1"}) {
        for (const std::string& name : {stem + ".fnt", stem + "h.fnt"}) {
            SCOPED_TRACE(name);
            const Bytes& file = set.find(name);
            const bool small = stem == "font3-1";
            EXPECT_EQ(text(file, 0, 4), "BSFN");
            EXPECT_EQ(u16(file, 12), small ? 2u : 3u);
            EXPECT_THAT(slice(file, 16, 2), ElementsAre(' ', small ? 0x84 : 0x88));
            // Offsets in the header count from byte 8, hence the 8 added to each.
            size_t at = 8 + u32(file, 20);
            for (int code = file[16]; code <= file[17]; code++) {
                const size_t width = u16(file, 8 + u32(file, 28) + 2 * (code - file[16]));
                // The small font packs eight pixels into a byte and pads each row to whole bytes,
                // so a width of 9 takes two bytes per row. The others spend one byte on each
                // pixel.
                const size_t size = u16(file, 10) * (small ? (width + 7) / 8 : width);
                EXPECT_LE(width, u16(file, 8)) << code;
                // Comparing two booleans checks both directions: the space must be blank, and any
                // other glyph must not be.
                EXPECT_EQ(slice(file, at, size) == Bytes(size, small ? 0 : 255), code == ' ')
                    << code;
                at += size;
            }
            EXPECT_EQ(at, 8 + u32(file, 4));
            EXPECT_EQ(file.size(), at + (small ? 0 : 768));
        }
    }
}

TEST(Sounds, FilesIndexEveryMappedSample) {
    DataSet set(Game::SECOND);
    add_sound_files(set);
    const Bytes map = sound_map(Game::SECOND);
    ASSERT_EQ(map.size(), 254u);
    EXPECT_EQ(sound_map(Game::FIRST), slice(map, 0, 250));
    for (const auto& [name, afterburner_loop_end] :
         {std::pair{"vorlune2.s22", 48452u}, std::pair{"vorlune2.s11", 24226u}}) {
        const Bytes& file = set.find(name);
        EXPECT_EQ(text(file, 0, 4), "KSND");
        EXPECT_EQ(u32(file, 4), 1u);
        const size_t count = u32(file, 8);
        // A lower maximum would leave the last sample unreachable, and a higher one would point
        // beyond the headers.
        EXPECT_EQ(std::ranges::max(map), count - 1);
        EXPECT_LE(count, 250u);  // leaves four slots to the hoard sounds
        size_t offset = 0;
        for (size_t header = 12; header < 12 + 20 * count; header += 20) {
            // Offsets count from the end of the header table and must equal the total length so
            // far, which rules out gaps and overlaps.
            EXPECT_EQ(u32(file, header + 16), offset);
            const Bytes samples = slice(file, 12 + 20 * count + offset, u32(file, header + 8));
            // Silence is 128 in unsigned samples, so a sound has to swing more than 16 to both
            // sides.
            const auto [low, high] = std::ranges::minmax(samples);
            EXPECT_TRUE(low < 112 && high > 144) << text(file, header, 8) << " is too quiet";
            offset += samples.size();
        }
        EXPECT_EQ(file.size(), 12 + 20 * count + offset);
        EXPECT_GT(u32(file, 12 + 20 * map[SOUND_AFTERBURNER_ON] + 8), afterburner_loop_end);
    }
}

TEST(Song, HasReversedDeltasAndABranchPointForTheLoop) {
    const Track track{2, 38, 100, 64, {{133, 10, 60, 90}}};
    const Bytes file = hmp_file({&track, 1}, 133, 150);
    EXPECT_EQ(u32(file, 0x30), 1u);
    EXPECT_EQ(u32(file, 0x38), 120u);
    EXPECT_EQ(u32(file, 0x310), 2u);
    EXPECT_THAT(slice(file, 0x314, 7), ElementsAre(0x80, 0xc2, 38, 0x80, 0xb2, 7, 100));

    const size_t branches = u32(file, 0x20);
    // The branch table starts right where the track's chunk ends: its start at 0x308 plus its
    // length.
    EXPECT_EQ(branches, 0x308 + u32(file, 0x30c));
    EXPECT_EQ(file.at(branches), 1);
    const size_t target = 0x314 + u32(file, branches + 1);
    // A delta has its low seven bits first and the high bit set on its last byte, so 0x04 0x81 is
    // 4 + 128 = 132 ticks. A three-byte event follows at tick 132, and the target's own 0x81 adds
    // the tick that reaches the loop start, 133.
    EXPECT_THAT(slice(file, target - 5, 2), ElementsAre(0x04, 0x81));
    // In ticks, controller 110 and the note-on fall at 133, the note-off at 143, controller 111 at
    // 149 and the end of the track at 150, the length passed in.
    EXPECT_EQ(slice(file, target, branches - target),
              (Bytes{0x81, 0xb2, 110, 0,    0x80, 0x92, 60,   90, 0x8a, 0x82, 60, 0,  //
                     0x86, 0xb2, 111, 0x80, 0x81, 0xff, 0x2f, 0}));
    EXPECT_EQ(file.at(branches + 8), 1);
    EXPECT_THAT(slice(file, u32(file, branches + 9), 2), ElementsAre(7, 100));
}

// The data of every opcode of one type.
std::vector<Bytes> opcodes(const Bytes& movie, int type) {
    std::vector<Bytes> found;
    // Chunks follow the 26-byte header, and both chunks and opcodes open with a two-byte length
    // and two more bytes. The loops test for equality, so a wrong length overshoots and ends in a
    // throw from at().
    for (size_t at = 26; at != movie.size();) {
        const size_t end = at + 4 + u16(movie, at);
        for (at += 4; at != end; at += 4 + u16(movie, at)) {
            if (movie.at(at + 2) == type)
                found.push_back(slice(movie, at + 4, u16(movie, at)));
        }
    }
    return found;
}

TEST(Movie, CodesBlocksAndSwapsOnEveryFrameButTheFirst) {
    Bitmap frame{8, 4, Bytes(32, 9)};
    std::ranges::copy(Bytes{10, 20, 30, 40}, frame.pixels.begin() + 4);
    for (int row = 1; row < 4; row++)
        std::fill_n(frame.pixels.begin() + 8 * row + 4, 4, 10);
    const Bytes movie = mve_file({{frame, frame}, Samples(2 * 1470, 0.5f)}, true);

    EXPECT_EQ(text(movie, 0, 18), "Quorvanta MVE File");
    EXPECT_THAT(slice(movie, 18, 8), ElementsAre(0x1a, 0, 26, 0, 0, 1, 0x33, 0x11));
    EXPECT_THAT(opcodes(movie, 5), ElementsAre(Bytes{2, 0, 1, 0}));
    EXPECT_EQ(u16(opcodes(movie, 10).at(0), 2), 480u);
    EXPECT_EQ(opcodes(movie, 12).at(0).size(), 4u + 3 * 254);
    EXPECT_THAT(opcodes(movie, 15), ElementsAre(Bytes{0x9e}, Bytes{0}));
    const std::vector<Bytes> video = opcodes(movie, 17);
    // The doubled 8 by 4 frame makes two blocks, a plain one of colour 9 and one of four colours.
    // In the stored order 10, 20, 40, 30, the row 10, 20, 30, 40 has the indexes 0, 1, 3, 2.
    // Packed two bits each from the low end, they give 0xb4.
    EXPECT_THAT(slice(video.at(0), 12, 11), ElementsAre(0, 0, 9, 10, 20, 40, 30, 0xb4, 0, 0, 0));
    EXPECT_THAT(slice(video.at(1), 12, 2), ElementsAre(1, 0));
    // The packet holds 0x0b7c = 2,940 bytes, which is 1,470 samples of 16 bits, and 0.5 becomes
    // 0x3fff, or 16,383.
    EXPECT_THAT(slice(opcodes(movie, 8).at(1), 0, 8),
                ElementsAre(1, 0, 1, 0, 0x7c, 11, 0xff, 0x3f));
    EXPECT_EQ(opcodes(movie, 7).size(), 2u);
    EXPECT_EQ(opcodes(movie, 0).size(), 1u);

    const Bytes library = movie_library(std::vector<File>{{"a.mve", {7}}, {"b.mve", {8, 9}}});
    EXPECT_EQ(text(library, 0, 4), "KMVL");
    EXPECT_EQ(u32(library, 4), 2u);
    EXPECT_EQ(text(library, 25, 5), "b.mve");
    // Names and sizes of all members come before any data here: two entries of 17 bytes after the
    // first 8 put the data at 42.
    EXPECT_THAT(slice(library, 38, 7), ElementsAre(2, 0, 0, 0, 7, 8, 9));
}

TEST(Briefing, FirstGameHasFortySectionsThatFitTheScreen) {
    DataSet set(Game::FIRST);
    add_briefings(set);
    const Bytes& file = set.find("briefing.tex");
    std::istringstream lines(text(file, 0, file.size()));
    int section = 0;
    int rows = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("$S")) {
            EXPECT_EQ(line, "$S" + std::to_string(++section));
        }
        // A new section or page clears the screen's row count. Other lines that start with a
        // dollar sign take no row, while empty lines do.
        if (line.starts_with("$S") || line == "$P")
            rows = 0;
        rows += !line.starts_with('$');
        EXPECT_LE(line.size(), 46u) << line;
        // The first box is 59 pixels high, and others start half way down the screen.
        EXPECT_LE(rows, section == 1 ? 7 : section < 5 ? 19 : 11) << section;
    }
    EXPECT_EQ(section, 41);
}

}  // namespace
}  // namespace sample
