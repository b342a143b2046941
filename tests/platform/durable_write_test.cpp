// A replaced file survives a power cut only once its folder has reached the disk too.
#include <gtest/gtest.h>

#include <cerrno>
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
    // The callback's answer decides the sync: 0 lets it pass, an errno value makes it fail.
    const test::SyncWatch watch([&](const test::synced_file& file) {
        synced.push_back(file);
        return 0;
    });
    ASSERT_TRUE(os_make_directory("saves"));
    ASSERT_TRUE(os_write_file("saves/ace.plr", "new"));
    // One write gives two syncs, the file first and its folder second; making the folder adds
    // none.
    ASSERT_EQ(synced.size(), 2U);
    EXPECT_FALSE(synced[0].is_folder);
    EXPECT_TRUE(synced[1].is_folder);
    EXPECT_TRUE(synced[1].path.ends_with("/saves")) << synced[1].path;

    synced.clear();
    ASSERT_TRUE(os_write_file("here.cfg", "new"));
    ASSERT_EQ(synced.size(), 2U);
    // A bare name has the current folder as its parent, and the watch reports that folder by its
    // canonical path.
    EXPECT_EQ(synced[1].path, std::filesystem::canonical(directory.path()).string());
}

// The new file is in place once its temporary name is gone, whatever the folder's sync said.
TEST_F(DurableWrite, AFailedSyncTellsWhetherTheNewFileIsInPlace) {
    const struct {
        bool folder_fails;
        FileWriteOutcome outcome;
        std::string held;
    } cases[] = {
        {false, FileWriteOutcome::FAILED, "old"},
        {true, FileWriteOutcome::NOT_YET_ON_DISK, "new"},
    };
    const std::vector<uint8_t> contents = {'n', 'e', 'w'};
    for (const auto& c : cases) {
        ASSERT_TRUE(os_write_file("here.cfg", "old"));
        // With folder_fails false the new file's own sync gets EIO and "old" stays; with true that
        // sync passes, the new file takes the name and the folder's sync fails. "old" is written
        // before this watch exists, so it is not hit by the failure.
        const test::SyncWatch failing([&](const test::synced_file& file) {
            return file.is_folder == c.folder_fails ? EIO : 0;
        });
        // Cleared so that the EIO checked below must come from this write and has survived the
        // removal of the temporary file.
        errno = 0;
        EXPECT_EQ(os_write_file_outcome("here.cfg", contents), c.outcome);
        EXPECT_EQ(errno, EIO);
        const auto held = os_read_file("here.cfg");
        ASSERT_TRUE(held);
        EXPECT_EQ(std::string(held->begin(), held->end()), c.held);
        EXPECT_FALSE(std::filesystem::exists("here.cfg.tmp"));
    }
}

}  // namespace
