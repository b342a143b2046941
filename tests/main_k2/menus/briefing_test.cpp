/*
 * Shows briefing texts on the screen and compares the finished pages by a hash of the frame. The
 * helper page wraps a text in a small story file, runs the briefing for level 2, turns pages with
 * the given keys and returns the hash, so texts that should look alike can be compared by number.
 */
#include "menus/briefing.h"

#include "game/front_end_test.h"

namespace {

class Briefing : public FrontEndTest {
protected:
    // The page that the text shows once it waits, after these keys have turned pages.
    static uint64_t page(const std::string& text, const std::vector<int>& keys = {}) {
        // The section for level 1 comes first and must be skipped. The text under test follows a
        // fixed window and background, so differences in the hash come from the text alone.
        test::write_file(
            "story.tex",
            "$S1\nanother level\n$S2\r\n$D1 x 0 0 22 24 280 60\n$Zbrief03.pcx\n\n" + text);
        uint64_t shown = 0;
        script([] { briefing_run_screens("story.tex", 2); },
               [&] {
                   // Text and pictures need time to appear; the hash must not be taken from a
                   // half-finished page.
                   test::wait_seconds(4);
                   for (const int key : keys) {
                       hit({key});
                       test::wait_seconds(2);
                   }
                   // Taken before Escape, which ends the briefing and with it the page.
                   shown = test::current_frame().hash();
                   hit({KEY_ESC});
               });
        return shown;
    }
};

TEST_F(Briefing, TextsThatMeanTheSameLookTheSame) {
    const Palette palette = gr_game_palette;
    const uint64_t plain = page("ab\n$S");
    // Another colour must give another hash, which shows that the equal hashes below are no
    // accident.
    EXPECT_NE(page("$C3\nab\n"), plain);
    // Covers a missing last newline, a line joined by a backslash, a comment line, codes whose
    // numbers or names lead nowhere, and enough line breaks to push the first word off the page.
    for (const std::string& text : std::vector<std::string>{
             "ab", "a\\\nb\n", ";note\nab\n", "$C9\n$U60\n$D99 y 0 0 0 0 9 9\nab$",
             "$D2 y 0 0 0 0 9 9\n$U1\nab", "$Bnothing \nab", "gone" + std::string(10, '\n') + "ab"})
        EXPECT_EQ(page(text), plain) << text;
    EXPECT_EQ(page("gone\n$P\nab", {KEY_X}), plain);
    // The briefing uses a palette of its own and must hand the game's back.
    EXPECT_EQ(gr_game_palette, palette);
}

}  // namespace
