// Briefings, the ending and the title pictures.
#include "menus/briefing.h"

#include <algorithm>

#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "game/front_end_test.h"
#include "menus/titles.h"
#include "misc/scramble.h"

namespace {

// Enough for one screen to fade out and the next to fade in.
constexpr double SCREEN_CHANGE = 1.2;

class Briefing : public FrontEndTest {
protected:
    // Both names point to one file, which each test writes with the text that it needs.
    Briefing() { Briefing_file_name = Ending_file_name = "story.tex"; }

    // The page that level 2 shows of this text once it waits, after these keys have turned pages.
    static uint64_t page(const std::string& text, const std::vector<int>& keys = {}) {
        // Level 2 shows section 6. The neighbours make sure that the text starts and stops at its
        // own section marks.
        test::write_file("story.tex", "$S5\nanother level\n$S6\n" + text + "$S7\n");
        uint64_t shown = 0;
        script([] { briefing_run_screens(2); },
               [&] {
                   test::wait_seconds(5);
                   for (const int key : keys) {
                       hit({key});
                       test::wait_seconds(5);
                   }
                   // Taken after 5 seconds, when the text has been typed out, so equal hashes mean
                   // equal pages. Esc then lets the briefing return.
                   shown = test::current_frame().hash();
                   hit({KEY_ESC});
               });
        return shown;
    }

    // How many screens wait for a key.
    static int count_screens(const std::function<void()>& run) {
        std::string text;
        // All sections are there but empty, so the count depends on the screens of the level and
        // not on its text.
        for (int section = 1; section <= 41; ++section)
            text += text_format("$S%d\n", section);
        test::write_file("story.tex", text);
        int screens = 0;
        bool ended = false;
        test::drive(
            [&] {
                run();
                ended = true;
                return key_wait();
            },
            [&] {
                // The pause comes before each look at `ended`, so a run without screens counts 0,
                // and a key is never pressed during a fade, where it could be lost or counted
                // twice.
                for (test::wait_seconds(SCREEN_CHANGE); !ended; test::wait_seconds(SCREEN_CHANGE)) {
                    ++screens;
                    hit({KEY_X});
                }
            });
        return screens;
    }
};

TEST_F(Briefing, EachLevelHasItsScreens) {
    for (const auto& [level, screens] :
         {std::pair(1, 5), {2, 1}, {6, 2}, {17, 2}, {-3, 1}, {28, 0}})
        EXPECT_EQ(count_screens([level] { briefing_run_screens(level); }), screens) << level;

    Function_mode = FMODE_GAME;
    Game_mode = 0;
    EXPECT_EQ(count_screens(briefing_run_ending), 3);
    EXPECT_TRUE(Function_mode == FMODE_MENU && Game_mode == GM_GAME_OVER);

    // Esc leaves all that follow, and a screen without its picture is left out.
    script([] { briefing_run_screens(1); },
           [] {
               test::wait_seconds(SCREEN_CHANGE);
               hit({KEY_ESC});
           });
    // Two of the five screens of level 1 use this picture, which leaves 3.
    test::write_file("brief02.pcx", "damaged");
    EXPECT_EQ(count_screens([] { briefing_run_screens(1); }), 3);

    EXPECT_STREQ(briefing_level_picture(6), "merc01.pcx");
    EXPECT_EQ(briefing_level_picture(28), nullptr);
    EXPECT_EQ(briefing_level_picture(126), nullptr);
}

TEST_F(Briefing, TextsThatMeanTheSameLookTheSame) {
    const uint64_t plain = page("ab\n");
    // First shows that a colour and a tab stop do change the picture, or the equal hashes below
    // would prove nothing.
    EXPECT_NE(page("$C2\nab\n"), plain);
    EXPECT_NE(page("$T30\na\tb\n"), plain);
    // Joined lines, remarks, unknown commands, numbers out of range and backgrounds that cannot be
    // used all leave the plain page. A tab does nothing without a stop set by `$T`. After 22 line
    // ends the page is full, and the text goes on with a clean one without a key.
    for (const std::string& text :
         std::vector<std::string>{"a\\\nb\n", ";note\nab\n", "$C2\n$C1\n;note\nab\n", "a\tb\n",
                                  "$Qab\n", "$C9\n$C0\n$R999\nab\n", "$B../stars \nab\n",
                                  "$Bnothing \nab\n", "gone" + std::string(22, '\n') + "ab\n"})
        EXPECT_EQ(page(text), plain) << text;
    EXPECT_EQ(page("gone\n$P\nab\n", {KEY_X}), plain);
}

TEST_F(Briefing, SpaceTypesTheRestAtOnceAndAWaitEndsByItself) {
    // So long a text is not typed out within a second, so Space has something left to finish.
    test::write_file("story.tex", "$S6\n" + std::string(300, 'x') + "$S");
    script([] { briefing_run_screens(2); },
           [] {
               test::wait_seconds(1);
               hit({KEY_SPACE});
               const uint64_t typed = test::current_frame().hash();
               // The page stands unchanged until 299 seconds are over. The script then presses
               // nothing more, so the briefing has to end by itself.
               test::wait_seconds(298);
               EXPECT_EQ(test::current_frame().hash(), typed);
           });
}

// A mission may name a text that it lacks: the game goes on without it.
TEST_F(Briefing, ATextMayBeScrambledCutShortOrMissing) {
    const std::string whole = "$S6\n$F\n$T 9\n$Ndoor\n$Bx\n$";
    // Cuts the text at every length, so each command is also met without its number, its name or
    // its line end. No key is pressed, so every one of these briefings must end by itself.
    for (size_t length = 0; length <= whole.size(); ++length) {
        std::string text = whole.substr(0, length);
        // Line ends stay as they are in a scrambled text; only the other characters are changed.
        std::ranges::transform(text, text.begin(),
                               [](char c) { return c == '\n' ? c : text_scramble_char(c); });
        test::write_file("story.txb", text);
        briefing_run_screens(2);
    }
    os_remove_file("story.txb");
    EXPECT_EQ(test::fatal_message([] { briefing_run_screens(2); }), "");
}

using Title = FrontEndTest;

TEST_F(Title, EndsAfterThreeSecondsOrWithAKeyButNotWithAlt) {
    // Gives whole seconds, since the division drops the rest: 0 means that the key ended the
    // picture, 3 that it stayed for its full time.
    const auto seconds_shown = [](const char* picture, bool keys_end_it, int key) {
        const fix start = timer_fix_seconds();
        test::drive(
            [&] {
                title_screen_show(picture, keys_end_it);
                return 0;
            },
            [&] {
                hit({key});
                test::wait_for_exit();
            });
        return (timer_fix_seconds() - start) / F1_0;
    };
    EXPECT_EQ(seconds_shown("logo.pcx", true, KEY_X), 0);
    EXPECT_EQ(seconds_shown("logo.pcx", false, KEY_X), 3);
    EXPECT_EQ(seconds_shown("logo.pcx", true, KEY_ALTED | KEY_F2), 3);
    // A picture that is not there is passed over, and the call simply has to return.
    title_screen_show("absent.pcx", false);
}

}  // namespace
