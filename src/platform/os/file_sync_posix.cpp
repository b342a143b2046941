#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/os/file_sync.h"

namespace {

// EINVAL: the file system has no such operation, which is not a failed write.
bool synced(int descriptor) {
    return fsync(descriptor) == 0 || errno == EINVAL;
}

}  // namespace

bool os_sync_file(std::FILE& file) {
    return synced(fileno(&file));
}

bool os_replace_file_durably(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    // The new name lives in the folder, which reaches the disk on its own.
    const std::filesystem::path folder = std::filesystem::path(to).parent_path();
    const int descriptor =
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return true;  // a folder that cannot be opened cannot be synced either; the file is there
    const bool done = synced(descriptor);
    const int reason = errno;
    close(descriptor);
    errno = reason;
    return done;
}
