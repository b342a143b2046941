/*
 * Runs the credits on a text written for each test and judges them by the test clock, the frames
 * presented and the picture. Long lines are checked by timing, since two texts that make the same
 * rows must take equally long to scroll away. The pace is checked by counting frames over a fixed
 * time.
 */
#include "menus/credits.h"

#include "game/front_end_test.h"

namespace {

class Credits : public FrontEndTest {
protected:
    // From the first picture to the end, on their own.
    static double seconds_of_credits(const std::string& text) {
        test::write_file("credits.tex", text);
        uint64_t start = 0;
        uint64_t end = 0;
        script([] { credits_run(nullptr); },
               [&] {
                   start = test::clock_us();
                   test::wait_for_exit(120);
                   end = test::clock_us();
               });
        return static_cast<double>(end - start) / 1e6;
    }
};

TEST_F(Credits, ScrollUntilTheTextHasLeftOrAKeyIsPressed) {
    test::write_file("credits.tex",
                     "$Heading\n*Title\n!thin\n!thin\nleft\tright\n" + std::string(500, 'x'));
    // The credits change the palette, and the one in use before must be back when they end.
    const Palette palette = gr_game_palette;
    script([] { credits_run(nullptr); },
           [] {
               test::wait_seconds(1);
               const uint64_t stars = test::current_frame().hash();
               test::wait_seconds(5);
               EXPECT_NE(test::current_frame().hash(), stars);
               test::wait_for_exit(30);
           });
    EXPECT_EQ(gr_game_palette, palette);

    script([] { credits_run(nullptr); },
           [] {
               test::wait_seconds(1);
               hit({KEY_X});
           });
}

TEST_F(Credits, ALongLineGoesOnAsTheNextLines) {
    const std::string pieces = std::string(79, 'a') + "\n" + std::string(79, 'b') + "\nccc\n";
    const std::string whole = std::string(79, 'a') + std::string(79, 'b') + "ccc\n";
    seconds_of_credits("");  // the first run starts with the palette lit and skips the fade-in
    EXPECT_NEAR(seconds_of_credits(whole), seconds_of_credits(pieces), 0.05);
    // Exactly 79 characters fill a line with nothing left over, so the newline after them must not
    // add an empty row.
    EXPECT_NEAR(seconds_of_credits(std::string(79, 'a') + "\nz\n"), seconds_of_credits("a\nz\n"),
                0.05);
}

TEST_F(Credits, EachGameScrollsAtItsOwnPace) {
    test::write_file("credits.tex", std::string(200, 'x') + "\n");
    int frames = 0;
    script([] { credits_run(nullptr); },
           [&] {
               test::wait_seconds(1);
               // The first second is left out, so that only steady scrolling is counted.
               const int before = test::frames_presented();
               test::wait_seconds(10);
               frames = test::frames_presented() - before;
               hit({KEY_X});
           });
    // The first game: 4180 fix units and then 14286 microseconds a row; the second 2800 in all.
    const double frame_seconds = test::by_game(4180.0 / 65536 + 0.014286, 2800.0 / 65536);
    // Ten seconds hold about 128 frames in the first game, at 0.078 seconds each, and about 234 in
    // the second, at 0.0427.
    EXPECT_NEAR(frames, 10 / frame_seconds, 2);
}

}  // namespace
