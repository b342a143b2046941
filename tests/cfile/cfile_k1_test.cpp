/*
 * Checks that the first game's archive is indexed when a name is first sought in it, not before,
 * and that members added later stay unknown.
 */
#include "archive_bytes.h"
#include "support/temp_dir.h"

namespace {

using FirstGameArchive = test::InTempDir;

TEST_F(FirstGameArchive, IsIndexedOnceAtTheFirstSearch) {
    test::write_file("loose.txt", "loose");
    EXPECT_EQ(contents("loose.txt"), "loose");

    test::write_file("vorlune.hog", "KHF" + member("a.txt", "one"));
    EXPECT_EQ(contents("a.txt"), "one");

    test::write_file("vorlune.hog", "KHF" + member("a.txt", "one") + member("b.txt", "two"));
    EXPECT_FALSE(cfile_exists("b.txt"));
}

}  // namespace
