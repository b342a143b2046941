/*
 * Writes small text files into a temporary folder, loads them and checks the strings that come
 * out. The plain file is tried first, under its usual name or the one given with -text, and the
 * scrambled file stands in when it cannot be opened. text_load fills Game_text, which game_text
 * and game_text_format then read, so the files and the arguments have to be in place before the
 * load.
 */
#include "data/game_text.h"

#include <gmock/gmock.h>

#include "misc/args.h"
#include "misc/scramble.h"
#include "sample_data/data_set.h"
#include "support/error_box.h"
#include "support/temp_dir.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using GameText = test::InTempDir;

std::string load_failure(int count) {
    return test::fatal_message([=] { text_load(count); });
}

TEST_F(GameText, ReplacesEscapesAndDropsCarriageReturns) {
    // The last line has an unknown escape and no line feed, yet it does no harm: loading stops
    // after the three lines asked for.
    test::write_file("vorlune.tex", "a\\tb\r\n\n\\\\n\\n\nunread \\x");
    text_load(3);
    EXPECT_THAT(Game_text, ElementsAre("a\tb", "", "\\n\n"));
    EXPECT_STREQ(game_text(3), "");
    EXPECT_STREQ(game_text(-1), "");
}

TEST_F(GameText, FallsBackOnTheScrambledFile) {
    // "A" and "b\n" with its escape, worked out by hand for the key 0x65.
    test::write_file("vorlune.txb", "\xE2\n\x2A\xA5\x29\n");
    text_load(2);
    EXPECT_THAT(Game_text, ElementsAre("A", "b\n"));

    for (char c = ' '; c <= '~'; c++) {
        const char scrambled = text_scramble_char(c);
        EXPECT_EQ(text_descramble_char(scrambled), c);
        // The file is cut at line feeds, so a character scrambled into one would split its text in
        // two.
        EXPECT_TRUE(scrambled != '\0' && scrambled != '\n' && scrambled != '\r') << c;
    }
}

TEST_F(GameText, TheTextOptionNamesAnotherFile) {
    test::write_file("vorlune.tex", "usual\n");
    test::write_file("other.tex", "other\n");
    const char* const arguments[] = {"vorlune", "-text", "other.tex"};
    args_init(3, arguments);
    text_load(1);
    EXPECT_STREQ(game_text(0), "other");
    // Now only "vorlune" and "-text" are passed: an option without its value leaves the usual file
    // in use.
    args_init(2, arguments);
    text_load(1);
    EXPECT_STREQ(game_text(0), "usual");
}

TEST_F(GameText, BadFilesAreFatal) {
    EXPECT_THAT(load_failure(1), HasSubstr("Cannot open file VORLUNE.TEX or VORLUNE.TXB"));
    const char* const arguments[] = {"vorlune", "-text", "nothere.tex"};
    args_init(3, arguments);
    EXPECT_THAT(load_failure(1), HasSubstr("Cannot open file nothere.tex or VORLUNE.TXB"));
    args_init(1, arguments);
    // "two" lacks its line feed and so does not count as a line, hence one found.
    test::write_file("vorlune.tex", "one\ntwo");
    EXPECT_THAT(load_failure(2), HasSubstr("expecting 2, found 1"));
    test::write_file("vorlune.tex", "one\nt\\xo\n");
    EXPECT_THAT(load_failure(2), HasSubstr("<\\x> on line 2 of file <vorlune.tex>"));
    test::write_file("vorlune.tex", "one\\\n");
    EXPECT_THAT(load_failure(1), HasSubstr("on line 1"));
}

TEST_F(GameText, TheSampleWordingFitsItsUses) {
    sample::DataSet set(GAME_TEXT_COUNT == 621 ? sample::Game::FIRST : sample::Game::SECOND);
    sample::add_texts(set);
    test::write_file("vorlune.tex", set.find("vorlune.tex"));
    text_load();

    EXPECT_EQ(game_text(TXT_NEW_PILOT)[0], '<');
    EXPECT_STREQ(game_text(TXT_PLACES + 9), "tenth");
    EXPECT_STREQ(game_text(TXT_MACRO_PROMPT), "Macro");
    EXPECT_EQ(game_text_format(TXT_MAXED_OUT, "Energy"), "Energy is at its maximum");
    EXPECT_THAT(game_text_format(TXT_SHIP_DESTROYED_MANY, 7), HasSubstr(" 7 "));
    EXPECT_THAT(game_text_format(TXT_DEMO_MISSION_MISSING, "deep"), HasSubstr("'deep'"));
    // A number given for a %s leaves the placeholder standing in the result.
    EXPECT_THAT(game_text_format(TXT_MAXED_OUT, 7), HasSubstr("%s"));
}

}  // namespace
