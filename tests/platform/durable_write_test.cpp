// A replaced file survives a power cut only once its folder has reached the disk too.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/files.h"
#include "support/temp_dir.h"

namespace {

struct Synced {
    std::string path;
    bool is_folder;
};

std::vector<Synced> Synced_files;

}  // namespace

// Stands between the program and the system to see what reaches the disk.
extern "C" int fsync(int fd) {
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::vector<char> target(PATH_MAX + 1, '\0');
    const ssize_t length = readlink(link.c_str(), target.data(), PATH_MAX);
    struct stat status {};
    const bool is_folder = fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    Synced_files.push_back({length > 0 ? std::string(target.data(), length) : "", is_folder});
    return real(fd);
}

namespace {

using DurableWrite = test::InTempDir;

TEST_F(DurableWrite, TheFolderIsSyncedAfterTheRename) {
    ASSERT_TRUE(os_make_directory("saves"));
    Synced_files.clear();
    ASSERT_TRUE(os_write_file("saves/ace.plr", "new"));
    ASSERT_EQ(Synced_files.size(), 2U);
    EXPECT_FALSE(Synced_files[0].is_folder);
    EXPECT_TRUE(Synced_files[1].is_folder);
    EXPECT_TRUE(Synced_files[1].path.ends_with("/saves")) << Synced_files[1].path;

    Synced_files.clear();
    ASSERT_TRUE(os_write_file("here.cfg", "new"));
    ASSERT_EQ(Synced_files.size(), 2U);
    EXPECT_EQ(Synced_files[1].path, std::filesystem::canonical(directory.path()).string());
}

}  // namespace
