/*
 * Writes small mission files, loads them and compares what the loader made of them with the
 * expected text. `listed` covers the mission list and `loaded_from` the keys, levels and secret
 * levels of one mission, which it always writes as x.msn. The loader leaves its results in globals
 * such as `Current_mission_num` and `Last_level`, so each check reads them before the next load.
 * Whether an archive is open is told by asking for a file that lies inside it.
 */
#include "flow/mission.h"

#include <gmock/gmock.h>

#include "cfile/archive_bytes.h"
#include "cfile/cfile.h"
#include "game/game_test.h"
#include "platform/os/files.h"

namespace {

using testing::ElementsAre;
using Missions = GameTest;

std::vector<std::string> listed(bool with_anarchy_only) {
    mission_list_build(with_anarchy_only);
    std::vector<std::string> names;
    for (const mission_entry& entry : Mission_list)
        names.emplace_back(entry.long_name);
    return names;
}

// Briefing, ending, levels, and secret levels with their parents.
std::string loaded_from(const std::string& keys) {
    // The name has to be on the first line, so the keys under test come after it.
    test::write_file("x.msn", "name=X\n" + keys);
    // A mission is refused without the level files that it names.
    const std::vector<std::string> levels = {"one", "two", "s", "t", "u", "a",
                                             "b",   "c",   "d", "e", "f", "ab.hog"};
    for (const std::string& level : levels)
        test::write_file(level, "");
    const bool loaded = mission_load_by_name("X");
    // Removed even after a failed load, so that a later `cfile_exists("one")` can only find a
    // member of an archive.
    for (const std::string& level : levels)
        os_remove_file(level);
    if (!loaded)
        return "failed";
    std::string text = std::string(Briefing_file_name) + "|" + Ending_file_name.c_str() + "|";
    for (int level = 1; level <= Last_level; level++)
        text += std::string(mission_level_file(level)) + " ";
    // Secret levels count down from -1, so entry 0 is level -1. A secret level `s` reached from
    // level 2 reads "s2 ".
    for (int i = 0; i < N_secret_levels; i++)
        text +=
            std::string(mission_level_file(-1 - i)) + std::to_string(Secret_level_table[i]) + " ";
    return text;
}

TEST_F(Missions, TheBuiltInOneLeadsAndTheOthersFollowInByteOrder) {
    // The list is compared as a whole, so the fixture's own mission must not be in it.
    os_remove_file("arena.msn");
    test::write_file("a.msn", "NAME = apple ; a remark\r\ntype = normal\r\n");
    test::write_file("b.MSN", "name=Zebra, a name that is too long\ntype = Anarchy\n");
    test::write_file("c.msn", "type = normal\nname = Late\n");
    test::write_file("d.msn", "name\n");
    test::write_file("ninechars.msn", "name = Long stem\n");
    // Late is left out because its name is not on the first line, d.msn because its name has no
    // value, and ninechars because its stem is longer than eight characters. A remark is cut at
    // the semicolon, but the space before it stays.
    EXPECT_THAT(listed(false), ElementsAre("Vorlune: Taskerin", "apple "));
    // Names are cut to 21 characters, and an upper-case Z sorts before a lower-case a.
    EXPECT_THAT(listed(true), ElementsAre("Vorlune: Taskerin", "Zebra, a name that is", "apple "));

    EXPECT_EQ(mission_level_file(27), "LEVEL27.RDL");
    EXPECT_EQ(mission_level_file(-3), "LEVELS3.RDL");
    // This mission is listed but names no levels, so loading it fails and no mission is current.
    // The empty name stands for the built-in one.
    EXPECT_FALSE(mission_load_by_name("a"));
    EXPECT_EQ(Current_mission_num, -1);
    EXPECT_TRUE(mission_load_by_name(""));
    EXPECT_EQ(Ending_file_name, "endreg.tex");
}

TEST_F(Missions, KeysAndListsAreReadByTheirRules) {
    // A value ends at a space, and a level line with an equals sign counts from behind it. Names
    // of 13 characters or with a path are refused, and such a level line ends the list. An ending
    // on the last line is not taken, but one with a line after it is. A secret level needs a
    // parent that has already been read: with two levels, `t,3` ends the list and `u` is never
    // reached. Five secret levels are the most that are kept.
    const std::pair<const char*, const char*> cases[] = {
        {"briefing = b.tex old\rending=e.tex\r\n\r\nnum_levels=2\none two\nx = two",
         "b.tex|e.tex|one two "},
        {"num_levels=1\none\nending=e.tex\n", "||one "},
        {"briefing=thirteen.char\nnum_levels=9\none\n", "||one "},
        {"num_levels=3\none\nthirteen.char\nending=e\n;\n", "|e|one "},
        {"num_levels=2\nabc.hog\nab.hog\n", "||ab.hog "},
        {"num_levels=2\none\ntwo\nnum_secrets=3\ns x,2\nt,3\nu,1\n", "||one two s2 "},
        {"num_levels=1\none\nnum_secrets=6\na,1\nb,1\nc,1\nd,1\ne,1\nf,1\n",
         "||one a1 b1 c1 d1 e1 "},
        {"num_secrets=1\ns,1\nnum_levels=1\none\n", "||one "},
        {"briefing=a/b\nending=..\\e\nnum_levels=2\none\nsub/two\n", "||one "},
        {"num_levels\none\n;\n", "failed"},
    };
    for (const auto& [keys, expected] : cases)
        EXPECT_EQ(loaded_from(keys), expected) << keys;
}

TEST_F(Missions, AnArchiveIsNamedByTheFileAKeyOrALevelLine) {
    os_make_directory("sub");
    test::write_file("sub/arena.hog", test::read_file("arena.hog"));
    const std::pair<const char*, bool> cases[] = {
        {"num_levels=1\none\n", false},
        {"hog = arena.hog\nnum_levels=1\none\n", true},
        {"num_levels=2\narena.hog\none\n", true},
        {"hog = sub/arena.hog\nnum_levels=1\none\n", false},
    };
    // The third case opens the archive and the fourth must not find it, so each load also has to
    // close the archive of the mission before.
    for (const auto& [keys, found] : cases) {
        EXPECT_EQ(loaded_from(keys), "||one ");
        EXPECT_EQ(cfile_exists("arena.rdl"), found) << keys;
    }
    // Here the file's own stem, in any case, finds both the mission and its archive. Going back to
    // the built-in mission closes it again.
    ASSERT_TRUE(mission_load_by_name("ARENA"));
    EXPECT_TRUE(cfile_exists("arena.rdl"));
    mission_load(0);
    EXPECT_FALSE(cfile_exists("arena.rdl"));
}

TEST_F(Missions, TheArchiveTheyEndWithMustBeSound) {
    // One whole member and then the start of another, so the damage shows only when the archive is
    // read to its end.
    const std::string damaged = "KHF" + member("one", "level") + member("cut", "").substr(0, 15);
    test::write_file("bad.hog", damaged);
    EXPECT_EQ(loaded_from("hog = bad.hog\nnum_levels=1\none\n"), "failed");
    EXPECT_EQ(loaded_from("num_levels=2\nbad.hog\none\n"), "failed");
    // The refused archive must not stay open, although its first member is whole.
    EXPECT_FALSE(cfile_exists("one"));

    // The archive with the mission's own stem is opened without a key. A `hog` key puts another in
    // its place, and then its damage no longer matters.
    test::write_file("x.hog", damaged);
    EXPECT_EQ(loaded_from("num_levels=1\none\n"), "failed");
    EXPECT_EQ(loaded_from("hog = arena.hog\nnum_levels=1\none\n"), "||one ");
    EXPECT_TRUE(cfile_exists("arena.rdl"));
}

}  // namespace
