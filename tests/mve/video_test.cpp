/*
 * Feeds hand-made block maps and data to the 8-bit and the 16-bit MVE decoder and compares the
 * pixels they leave. Frame owns the current and previous buffers and hides how the two data
 * streams differ, so that one set of cases serves both decoders. Its decode_block puts a single
 * tested block among kept ones and fills the next, which proves how much data the code consumed.
 * What the decoders print is captured and compared too, except in the last test, where random
 * input only has to stay within bounds.
 */
#include "mve/video.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int WIDTH = 48;
constexpr int HEIGHT = 40;
// Map code 1, which leaves a block as the current buffer has it.
constexpr int KEEP = 1;

// The block under test is at (16, 16), far enough from the edges for every short motion.
constexpr int BLOCK_NUMBER = 14;
// A row has 48 / 8 = 6 blocks, so block 14 is the third one in the third row: 2 * 6 + 2.
constexpr int BLOCK_AT = 16 * WIDTH + 16;

struct Frame {
    explicit Frame(int bytes_per_pixel)
        : pixel_bytes(bytes_per_pixel), current(WIDTH * HEIGHT * pixel_bytes), previous(current) {}

    // True colour takes its motions from a stream of their own. Gives what was printed.
    std::string decode(const Bytes& map, Bytes data, const Bytes& motions = {}) {
        if (pixel_bytes == 2) {
            // The offset tells where the motions start and counts its own two bytes: with four
            // bytes of data it is 6. The low byte comes first.
            const size_t offset = data.size() + 2;
            data.insert(data.begin(), {uint8_t(offset), uint8_t(offset >> 8)});
        }
        data.insert(data.end(), motions.begin(), motions.end());
        testing::internal::CaptureStderr();
        (pixel_bytes == 2 ? mve_decode_frame16 : mve_decode_frame8)(
            {current, previous, WIDTH, HEIGHT}, map, data);
        return testing::internal::GetCapturedStderr();
    }

    // The next block is filled with the bytes that follow, which shows how many the code took.
    void decode_block(int code, Bytes data, Bytes motions = {}) {
        // One byte holds the codes of two blocks of 64 pixels, so 48 * 40 / 128 = 15 bytes cover
        // the frame.
        Bytes map(WIDTH * HEIGHT / 128, KEEP << 4 | KEEP);
        // The low half belongs to the even block, the one under test; the high half makes its
        // right neighbour a fill.
        map[BLOCK_NUMBER / 2] = uint8_t(14 << 4 | code);
        // With one byte a pixel the motions lie among the other data, so they must come before the
        // fill. decode() appends them once more at the end, beyond what the blocks ask for.
        if (pixel_bytes == 1)
            data.insert(data.end(), motions.begin(), motions.end());
        data.insert(data.end(), pixel_bytes, 0x77);
        EXPECT_EQ(decode(map, data, motions), "");
        EXPECT_EQ(current[(BLOCK_AT + 8) * pixel_bytes], 0x77);
    }

    // Eight rows of eight digits, from each pixel's low byte.
    std::string block_picture() const {
        std::string picture;
        for (int i = 0; i < 64; i++) {
            picture += i > 0 && i % 8 == 0 ? " " : "";
            // Gives a digit only for low bytes 0 to 9, which is why the colours in the table stay
            // within that range.
            picture += char('0' + current[(BLOCK_AT + i / 8 * WIDTH + i % 8) * pixel_bytes]);
        }
        return picture;
    }

    // x and y count from the block under test, not from the frame's corner. The block lies inside
    // the frame for x from -16 to 24 and y from -16 to 16.
    Bytes block_of(const Bytes& pixels, int x, int y) const {
        Bytes block;
        for (int row = 0; row < 8; row++) {
            const auto start = pixels.begin() + (BLOCK_AT + (y + row) * WIDTH + x) * pixel_bytes;
            block.insert(block.end(), start, start + 8 * pixel_bytes);
        }
        return block;
    }

    // Both buffers get different bytes, so a copy from the wrong buffer or the wrong place does
    // not match by chance. The seed is fixed, and every run sees the same noise.
    void fill_with_noise() {
        std::minstd_rand random;
        for (Bytes* pixels : {&current, &previous})
            for (uint8_t& byte : *pixels)
                byte = uint8_t(random());
    }

    // Must stay ahead of the buffers: members are initialized in the order of declaration, and
    // their size is computed from this one.
    int pixel_bytes;
    Bytes current;
    Bytes previous;
};

// In the table a colour is C + n, or F + n when it is the first of a pair whose flag is set. The
// 8-bit decoder finds that flag in the order of the pair, the 16-bit decoder in the top bit.
constexpr int C = 0x100;
// C and F lie above the low byte, so a cast to uint8_t leaves just n. A value below C is a pattern
// byte, not a colour.
constexpr int F = 0x200;

// Patterns are read from the lowest bit, leftmost pixel first. In the first case of code 7 the
// byte 0x01 gives 21111111, a set bit choosing the second colour. In the second case the flag
// makes each bit cover two by two pixels, so the low half of 0x21 gives 11222222 twice. Code 9
// takes two bits a pixel: 0xE4 reads 0, 1, 2, 3 and paints 1234.
struct PaintCase {
    int code;
    std::vector<int> data;
    std::string picture;
};

// clang-format off
const PaintCase PAINT_CASES[] = {
    {7, {C+1, C+2, 0x01, 0x02, 0x80, 0x0F, 0x00, 0xFF, 0x55, 0x18},
     "21111111 12111111 11111112 22221111 11111111 22222222 21212121 11122111"},
    {7, {F+2, C+1, 0x21, 0xC4},
     "11222222 11222222 22112222 22112222 22221122 22221122 22221111 22221111"},
    {8, {C+1, C+2, 0x21, 0x84,  C+3, C+4, 0x0F, 0x00,  C+5, C+6, 0x11, 0x11,  C+7, C+8, 0x00, 0x80},
     "21116555 12116555 11216555 11126555 44447777 33337777 33337777 33337778"},
    {8, {F+2, C+1, 0x21, 0x00, 0x00, 0xF0,  C+3, C+4, 0x08, 0x00, 0x01, 0x00},
     "12223334 21223333 22223333 22223333 22224333 22223333 22223333 11113333"},
    {8, {F+2, C+1, 0x21, 0x00, 0x00, 0xF0,  F+4, C+3, 0x08, 0x00, 0x01, 0x00},
     "12222122 22222222 22222222 22221111 44434444 44444444 34444444 44444444"},
    {9, {C+1, C+2, C+3, C+4, 0xE4, 0x1B, 0, 0, 0x55, 0x55, 0, 0, 0, 0, 0, 0xC0, 0x02, 0, 0xFF, 0xFF},
     "12344321 11111111 22222222 11111111 11111111 11111114 31111111 44444444"},
    {9, {C+1, C+2, F+4, C+3, 0xE4, 0x00, 0x01, 0xC0},
     "11224433 11224433 11111111 11111111 22111111 22111111 11111133 11111133"},
    {9, {F+2, C+1, C+3, C+4, 0xE4, 0x00, 0x01, 0xC0, 0xFF, 0x00, 0x00, 0x1B},
     "22113344 22222222 11222222 22222244 44444444 22222222 22222222 44331122"},
    {9, {F+2, C+1, F+4, C+3, 0xE4, 0x00, 0x01, 0xC0, 0xFF, 0x00, 0x00, 0x1B},
     "21432222 21432222 12222223 12222223 33332222 33332222 22223412 22223412"},
    {10, {C+1, C+2, C+3, C+4, 0xE4, 0, 0, 0xC0,  C+5, C+6, C+7, C+8, 0, 0x1B, 0, 0,
          C+0, C+1, C+2, C+3, 0, 0, 0xFF, 0,     C+6, C+7, C+8, C+9, 0x01, 0, 0, 0x80},
     "12340000 11110000 11113333 11140000 55557666 87656666 55556666 55556668"},
    {10, {F+2, C+1, C+3, C+4, 0xE4, 0, 0, 0, 0, 0, 0, 0xC0,
          C+5, C+6, C+7, C+8, 0, 0x1B, 0, 0, 0x01, 0, 0, 0},
     "21345555 22228765 22225555 22225555 22226555 22225555 22225555 22245555"},
    {10, {F+2, C+1, C+3, C+4, 0xE4, 0, 0, 0, 0, 0, 0, 0xC0,
          F+6, C+5, C+7, C+8, 0, 0x1B, 0, 0, 0x01, 0, 0, 0},
     "21342222 22222222 22222222 22222224 66668756 66666666 56666666 66666666"},
    {12, {C+1, C+2, C+3, C+4, C+5, C+6, C+7, C+8, C+9, C+0, C+1, C+2, C+3, C+4, C+5, C+6},
     "11223344 11223344 55667788 55667788 99001122 99001122 33445566 33445566"},
    {13, {C+1, C+2, C+3, C+4},
     "11112222 11112222 11112222 11112222 33334444 33334444 33334444 33334444"},
    {14, {C+6},
     "66666666 66666666 66666666 66666666 66666666 66666666 66666666 66666666"},
    {15, {C+1, C+2},
     "12121212 21212121 12121212 21212121 12121212 21212121 12121212 21212121"},
};
// clang-format on

// The parameter is the bytes of a pixel.
using BothDecoders = testing::TestWithParam<int>;
INSTANTIATE_TEST_SUITE_P(Mve, BothDecoders, testing::Values(1, 2));

TEST_P(BothDecoders, PaintBlocks) {
    for (const auto& [code, values, picture] : PAINT_CASES) {
        Bytes data;
        for (const int value : values) {
            data.push_back(uint8_t(value));
            // Only colours grow to two bytes; patterns stay as they are. 0x80 sets the top bit
            // alone and 0x7F all the others, so a decoder that merely looked for a nonzero high
            // byte would fail.
            if (GetParam() == 2 && value >= C)
                data.push_back(value >= F ? 0x80 : 0x7F);
        }
        Frame frame(GetParam());
        frame.decode_block(code, data);
        EXPECT_EQ(frame.block_picture(), picture) << "code " << code;
    }
}

TEST_P(BothDecoders, TakeRawPixelsAsTheyAre) {
    Bytes pixels(64 * GetParam());
    // At most 128 values from 100 to 227, none repeated, so that a lost or misplaced byte shows.
    std::iota(pixels.begin(), pixels.end(), 100);
    Frame frame(GetParam());
    frame.decode_block(11, pixels);
    EXPECT_EQ(frame.block_of(frame.current, 0, 0), pixels);
}

TEST_P(BothDecoders, CopyBlocks) {
    constexpr auto CURRENT = &Frame::current;
    constexpr auto PREVIOUS = &Frame::previous;
    // Code 2 takes a motion byte below 56 as x = 8 + b % 7, y = b / 7, so 55 gives 14, 7. From 56
    // on it is x = -14 + (b - 56) % 29, y = 8 + (b - 56) / 29, so 255 gives 11, 14. Code 3 negates
    // both. Code 4 has x in the low half and y in the high half, each less 8: 0x2F gives 7, -6.
    // Code 5 has two signed bytes.
    const struct {
        int code;
        Bytes data;
        Bytes motion;
        Bytes Frame::*from;
        int x, y;
    } cases[] = {
        {0, {}, {}, PREVIOUS, 0, 0},
        {1, {}, {}, CURRENT, 0, 0},
        {2, {}, {0}, CURRENT, 8, 0},
        {2, {}, {55}, CURRENT, 14, 7},
        {2, {}, {56}, CURRENT, -14, 8},
        {2, {}, {255}, CURRENT, 11, 14},
        {3, {}, {0}, CURRENT, -8, 0},
        {3, {}, {86}, CURRENT, 13, -9},
        {4, {}, {0x88}, PREVIOUS, 0, 0},
        {4, {}, {0x2F}, PREVIOUS, 7, -6},
        {5, {0xF0, 0x0A}, {}, PREVIOUS, -16, 10},
        {5, {0, 0x80}, {}, PREVIOUS, -16, -16},  // from above the frame
        {5, {0, 0x7F}, {}, PREVIOUS, 24, 16},    // from below it
    };
    for (const auto& [code, data, motion, from, x, y] : cases) {
        Frame frame(GetParam());
        frame.fill_with_noise();
        // Read before decoding, which writes over the tested block. Motions that leave the frame
        // are expected to give its first or last block: -16, -16 is pixel (0, 0), and 24, 16 is
        // (40, 32).
        const Bytes expected = frame.block_of(frame.*from, x, y);
        frame.decode_block(code, data, motion);
        EXPECT_EQ(frame.block_of(frame.current, 0, 0), expected) << "code " << code << ", x " << x;
    }
}

TEST(MveDecoder8, SkipPassesTwoColumnsAndStopsAtTheEndOfTheFrame) {
    Frame frame(1);
    EXPECT_EQ(frame.decode({0xE6, 0x1E}, {5, 6}), "");
    // The skip leads to pixel 40, the last block of the top row; pixel 39 before it stays
    // untouched. The second fill then starts the next row of blocks.
    EXPECT_EQ(Bytes(&frame.current[39], &frame.current[41]), Bytes({0, 5}));
    EXPECT_EQ(frame.current[8 * WIDTH], 6);

    Bytes map(15, 0x11);
    // The last two blocks get codes 6 and 14. The skip leads out of the frame, so the 7 may not be
    // drawn anywhere.
    map.back() = 0xE6;
    const Bytes before = frame.current;
    EXPECT_EQ(frame.decode(map, {7}),
              "danger!  pointing out of bounds above after dispatch decoder: 0, 5 (1) [6]\n");
    EXPECT_EQ(frame.current, before);
}

TEST(MveDecoder16, SkipMovesOneBlockAndUnusedDataIsReported) {
    Frame frame(2);
    // The 16-bit data is 7 bytes with its offset. Offset and fill take 4, and 3 are left over, as
    // the message says.
    EXPECT_EQ(frame.decode({0xE6}, {0x34, 0x92, 0, 0, 0}),
              "STUB: encoding 6 not tested\nDEBUG: junk left over: 4,7,3\n");
    EXPECT_EQ(Bytes(&frame.current[14], &frame.current[18]), Bytes({0, 0, 0x34, 0x92}));
}

TEST_P(BothDecoders, StayInsideTheBuffersWhateverTheData) {
    std::minstd_rand random;
    // May be empty. About a quarter of the bytes are 0x66, two skips in one map byte, since skips
    // are what carries a decoder past the end.
    const auto noise = [&](size_t longest) {
        Bytes bytes(random() % longest);
        for (uint8_t& byte : bytes)
            byte = uint8_t(random() % 4 ? random() : 0x66);
        return bytes;
    };
    testing::internal::CaptureStderr();
    for (int round = 0; round < 3000; round++) {
        const int width = 8 + 8 * int(random() % 6);
        const int height = 8 + 8 * int(random() % 3);
        // Exactly as large as the frame, so a step outside the frame also leaves the buffer. At
        // most 9 map bytes are needed here, and noise gives 0 to 19, thus too few as well as too
        // many.
        Bytes current(width * height * GetParam());
        Bytes previous = current;
        (GetParam() == 2 ? mve_decode_frame16 : mve_decode_frame8)(
            {current, previous, width, height}, noise(20), noise(100));
    }
    testing::internal::GetCapturedStderr();
}

}  // namespace
