// A replaced file survives a power cut only once its folder has reached the disk too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/files.h"
#include "support/sync_watch.h"
#include "support/temp_dir.h"

namespace {

using DurableWrite = test::InTempDir;

TEST_F(DurableWrite, TheFolderIsSyncedAfterTheRename) {
    std::vector<test::synced_file> synced;
    const test::SyncWatch watch([&](const test::synced_file& file) {
        synced.push_back(file);
        return 0;
    });
    ASSERT_TRUE(os_make_directory("saves"));
    ASSERT_TRUE(os_write_file("saves/ace.plr", "new"));
    ASSERT_EQ(synced.size(), 2U);
    EXPECT_FALSE(synced[0].is_folder);
    EXPECT_TRUE(synced[1].is_folder);
    EXPECT_TRUE(synced[1].path.ends_with("/saves")) << synced[1].path;

    synced.clear();
    ASSERT_TRUE(os_write_file("here.cfg", "new"));
    ASSERT_EQ(synced.size(), 2U);
    EXPECT_EQ(synced[1].path, std::filesystem::canonical(directory.path()).string());
}

}  // namespace
