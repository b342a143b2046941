/*
 * Builds movies byte by byte, plays them on the test platform and checks the frames, sounds,
 * palette and timing that come out. The helpers nest: words() fills an opcode(), opcodes are
 * joined into a chunk(), and chunks follow HEADER. Movie::open writes the result to a file and
 * opens it, and play_to_the_end steps through it while the callback from SetUp collects frames in
 * Frames_shown. Time is the test clock's, so waits can be measured and pauses made by moving it.
 */
#include <gmock/gmock.h>

#include <random>
#include <vector>

#include "2d/canvas.h"
#include "2d/palette.h"
#include "misc/bytes.h"
#include "mve/mve.h"
#include "platform/audio.h"
#include "platform/os/files.h"
#include "support/platform.h"

namespace {

using testing::ElementsAre;
using Bytes = std::vector<uint8_t>;

// Divisible by 8, because TIMER stores it as a product: 8341 times 8.
constexpr int PERIOD_US = 66728;

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes words(std::initializer_list<int> values) {
    ByteWriter out;
    for (const int value : values)
        stream_write_s16(out, value);
    return {out.written().begin(), out.written().end()};
}

// The size counts the data alone, without these four bytes. Type and version share the second
// word: type 3 in version 1 gives 0x0103.
Bytes opcode(int type, const Bytes& data = {}, int version = 0) {
    return words({int(data.size()), version << 8 | type}) + data;
}

Bytes chunk(const Bytes& opcodes) {
    return words({int(opcodes.size()), 0}) + opcodes;
}

// Two blocks: the left one filled, the right one left as it is.
Bytes picture(uint8_t color, bool swap = false) {
    // The map byte is read low half first: 0xE fills a block with one colour, 1 keeps it. Seven
    // words stand before the colour in opcode 17, the last of them being the swap flag. Opcode 7
    // then shows the frame.
    return opcode(15, {0x1E}) + opcode(17, words({0, 0, 0, 0, 0, 0, swap}) + Bytes{color}) +
           opcode(7);
}

const char SIGNATURE[] = "Quorvanta MVE File\x1A";
// Twenty bytes take in the zero that ends the string. With the three words the header is 26 bytes
// long, the number in its first word.
const Bytes HEADER = Bytes(SIGNATURE, SIGNATURE + 20) + words({26, 0x0100, 0x1133});
const Bytes TIMER = opcode(2, words({PERIOD_US / 8, 0, 8}));
// The frame is two blocks by one, thus 16 by 8 pixels or 128 bytes, on a screen of 640 by 480.
const Bytes VIDEO = opcode(10, words({640, 480})) + opcode(5, words({2, 1}));
const Bytes SOUND_8_BIT = opcode(3, words({0, 0, 11025}));
// Flags 7 ask for stereo, 16 bits and compression at once. The last of these counts only from
// version 1 of the opcode on, hence the final argument.
const Bytes SOUND_COMPRESSED = opcode(3, words({0, 7, 22050}), 1);
const Bytes END = chunk(opcode(0));

struct Shown {
    int color;
    int x;
    int y;
    // Only compared, to tell which of the two frame buffers was shown; the colour is read while
    // the callback runs.
    const uint8_t* buffer;
};

std::vector<Shown> Frames_shown;

class Movie : public test::InTempDir {
protected:
    void SetUp() override {
        Frames_shown.clear();
        test::forget_sounds();
        plat_init_audio();
        mve_set_show_frame_callback([](const mve_frame& frame) {
            Frames_shown.push_back({frame.pixels[0], frame.x, frame.y, frame.pixels.data()});
        });
    }

    // The player's state outlives the fixture. Buffers handed over by a test were locals of its
    // body and are gone by now, so the player must let go of them before the next test.
    void TearDown() override {
        mve_movie_close();
        mve_clear_frame_buffers();
        mve_set_palette_callback(nullptr);
        plat_shutdown_audio();
    }

    // The player reads from the file without owning it, so the old movie has to be closed before
    // `file` is replaced.
    int open(Bytes bytes, int x = MVE_CENTERED, int y = MVE_CENTERED) {
        mve_movie_close();
        test::write_file("movie", bytes);
        file = os_open_file("movie", "rb");
        return mve_movie_open(*file, x, y);
    }

    // Gives the number of frames shown.
    size_t play_to_the_end() {
        Frames_shown.clear();
        // Any result but 0 ends the loop, so damage stops it just as the end of the movie does.
        while (mve_movie_step() == 0) {
        }
        return Frames_shown.size();
    }

    static std::vector<Bytes> sound_blocks() {
        std::vector<Bytes> blocks;
        for (const test::Sound& block : test::blocks_streamed())
            blocks.emplace_back(block.samples.begin(), block.samples.end());
        return blocks;
    }

    OpenFile file;
};

TEST_F(Movie, FramesComeCenteredAndOnTimeAlsoAfterAPause) {
    const Bytes ignored = opcode(4) + opcode(19, {1, 2}) + opcode(40, {3});
    // Type 255 claims 999 bytes, far more than the chunk has, yet this is no error: the rest of
    // the chunk is passed over, and picture 9 must not appear.
    const Bytes padding = words({999, 255}) + picture(9);
    ASSERT_EQ(open(HEADER + chunk(TIMER + VIDEO + ignored + padding) + chunk(picture(1)) +
                   chunk(picture(2)) + chunk(picture(3)) + END),
              0);
    const auto step_us = [] {
        const uint64_t start = test::clock_us();
        EXPECT_EQ(mve_movie_step(), 0);
        return static_cast<double>(test::clock_us() - start);
    };
    EXPECT_NEAR(step_us(), PERIOD_US, 100);
    // Frames are due at fixed times, so 20000 us spent elsewhere shorten the next wait to 46728.
    // After a pause the count starts afresh, and five lost seconds do not make the next frame
    // late.
    test::advance_clock_us(20000);
    EXPECT_NEAR(step_us(), PERIOD_US - 20000, 100);
    mve_movie_pause_audio();
    test::advance_clock(5);
    EXPECT_NEAR(step_us(), PERIOD_US, 100);
    EXPECT_EQ(mve_movie_step(), MVE_ERR_EOF);

    ASSERT_EQ(Frames_shown.size(), 3U);
    // Centering gives (640 - 16) / 2 = 312 and (480 - 8) / 2 = 236. No picture asked for a swap,
    // so the buffer is still the first.
    EXPECT_THAT(Frames_shown[2], testing::FieldsAre(3, 312, 236, Frames_shown[0].buffer));
}

TEST_F(Movie, CompressedSoundOfTheFirstStreamIsPlayed) {
    // Two starting samples, then deltas for left and right in turn: 100 + 5 = 105 and -100 - 5 =
    // -105. The size of 12 covers the six samples made from deltas; the starting two come on top,
    // which makes 16 bytes.
    const Bytes frame = words({12, 100, -100}) + Bytes{0x05, 0xFB, 119, 136, 128, 255};
    // The second word of opcode 8 is a mask of streams. 2 lacks the first stream and is dropped, 3
    // includes it and is played.
    open(HEADER + chunk(SOUND_COMPRESSED + opcode(8, words({0, 2}) + frame) +
                        opcode(8, words({0, 3}) + frame) + opcode(9, words({1, 1, 2940}))));
    play_to_the_end();
    EXPECT_THAT(
        sound_blocks(),
        ElementsAre(words({100, -100, 105, -105, 32694, 29868, 32695, 29867}), Bytes(2940)));
    EXPECT_EQ(test::blocks_streamed().at(0).format, SampleFormat::STEREO_16);
    EXPECT_EQ(test::blocks_streamed().at(0).rate, 22050);
}

TEST_F(Movie, PlainSoundIsPlayedAsItIsAndItsSilenceIsMidScale) {
    // The size says 3, so the fourth byte, 10, must not be heard. The first use of this frame
    // comes before any sound is set up and leaves no block.
    const Bytes frame = opcode(8, words({0, 1, 3}) + Bytes{7, 8, 9, 10});
    const Bytes too_early_to_be_compressed = opcode(3, words({0, 4, 11025}), 0);
    open(HEADER + chunk(frame + too_early_to_be_compressed + frame + opcode(9, words({1, 1, 2}))));
    play_to_the_end();
    EXPECT_THAT(sound_blocks(), ElementsAre(Bytes{7, 8, 9}, Bytes{0x80, 0x80}));
    EXPECT_EQ(test::blocks_streamed().at(0).format, SampleFormat::MONO_8);
}

TEST_F(Movie, LoopKeepsItsSoundAndTheCallersBuffers) {
    Bytes first(128);
    Bytes second(128);
    mve_set_frame_buffers(first, second);
    open(HEADER + chunk(TIMER + VIDEO + SOUND_8_BIT) +
         chunk(opcode(9, words({0, 1, 11025})) + picture(1)) + chunk(picture(2, true)) + END);
    EXPECT_EQ(play_to_the_end(), 2U);
    EXPECT_EQ(std::pair(first[0], second[0]), std::pair(uint8_t{1}, uint8_t{2}));

    // Reopened without open(), which would close the movie and with it end the sound still queued.
    std::rewind(file.get());
    EXPECT_EQ(mve_movie_open(*file, MVE_CENTERED, MVE_CENTERED), 0);
    EXPECT_EQ(play_to_the_end(), 2U);
    // The swap in the first pass still holds, so the second pass begins in the other buffer.
    EXPECT_EQ(Frames_shown[0].buffer, second.data());
    // Each pass queues one second of sound, 11025 bytes at 11025 a second. The four frames took
    // about 0.27 s, so 1.77 s have gone: one pass alone would be over, two are not.
    test::advance_clock(1.5);
    EXPECT_EQ(test::music_and_movies_playing().size(), 1U);
    mve_movie_close();
    EXPECT_TRUE(test::music_and_movies_playing().empty());

    // One byte less than the 128 that a frame needs.
    mve_set_frame_buffers(first, std::span(second).first(127));
    open(HEADER + chunk(VIDEO + picture(1)) + END);
    EXPECT_EQ(play_to_the_end(), 0U);
}

TEST_F(Movie, PaletteGoesToTheCallbackOrWithTheFrameToTheScreen) {
    const Bytes movie =
        HEADER + chunk(VIDEO + opcode(12, words({5, 1}) + Bytes{21, 42, 63}) + picture(5)) + END;
    OwnedCanvas canvas = gr_create_canvas(32, 16);
    const CanvasScope scope(canvas);
    mve_set_show_frame_callback(nullptr);
    // At x 20 the 16 pixels of the frame run four past the right edge of the canvas.
    open(movie, 20, 2);
    play_to_the_end();
    EXPECT_EQ(*canvas.bitmap.pixel_at(20, 2), 5);
    const Palette shown = gr_palette_read();
    // Three bytes a colour put colour 5 at byte 15.
    EXPECT_THAT(std::span(shown).subspan(15, 3), ElementsAre(21, 42, 63));
    EXPECT_EQ(shown.back(), 63);

    static Bytes given;
    mve_set_palette_callback([](std::span<const uint8_t> colors, int first) {
        given = Bytes{uint8_t(first)} + Bytes(colors.begin(), colors.end());
    });
    open(movie);
    play_to_the_end();
    EXPECT_THAT(given, ElementsAre(5, 21, 42, 63));
}

TEST_F(Movie, TrueColorIsDecodedButNotShown) {
    Bytes first(256);
    Bytes second(256);
    mve_set_frame_buffers(first, second);
    // The fourth word of opcode 5 asks for two bytes a pixel. In the video data, 4 is the offset
    // where the motions would start, counted with its own two bytes, and 0x1234 is the fill.
    open(HEADER + chunk(opcode(5, words({2, 1, 0, 1}), 2) + opcode(15, {0x1E}) +
                        opcode(17, words({0, 0, 0, 0, 0, 0, 0, 4, 0x1234})) + opcode(7)));
    EXPECT_EQ(play_to_the_end(), 0U);
    // These are pixels 7 and 8, the last of the filled block and the first of the kept one.
    EXPECT_EQ(Bytes(&first[14], &first[18]), words({0x1234, 0}));
}

TEST_F(Movie, BadStartIsRefused) {
    // The first and last byte of the signature, then one byte in each of the three words after it.
    for (const size_t spoiled : {0, 19, 20, 23, 25}) {
        Bytes movie = HEADER + END;
        movie[spoiled]++;
        EXPECT_EQ(open(movie), 1);
    }
    EXPECT_EQ(open(HEADER + words({8, 0, 0})), 1);
    EXPECT_EQ(mve_movie_step(), MVE_ERR_EOF);
}

TEST_F(Movie, DamageEndsIt) {
    const Bytes video_data = opcode(17, Bytes(15));
    // Each case is well formed as a chunk, so opening succeeds and the fault is met while playing:
    // sizes larger than the data, colours past 255, or 13 bytes where the head of opcode 17 takes
    // 14. The good picture that follows must stay unseen.
    const Bytes cases[] = {
        words({200, 19}),
        opcode(2, words({1000, 0, -1})),
        opcode(2, {1}),
        opcode(5, words({0xFFFF, 0xFFFF})),
        opcode(5, words({0, 1})),
        opcode(12, words({255, 2}) + Bytes(6)),
        opcode(12, words({0, 2}) + Bytes(5)),
        SOUND_8_BIT + opcode(8, words({0, 1, 3}) + Bytes(2)),
        SOUND_COMPRESSED + opcode(8, words({0, 1, 8, 0, 0}) + Bytes(3)),
        opcode(15, {0x11}) + video_data,
        VIDEO + video_data,
        VIDEO + opcode(15, {0x11}) + opcode(1) + video_data,
        VIDEO + opcode(15, {0x11}) + opcode(17, Bytes(13)),
    };
    for (const Bytes& damage : cases) {
        ASSERT_EQ(open(HEADER + chunk(damage) + chunk(VIDEO + picture(1)) + END), 0);
        EXPECT_EQ(play_to_the_end(), 0U) << "case " << &damage - cases;
        EXPECT_EQ(mve_movie_step(), MVE_ERR_EOF);
    }
    EXPECT_TRUE(sound_blocks().empty());
}

TEST_F(Movie, OnlyTheFirstTimerIsRead) {
    // Both would end the movie if they came first, as DamageEndsIt shows; after a good timer they
    // are passed over.
    for (const Bytes& later_timer : {opcode(2, words({1000, 0, -1})), opcode(2, {1})}) {
        ASSERT_EQ(open(HEADER + chunk(TIMER + VIDEO) + chunk(later_timer + picture(1)) +
                       chunk(picture(2)) + END),
                  0);
        const uint64_t start = test::clock_us();
        EXPECT_EQ(play_to_the_end(), 2U);
        EXPECT_NEAR(static_cast<double>(test::clock_us() - start), 2 * PERIOD_US, 200);
    }
}

TEST_F(Movie, RandomDamageDoesNoHarm) {
    const Bytes sound = HEADER + chunk(TIMER + VIDEO + SOUND_COMPRESSED) +
                        chunk(opcode(8, words({0, 1, 8, 0, 0, 0, 0})) +
                              opcode(12, words({1, 2, 0, 0, 0})) + picture(1)) +
                        chunk(picture(2, true)) + END;
    std::minstd_rand random;
    testing::internal::CaptureStderr();
    for (int round = 0; round < 1000; round++) {
        Bytes damaged = sound;
        // The header is spared, since damage there would be refused at once and test nothing
        // further on.
        for (int i = 0; i < 2; i++)
            damaged[HEADER.size() + random() % (sound.size() - HEADER.size())] = uint8_t(random());
        open(damaged);
        play_to_the_end();
    }
    testing::internal::GetCapturedStderr();
}

}  // namespace
