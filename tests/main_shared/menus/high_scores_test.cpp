/*
 * Plays finished games into the score table and compares the file byte for byte, then feeds
 * damaged files and impossible lines back to the reader. The file has 56 bytes of heading, made of
 * a signature and a saying, and then ten entries of 28 bytes. Scores pass from the local player
 * through the score screen into High_scores and the file, so each test depends on the table that
 * its earlier steps have left.
 */
#include "menus/high_scores.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <vector>

#include "flow/game.h"
#include "flow/mission.h"
#include "game/front_end_test.h"
#include "menus/menus_rules.h"

namespace {

using test::bytes;
using test::padded;

class HighScores : public FrontEndTest {
protected:
    static void finish_game(int score, const std::vector<int>& keys) {
        local_player().score = score;
        script([] { high_scores_add_player(false); },
               [&] {
                   test::wait_seconds(1);
                   hit(keys);
                   test::wait_seconds(1);
                   // Asking for a reset and then pressing Space must leave the table alone, since
                   // the tests go on to read the new entry from the file.
                   hit({KEY_CTRLED | KEY_R, KEY_SPACE});
               });
    }

    static std::string line(int place) {
        // Places count from 0, so place 2 starts at byte 56 + 56 = 112.
        return test::read_text_file("VORLUNE.HI").substr(56 + 28 * place, 28);
    }
};

TEST_F(HighScores, AResultGoesBelowItsEquals) {
    player& pilot = local_player();
    pilot.start_level = 1;
    pilot.level = -2;
    pilot.kills_total = 2;
    pilot.robots_total = 3;
    pilot.total_hours = 1;
    pilot.total_time = 125.9_fix;
    Difficulty_level = 3;

    // This score is too low for the table, so no file is written at all.
    finish_game(1000, {});
    EXPECT_FALSE(os_file_exists("VORLUNE.HI"));

    finish_game(9000, {KEY_ENTER});
    EXPECT_EQ(line(1), padded(padded(DEFAULT_HIGH_SCORE_NAMES[1], 12) + "\x28\x23", 28));
    // The bytes follow from the values set above: 2 of 3 robots is 66 percent, and one hour plus
    // 125.9 seconds is 3725 seconds with the fraction dropped.
    EXPECT_EQ(line(2), padded("ace", 12) +
                           bytes({0x28, 0x23, 0, 0, 1, -2, 3, 0, 66, 0, 0, 0, 0x8D, 0x0E, 0, 0}));
    // The new entry pushes the ninth default down to the last place, and the tenth drops out.
    EXPECT_EQ(line(9).substr(0, 9), padded(DEFAULT_HIGH_SCORE_NAMES[8], 9));

    finish_game(10001, {KEY_ENTER});
    const std::string file = test::read_text_file("VORLUNE.HI");
    EXPECT_EQ(file.size(), 336U);
    EXPECT_EQ(file.substr(0, 59), padded("KHS\1No Comment", 56) + "ace");

    block_writing("VORLUNE.HI");
    // The table in memory takes the new result and its saying even though the file cannot be
    // written, and the old file stays whole.
    finish_game(20000, {KEY_H, KEY_I, KEY_ENTER, KEY_ENTER});
    EXPECT_EQ(High_scores.saying, "hi");
    EXPECT_EQ(test::read_text_file("VORLUNE.HI"), file);
}

TEST_F(HighScores, ADamagedFileGivesAnEmptyTableWhichCanBeReset) {
    const std::string wild = "KHS\1" + std::string(332, '\x80');
    // One byte short, one byte long, a wrong version byte and a wrong first letter: each is enough
    // to have the whole file refused.
    for (const std::string& damaged :
         {wild.substr(0, 335), wild + "x", "KHS\2" + wild.substr(4), "X" + wild.substr(1)}) {
        test::write_file("VORLUNE.HI", damaged);
        high_scores_read();
        EXPECT_TRUE(High_scores.saying.empty() && High_scores.entries[0].score == 0);
    }

    test::write_file("VORLUNE.HI", wild);
    script([] { high_scores_show(NO_HIGHLIGHT); },
           [] {
               EXPECT_TRUE(High_scores.entries[9].name.empty());  // its score is negative
               // Enter alone takes the answer that keeps the table. Only moving down first
               // confirms the reset, which removes the file and brings back the default entries.
               hit({KEY_CTRLED | KEY_R, KEY_ENTER});
               EXPECT_TRUE(os_file_exists("VORLUNE.HI"));
               hit({KEY_CTRLED | KEY_R, KEY_DOWN, KEY_ENTER});
               test::wait_seconds(2);
               hit({KEY_ESC});
           });
    EXPECT_FALSE(os_file_exists("VORLUNE.HI"));
    EXPECT_EQ(High_scores.entries[0].name, "Brightel");
}

TEST_F(HighScores, LinesThatCannotBeRealAreDroppedAsTheyAreRead) {
    struct Line {
        int score, start_level, end_level, seconds;
        bool real;
    };
    // The limits themselves are allowed and one step beyond is not. An entry of nothing but zeros
    // counts as real too.
    const Line lines[] = {
        {9000, -MAX_SECRET_LEVELS_PER_MISSION, MAX_LEVELS_PER_MISSION, 0, true},
        {INT_MIN, 1, 2, 60, false},
        {-1, 1, 2, 60, false},
        {8000, -128, 2, 60, false},
        {8000, 1, MAX_LEVELS_PER_MISSION + 1, 60, false},
        {8000, 1, -MAX_SECRET_LEVELS_PER_MISSION - 1, 60, false},
        {8000, 1, 2, -1, false},
        {8000, 1, 2, INT_MIN, false},
        {0, 0, 0, 0, true},
        {0, 1, -1, 3600 * 99, true},
    };
    std::string file = padded("KHS\1saying", 56);
    for (const Line& line : lines) {
        const auto le32 = [](int value) {
            return bytes({value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF, value >> 24 & 0xFF});
        };
        // The name has nine letters and a name keeps eight, so the n must be gone after reading.
        // The 7 is no valid difficulty and must be read as 0.
        file += padded("unended_n", 12) + le32(line.score) +
                bytes({line.start_level, line.end_level, 7, 0, 50, 0, 0, 0}) + le32(line.seconds);
    }
    test::write_file("VORLUNE.HI", file);
    high_scores_read();
    EXPECT_EQ(High_scores.saying, "saying");
    // The real lines keep their order and close up; the dropped ones are empty below them.
    std::vector<Line> kept;
    std::ranges::copy_if(lines, std::back_inserter(kept), &Line::real);
    for (int i = 0; i < NUM_HIGH_SCORES; ++i) {
        const high_score_entry& entry = High_scores.entries[i];
        const bool real = i < std::ssize(kept);
        EXPECT_EQ(entry.name, real ? "unended_" : "") << i;
        EXPECT_EQ(entry.difficulty, 0) << i;
        EXPECT_EQ(entry.score, real ? kept[i].score : 0) << i;
        EXPECT_EQ(entry.seconds, real ? kept[i].seconds : 0) << i;
    }
}

TEST_F(HighScores, OnlyTheFirstGameTakesContestsAndStopsBlinkingByItself) {
    Game_mode = GM_NETWORK;
    local_player().score = 1500;
    script([] { high_scores_add_player(false); },
           [] {
               if (!CONTESTS_MAKE_HIGH_SCORES)
                   return;
               test::wait_seconds(1);
               hit({KEY_ENTER});
               // No key is pressed after this, so the screen has to close by itself about five
               // minutes after it opened.
               test::wait_seconds(298);
           });
    EXPECT_EQ(os_file_exists("VORLUNE.HI"), CONTESTS_MAKE_HIGH_SCORES);
}

}  // namespace
