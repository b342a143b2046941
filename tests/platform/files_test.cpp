/*
 * Exercises the file layer in a fresh temporary folder: finding names whatever their case or
 * slash, replacing files, listing by wildcard and judging bare names. Files are laid down with the
 * test helpers and then reached through the os_ and plat_ calls under other spellings. The on-disk
 * spelling is what must come back.
 */
#include "platform/os/files.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/file_search.h"
#include "support/temp_dir.h"

namespace {

using Files = test::InTempDir;
using Names = std::vector<std::string>;

TEST_F(Files, NamesIgnoreCaseAndTakeEitherSlash) {
    test::write_file("Missions/Deep.MN2", "x");
    test::write_file("twin", "lower");
    // Both spellings exist side by side, which needs a case-sensitive file system; an exact match
    // must then win over a match by case folding.
    test::write_file("TWIN", "upper");

    EXPECT_EQ(os_resolve_path("MISSIONS\\deep.mn2"), "Missions/Deep.MN2");
    // The part that exists takes its real spelling and the rest stays as typed, so a path for a
    // new file can be resolved too.
    EXPECT_EQ(os_resolve_path("missions/New/File"), "Missions/New/File");
    EXPECT_EQ(os_resolve_path(directory.path() + "/missions"), directory.path() + "/Missions");
    EXPECT_EQ(os_resolve_path("twin"), "twin");
    EXPECT_EQ(os_read_file("missions/DEEP.mn2"), std::vector<uint8_t>{'x'});
    EXPECT_FALSE(os_open_file("missions", "rb"));
    EXPECT_FALSE(os_file_exists("missions"));
    EXPECT_FALSE(os_file_exists(""));
}

TEST_F(Files, WritingReplacesWhollyOrNotAtAll) {
    test::write_file("ACE.PLR", "old");
    ASSERT_TRUE(os_write_file("ace.plr", "new"));
    EXPECT_EQ(os_list_files("*"), Names{"ACE.PLR"});

    // The temporary file is named after the real spelling, ACE.PLR, although the write asks for
    // ace.plr.
    ASSERT_TRUE(os_make_directory("ACE.PLR.tmp"));  // now the temporary file cannot be made
    EXPECT_FALSE(os_write_file("ace.plr", "lost"));
    EXPECT_EQ(test::read_text_file("ACE.PLR"), "new");
    EXPECT_FALSE(os_write_file("no/such/folder", "lost"));
}

TEST_F(Files, ListingsAreSortedAndMatchWildcards) {
    // The last name makes d.dem a folder, which os_list_files() leaves out and plat_find_first()
    // reports.
    for (const char* name : {"b.dem", "A.DEM", "a long name.dem.dem", "c.demo", "d.dem/inside"})
        test::write_file(std::string("Demos/") + name, "four");

    // Sorting ignores case: "a long name" precedes "A.DEM" because a space sorts before a dot,
    // while by plain bytes the capital would come first.
    const std::pair<const char*, Names> cases[] = {
        {"demos\\*.DEM", {"a long name.dem.dem", "A.DEM", "b.dem"}},
        {"demos/?.dem*", {"A.DEM", "b.dem", "c.demo"}},
        {"demos/B.DEM", {"b.dem"}},
        {"*.dem", {}},
        {"nowhere/*", {}},
    };
    for (const auto& [pattern, names] : cases)
        EXPECT_EQ(os_list_files(pattern), names) << pattern;

    Names found;
    for (auto file = plat_find_first("demos\\?.dem"); file; file = plat_find_next()) {
        const bool is_folder = file->kind == file_kind::DIRECTORY;
        found.push_back(file->name.c_str() + (is_folder ? "/" : " " + std::to_string(file->size)));
    }
    EXPECT_EQ(found, (Names{"A.DEM 4", "b.dem 4", "d.dem/"}));
}

TEST_F(Files, PlainNamesCannotLeaveTheirFolder) {
    EXPECT_TRUE(os_is_plain_file_name("my..level.rl2"));
    // Refused are the empty name, the two dot names, either slash, a colon and a control
    // character.
    for (const char* name : {"", ".", "..", "../x", "a\\b", "/etc", "c:x", "a\nb"})
        EXPECT_FALSE(os_is_plain_file_name(name)) << name;
}

}  // namespace
