/*
 * Writes small mission files and archives into a temporary folder, then has the mission code list
 * or load them. Most tests put a description and an archive with the same stem into missions/,
 * build the list or load by name, and compare the result with Mission_list, the level globals or
 * the archive members that can be found. The built-in k2.mn2 exists from the start of each test,
 * as building the list ends in a fatal error without a usable one.
 */
#include "flow/mission.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "cfile/archive_bytes.h"
#include "cfile/cfile.h"
#include "sample_data/data_set.h"
#include "support/platform.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Missions : public test::InTempDir {
protected:
    Missions() {
        test::write_file("k2.mn2", "name = Built in\nnum_levels = 1\nfirst.rl2\n");
        // A mission is refused without the level files that it names.
        for (const char* level : {"a.rl2", "b.rl2", "c.rl2", "s.rl2", "t.rl2", "u.rl2"})
            test::write_file(level, "");
    }

    // The archive holds one tiny member, so cfile_exists on that member's name tells whether this
    // archive is the one in use.
    static void write_archive(const std::string& path, const std::string& member) {
        const sample::File file{member, {1, 2, 3}};
        test::write_file(path, sample::hog_archive({&file, 1}));
    }

    // Adding the same stem again overwrites both files, which lets a loop reuse one mission and
    // also puts a sound archive back.
    static void add(const std::string& stem, const std::string& text) {
        test::write_file("missions/" + stem + ".mn2", text);
        write_archive("missions/" + stem + ".hog", "own.rl2");
    }

    static std::vector<std::string> listed(bool with_anarchy_only) {
        mission_list_build(with_anarchy_only);
        std::vector<std::string> names;
        for (const mission_entry& entry : Mission_list)
            names.emplace_back(entry.long_name);
        return names;
    }
};

// The stem k2x, not the name, earns second place: Zzz would otherwise sort last. The long name is
// cut to 25 characters, and the comment and the blanks around a name are dropped.
TEST_F(Missions, AreListedByNameAfterTheBuiltInOneAndTheExpansion) {
    add("a", "NAME=zeta  ; a comment \n");
    add("b", "name = Alpha\r\ntype = Anarchy only\r\n");
    add("c", "xname =\tbeta, with a name that is far too long\n");
    add("k2x", "name = Zzz\n");
    EXPECT_THAT(listed(true),
                ElementsAre("Built in", "Zzz", "Alpha", "beta, with a name that is", "zeta"));
    EXPECT_THAT(listed(false), ElementsAre("Built in", "Zzz", "beta, with a name that is", "zeta"));
}

TEST_F(Missions, AreLeftOutWithoutAReadableHeader) {
    add("late", "type = normal\nname = Second line\n");
    add("bare", "name Without a value\n");
    add("cut", "name = No line feed");
    add("empty", "");
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    add("binary", std::string("\0\xFF\n=\n", 5));
    add("hoard", "zname = Needs the expansion\n");
    add("ninechars", "name = Long stem\n");
    add("k2", "name = A second built-in one\n");
    EXPECT_THAT(listed(true), ElementsAre("Built in"));
}

TEST_F(Missions, KeepWhatIsSoundOfTheirLevelLists) {
    std::string forty_levels = "num_levels = 40\n";
    std::string nine_secrets = "num_levels = 1\na.rl2\nnum_secrets = 9\n";
    // Both texts get forty entries, so the limits of 30 levels and 6 secret levels end the lists,
    // not a lack of lines.
    for (int i = 0; i < 40; i++) {
        forty_levels += "a.rl2\n";
        nine_secrets += "s.rl2,1\n";
    }
    const struct {
        std::string text;
        int levels, secrets;
    } cases[] = {
        {"num_levels = 2\na.rl2 ; first\nb.rl2\nnum_secrets = 2\ns.rl2,1\nt.rl2 , 2\n", 2, 2},
        {"num_levels = 3\na.rl2\nthirteen1.rl2\nnum_secrets = 1\ns.rl2,1\n", 1, 1},
        {"num_levels = 1\na.rl2\n", 1, 0},  // nothing is left of the mission before
        {"num_levels = 1\na.rl2\nnum_secrets = 3\ns.rl2,1\nt.rl2,2\nu.rl2,1\n", 1, 1},
        {"num_levels = 1\na.rl2\nnum_secrets = 2\nno comma\ns.rl2,1\n", 1, 0},
        {"num_levels = 99999999999999999999\na.rl2\nb.rl2", 1, 0},
        {"num_levels = 3\na.rl2\n../b.rl2\nc.rl2\nnum_secrets = 1\n/s.rl2,1\n", 1, 0},
        {forty_levels, 30, 0},
        {nine_secrets, 1, 6},
        {"num_levels = -1\na.rl2\n", 0, 0},
        {"num_levels\na.rl2\n", 0, 0},
    };
    for (const auto& [text, levels, secrets] : cases) {
        SCOPED_TRACE(text);
        add("deep", "name = Deep\n" + text);
        EXPECT_EQ(mission_load_by_name("DEEP"), levels > 0);
        // The built-in mission is number 0 and this one follows it; a failed load leaves -1.
        EXPECT_EQ(Current_mission_num, levels > 0 ? 1 : -1);
        EXPECT_EQ(Last_level, levels);
        EXPECT_EQ(N_secret_levels, secrets);
        // Secret levels count down from -1, so six of them end at -6.
        EXPECT_EQ(Last_secret_level, -secrets);
        EXPECT_EQ(mission_level_file(1), levels > 0 ? "a.rl2" : "");
        EXPECT_EQ(mission_level_file(-1), secrets > 0 ? "s.rl2" : "");
    }
}

// A path that leads outside is ignored rather than fatal: the mission still loads, with the
// archive of its own stem.
TEST_F(Missions, BringTheirArchiveButNoneFromOutsideTheGamesFolder) {
    write_archive("other.hog", "other.rl2");
    const std::string levels = "\nnum_levels = 1\na.rl2\n";
    for (const std::string& path : {std::string("other.hog"), directory.path() + "/other.hog",
                                    std::string("missions\\..\\other.hog")}) {
        add("deep", "name = Deep\nhog = " + path + levels);
        ASSERT_TRUE(mission_load_by_name("deep"));
        EXPECT_EQ(cfile_exists("other.rl2"), path == "other.hog") << path;
        EXPECT_EQ(cfile_exists("own.rl2"), path != "other.hog") << path;
    }
    // Loading another mission must also let go of the previous one's archive.
    mission_load(0);
    EXPECT_FALSE(cfile_exists("own.rl2"));

    test::write_file("missions/deep.hog", "no archive");
    EXPECT_FALSE(mission_load_by_name("deep"));
    EXPECT_FALSE(mission_load_by_name("unknown"));
}

TEST_F(Missions, AreRefusedWhenTheArchiveTheyEndWithIsDamaged) {
    // The first member is whole and the second breaks off after 15 bytes, so the damage shows only
    // past a good entry.
    const std::string damaged =
        "KHF" + member("own.rl2", "level") + member("cut", "").substr(0, 15);
    test::write_file("bad.hog", damaged);
    write_archive("other.hog", "other.rl2");
    const std::string levels = "\nnum_levels = 1\na.rl2\n";
    const struct {
        bool own_damaged;
        const char* named;
        bool loaded;
    } cases[] = {
        {true, "", false}, {false, "hog = bad.hog", false}, {true, "hog = other.hog", true}};
    // The archive in use at the end decides: a sound named one makes up for a damaged own one, but
    // not the reverse.
    for (const auto& [own_damaged, named, loaded] : cases) {
        SCOPED_TRACE(named);
        add("deep", std::string("name = Deep\n") + named + levels);
        // This has to follow add, which has just written a sound archive to the same path.
        if (own_damaged)
            test::write_file("missions/deep.hog", damaged);
        EXPECT_EQ(mission_load_by_name("deep"), loaded);
        EXPECT_EQ(cfile_exists("other.rl2"), loaded);
        EXPECT_FALSE(cfile_exists("own.rl2"));
    }
}

TEST_F(Missions, TheBuiltInOneIsRequired) {
    // An empty file has no name line, so it counts as missing although it exists.
    test::write_file("k2.mn2", "");
    EXPECT_THAT(test::fatal_message([] { mission_list_build(false); }),
                HasSubstr("Could not find required mission file <k2.mn2>"));
}

}  // namespace
