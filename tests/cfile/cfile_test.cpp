/*
 * Builds archives byte by byte in a temporary folder and checks how they are searched, how damage
 * is reported and how their members are read. An archive is the three letters KHF followed by
 * members, each a 13-byte name, a 4-byte length and the data. mount() makes one the main archive,
 * and open_member() puts the tested data between two others, so that a read that strays shows up.
 * Damage is fatal in the main archive, but only flagged in the alternate one.
 */
#include <array>
#include <cstdio>
#include <utility>

#include "archive_bytes.h"
#include "cfile/hog.h"
#include "misc/error.h"
#include "support/error_box.h"
#include "support/temp_dir.h"

namespace {

using namespace std::string_view_literals;

class Archives : public test::InTempDir {
protected:
    static bool mount(const std::string& members) {
        test::write_file("main.hog", "KHF" + members);
        return cfile_init("main.hog");
    }

    // With neighbours on both sides, which must stay out of reach.
    static CFileHandle open_member(std::string_view data) {
        mount(member("before", "before") + member("it", data) + member("after", "after"));
        return cfile_open("it");
    }
};

TEST_F(Archives, LooseFilesHideTheAlternateArchiveWhichHidesTheMainOne) {
    // Two members differ only in case, and the first one wins.
    ASSERT_TRUE(mount(member("stars.pcx", "main") + member("STARS.PCX", "second") +
                      member("empty", "") + member("other", "other")));
    // Case and a line ending behind the name are both ignored in the search.
    EXPECT_EQ(contents("Stars.PCX\r\n"), "main");
    EXPECT_EQ(contents("empty"), "");
    EXPECT_FALSE(cfile_open("absent", "RB"));

    test::write_file("missions/Deep.hog", "KHF" + member("stars.pcx", "mission"));
    // The path has a backslash and the wrong case, yet must find missions/Deep.hog.
    ASSERT_TRUE(cfile_set_alternate_hog("missions\\deep.hog"));
    test::write_file("stars.pcx", "loose");
    EXPECT_EQ(contents("STARS.pcx"), "loose");
    // The leading \x01 skips loose files and goes straight to the archives.
    EXPECT_EQ(contents("\x01stars.pcx"), "mission");
    EXPECT_EQ(contents("other"), "other");

    std::remove("missions/Deep.hog");
    // The index still lists the member though its file is gone, so the search fails instead of
    // falling back to the main archive.
    EXPECT_FALSE(cfile_exists("\x01stars.pcx"));
    EXPECT_TRUE(cfile_set_alternate_hog(std::nullopt));
    EXPECT_EQ(contents("\x01stars.pcx"), "main");
    EXPECT_FALSE(cfile_set_alternate_hog("absent.hog"));
}

TEST_F(Archives, AnotherArchiveKeepsTheMembersBeforeItsDamageAndTellsOfIt) {
    // The name fills all 13 bytes and leaves no room for a terminator, so it is known by its first
    // 12 characters.
    const std::string good = member("thirteen.char", "good");
    // A header is 17 bytes. A tail of 15 has a whole name but a broken length and counts as
    // damage, while 5 stray bytes do not even fill a name and are ignored. Together with the good
    // member, MAX_HOG_MEMBERS more is one too many and one fewer just fits.
    for (const auto& [tail, damaged] : {std::pair{member("back", "", -17), true},
                                        {member("cut", "").substr(0, 15), true},
                                        {member("long", "abc", 4), true},
                                        {many_members(MAX_HOG_MEMBERS), true},
                                        {std::string("stray"), false},
                                        {many_members(MAX_HOG_MEMBERS - 1), false}}) {
        test::write_file("other.hog", "KHF" + good + tail);
        EXPECT_TRUE(cfile_set_alternate_hog("other.hog"));
        EXPECT_EQ(cfile_alternate_hog_is_damaged(), damaged);
        EXPECT_EQ(contents("thirteen.cha"), "good");
        EXPECT_FALSE(cfile_exists("back") || cfile_exists("long"));
    }
    // Relies on the last case above still being mounted: its 249 numbered members end at 248.
    EXPECT_TRUE(cfile_exists("248"));
    EXPECT_TRUE(cfile_set_alternate_hog(std::nullopt));
    EXPECT_FALSE(cfile_alternate_hog_is_damaged());

    // Both a wrong signature and an absent file are refused. The damage flag tells them apart.
    test::write_file("other.hog", "XYZ" + good);
    EXPECT_FALSE(cfile_set_alternate_hog("other.hog"));
    EXPECT_TRUE(cfile_alternate_hog_is_damaged());
    EXPECT_FALSE(cfile_set_alternate_hog("absent.hog"));
    EXPECT_FALSE(cfile_alternate_hog_is_damaged());
}

TEST_F(Archives, ADamagedMainArchiveIsNamedWithWhatIsWrong) {
    const std::string good = member("good", "good");
    // Members are numbered from 1 in the messages, so the one behind the good member is member 2.
    const std::pair<std::string, std::string> cases[] = {
        {"", "it does not begin with KHF"},
        {"XYZ" + good, "it does not begin with KHF"},
        {"KHF" + good + member("cut", "").substr(0, 15), "it ends inside the header of member 2"},
        {"KHF" + good + member("back", "", -17), "member 2 <back> has a length of -17"},
        {"KHF" + good + member("long", "abc", 4),
         "member 2 <long> runs past the end of the archive"},
        {"KHF" + member("huge", "abc", 2'000'000'000),
         "member 1 <huge> runs past the end of the archive"},
        {"KHF" + many_members(MAX_HOG_MEMBERS + 1), "it has more than 250 members"},
    };
    for (const auto& [bytes, fault] : cases) {
        test::write_file("main.hog", bytes);
        EXPECT_EQ(test::fatal_message([] { cfile_init("main.hog"); }),
                  "\nError: File <main.hog> is damaged: " + fault + ".");
    }
    // An absent main archive is reported by the return value and does not end the program.
    EXPECT_FALSE(cfile_init("absent.hog"));
}

TEST_F(Archives, AMainArchiveEndingInAnEmptyMemberOrAFewStrayBytesIsSound) {
    // The data of an empty last member starts exactly at the end of the file, which must not count
    // as running past it.
    for (const auto& [tail, empty] :
         {std::pair{member("empty", ""), ""}, {std::string("stray bytes!"), "(missing)"}}) {
        ASSERT_TRUE(mount(member("good", "good") + tail));
        EXPECT_EQ(contents("good"), "good");
        EXPECT_EQ(contents("empty"), empty);
    }
}

TEST_F(Archives, AnArchiveCutAfterItWasIndexedFailsOnTheTypedRead) {
    ASSERT_TRUE(mount(member("short", "abcd")));
    // Of these 20 bytes, 17 are the header, so 3 of the 4 data bytes remain. The index still says
    // 4, so the member opens and the read is what fails.
    test::write_file("main.hog", "KHF" + member("short", "abcd").substr(0, 20));
    const CFileHandle file = cfile_open("short");
    ASSERT_TRUE(file);
    EXPECT_EQ(test::fatal_message([&] { cfile_read_int(*file); }),
              "\nError: cfile_read_int: read 3 bytes, expected 4.");
}

TEST_F(Archives, AFullArchiveIsSoundButAWrongModeEndsTheProgram) {
    // EXPECT_EXIT matches what the child process writes to stderr, so the warning has to go there.
    set_warning_handler([](const char* text) { std::fputs(text, stderr); });
    EXPECT_TRUE(mount(many_members(MAX_HOG_MEMBERS)));
    EXPECT_EQ(contents("249"), "x");
    EXPECT_EXIT(cfile_open("249", "r"), testing::ExitedWithCode(1), "ONLY BE OPENED WITH RB");
}

TEST_F(Archives, ReadsStayInsideTheMember) {
    const CFileHandle file = open_member("\x01\x02\x03\x84\xFF");
    EXPECT_EQ(cfile_read_int(*file), static_cast<int32_t>(0x84030201));
    // One byte is left, too few for an int. The read gives 0 and does not move, so the position
    // below is still 4.
    EXPECT_EQ(cfile_read_int(*file), 0);
    std::array<uint8_t, 2> two{};
    EXPECT_FALSE(cfile_read(two, *file));
    EXPECT_EQ(cfile_tell(*file), 4);
    // The byte 0xFF comes back as 255 and is distinct from the -1 that marks the end.
    EXPECT_EQ(cfile_getc(*file), 0xFF);
    EXPECT_EQ(cfile_getc(*file), -1);

    EXPECT_TRUE(cfile_seek(*file, -2, SEEK_END));
    EXPECT_FALSE(cfile_seek(*file, 0, 3));
    // The refused seek left the position at 3, where 84 FF read low byte first is 0xFF84, or
    // -0x7C.
    EXPECT_EQ(cfile_read_short(*file), -0x7C);
    // From 5 back to -1. The seek is allowed, but reads there fail and do not reach the member in
    // front.
    EXPECT_TRUE(cfile_seek(*file, -6, SEEK_CUR));
    EXPECT_EQ(cfile_tell(*file), -1);
    EXPECT_FALSE(cfile_read(two, *file));
    EXPECT_EQ(cfile_getc(*file), -1);
}

TEST_F(Archives, LinesComeInPiecesWithoutCarriageReturns) {
    const CFileHandle file = open_member("ab\r\nlong\ncd");
    std::string line;
    // A limit of 4 leaves room for three characters, so a longer line comes in pieces. The dropped
    // carriage return takes up none of that room.
    for (const char* expected : {"ab\n", "lon", "g\n"}) {
        EXPECT_TRUE(cfile_gets(line, 4, *file));
        EXPECT_EQ(line, expected);
    }
    // The last line has no newline: the call returns false, yet the text it found is in line.
    EXPECT_FALSE(cfile_gets(line, 4, *file));
    EXPECT_EQ(line, "cd");
}

TEST_F(Archives, AnOverlongStringIsCutButConsumed) {
    const CFileHandle file = open_member("overlong\0end"sv);
    // Four characters fit beside the terminator. The rest is skipped up to the zero, so the next
    // read starts at "end", which the end of the member closes.
    EXPECT_EQ(cfile_read_zstring(5, *file), "over");
    EXPECT_EQ(cfile_read_zstring(20, *file), "end");
}

}  // namespace
