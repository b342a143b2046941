// Movies, briefings and credits.
#include "2d/screen.h"
#include "flow/mission.h"
#include "game/game_test.h"
#include "menus/briefing.h"
#include "menus/credits.h"
#include "menus/movie.h"
#include "platform/key.h"
#include "platform/platform.h"
#include "support/audio.h"

namespace {

class Story : public GameTest {
protected:
    // With the movies left in place.
    void after_the_intro(const Script& script) {
        run_program([&] {
            // Esc is sent until the missions are listed, which takes the program past its opening
            // movies.
            test::answer_until(KEY_ESC, [] { return !Mission_list.empty(); });
            test::create_pilot();
            script();
        });
    }

    // Returns while the screen is still running, so the test can send keys and look at frames. The
    // function is copied into the task, but whatever it captured by reference must live until
    // ended is true.
    void start(const std::function<void()>& screen) {
        ended = false;
        test::start_in_program([this, screen] {
            screen();
            ended = true;
        });
    }

    bool ended = false;
};

// Counts in one captured frame. The right and bottom edges are excluded, and the area must lie
// within the frame.
int count_pixels(const plat_rect& area, const std::function<bool(uint32_t)>& matches) {
    const test::Frame frame = test::current_frame();
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x)
            count += matches(frame.color_at(x, y));
    }
    return count;
}

int lit_pixels(const plat_rect& area) {
    return count_pixels(area, [](uint32_t color) { return color != 0; });
}

int green_pixels(const plat_rect& area) {
    // Green has to exceed 0x80 and red stay below 0x40, while blue is ignored: 0x00A000 counts and
    // 0xFFFFFF does not.
    return count_pixels(
        area, [](uint32_t color) { return (color & 0xFF00) > 0x8000 && (color >> 16) < 0x40; });
}

TEST_F(Story, TheIntroHasSubtitlesAndCanBePaused) {
    options = {"-subtitles"};
    run_program([] {
        const plat_rect under_the_picture = {0, 420, 640, 60};
        test::wait_until([] { return test::frames_presented() > 2; });
        // Lit pixels in the strip below the picture are the subtitles; pausing while one is
        // showing gives a frame that is not blank.
        test::wait_until([&] { return lit_pixels(under_the_picture) > 0; }, 5);
        test::hit_key(KEY_PAUSE);
        const uint64_t paused = test::current_frame().hash();
        test::wait_seconds(30);
        EXPECT_EQ(test::current_frame().hash(), paused);
        test::hit_key(KEY_SPACE);
        test::wait_until([] { return !Mission_list.empty(); });
    });
}

TEST_F(Story, AnEscapeBeforeAMovieTakesTheKeysAfterItToo) {
    in_main_menu([&] {
        movie_result result = MOVIE_PLAYED;
        int key_left = KEY_NONE;
        start([&] {
            // All four keys are queued before the movie begins. The Esc aborts it before any frame
            // is shown, and 1 and 2, typed after it, must be gone as well.
            for (const int key : {KEY_A, KEY_ESC, KEY_1, KEY_2})
                test::tap_key(key);
            plat_pump_events();
            const int frames = test::frames_presented();
            result = movie_play("intro", false);
            EXPECT_EQ(test::frames_presented(), frames);
            key_left = key_next();
        });
        test::wait_until([&] { return ended; }, 1);
        EXPECT_EQ(result, MOVIE_ABORTED);
        EXPECT_EQ(key_left, KEY_NONE);
    });
}

TEST_F(Story, ADamagedMovieLibraryIsNamed) {
    test::replace_file("other-h.mvl",
                       std::vector<uint8_t>{'K', 'M', 'V', 'L', 0xFF, 0xFF, 0xFF, 0x7F});
    const std::string message =
        test::fatal_message([&] { run_program([] { test::wait_seconds(5); }); });
    EXPECT_NE(message.find("Cannot open movie file <OTHER-H.MVL>"), std::string::npos) << message;
}

TEST_F(Story, ABriefingTypesItsSectionPageByPage) {
    // Section 2 is the one asked for, so the text under $S1 must not appear. The commands before
    // the long line name odd files and numbers, and the briefing has to get past them to the text.
    test::write_file(
        "own.tex",
        "$S1\nnot this one\n$S2\n$Zbrief03.pcx\n$Bnone\n$B../none\n$D1 x.pcx 0 0 20 100 100 80\n"
        "$D99 x.pcx 0 0 0 0 9 9\n$U77\n$C9\n"
        "A line that is too long for its box, and so wraps.\n$P\n$Ra\nNo closing command");
    after_the_intro([&] {
        const plat_rect first_line = {40, 240, 220, 16};
        const plat_rect below_it = {40, 256, 220, 100};
        const plat_rect movie = {280, 200, 320, 200};
        start([] { briefing_run_screens("own.tex", 2); });
        // After two seconds the typing is still on the first line. Space then completes the page
        // at once, which fills the wrapped line below.
        test::wait_seconds(2);
        EXPECT_GT(green_pixels(first_line), 0);
        EXPECT_EQ(green_pixels(below_it), 0);
        test::hit_key(KEY_SPACE);
        EXPECT_GT(green_pixels(below_it), 0);
        EXPECT_EQ(green_pixels(movie), 0);

        test::hit_key(KEY_ENTER);
        // Long enough for the movie to run out if it played just once; the screen must also stay
        // open until Enter.
        test::wait_seconds(20);
        EXPECT_GT(green_pixels(movie), 1000) << "the robot movie loops";
        EXPECT_FALSE(ended);
        test::hit_key(KEY_ENTER);
        test::wait_until([&] { return ended; }, 2);
    });
}

TEST_F(Story, TheCreditsScrollByAndEnd) {
    test::write_file("credits.tex", ";a comment\n$Heading\n!\nleft\tright\n");
    in_main_menu([&] {
        start([] { credits_run(nullptr); });
        test::wait_seconds(5);
        const uint64_t earlier = test::current_frame().hash();
        test::wait_seconds(1);
        EXPECT_NE(test::current_frame().hash(), earlier);
        EXPECT_FALSE(ended);
        // The credits have no key to end them here, so they must finish by themselves.
        test::wait_until([&] { return ended; }, 12);
    });
}

}  // namespace
