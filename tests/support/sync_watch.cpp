/*
 * Defines fsync in the program itself, asks the watch about each call and passes it on to the
 * system's version if the watch answers 0. There is one global watch: a second SyncWatch replaces
 * the first, and whichever ends first clears it for both.
 */
#include "support/sync_watch.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

namespace {

std::function<int(const test::synced_file&)> Watch;

test::synced_file file_of(int fd) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::vector<char> target(PATH_MAX + 1, '\0');
    const ssize_t length = readlink(link.c_str(), target.data(), PATH_MAX);
    struct stat status {};
    const bool is_folder = fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    return {length > 0 ? std::string(target.data(), length) : "", is_folder};
}

}  // namespace

extern "C" int fsync(int fd) {
    // RTLD_NEXT finds the definition after this one; calling fsync by name would recurse.
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (Watch) {
        if (const int error = Watch(file_of(fd)); error != 0) {
            errno = error;
            return -1;
        }
    }
    return real(fd);
}

namespace test {

SyncWatch::SyncWatch(std::function<int(const synced_file&)> watch) {
    Watch = std::move(watch);
}

SyncWatch::~SyncWatch() {
    Watch = nullptr;
}

SyncWatch folder_sync_fails_after(const std::string& name) {
    return SyncWatch([name, last = std::string()](const synced_file& file) mutable {
        // Remembers the last file synced, so a folder's sync fails only when that was the
        // temporary file of `name`.
        if (!file.is_folder)
            last = file.path;
        return file.is_folder && last.ends_with("/" + name + ".tmp") ? EIO : 0;
    });
}

}  // namespace test
