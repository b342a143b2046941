// Stands between the program and the system's fsync: a test sees what reaches the disk, and can
// make a sync fail as a failing disk would.
#pragma once

#include <functional>
#include <string>

namespace test {

struct synced_file {
    std::string path;  // as the system names it, without symbolic links
    bool is_folder;
};

// While it lives, `watch` sees every sync before it runs. An error number that it answers fails
// the sync with it; 0 lets the sync run.
class SyncWatch {
public:
    explicit SyncWatch(std::function<int(const synced_file&)> watch);
    SyncWatch(const SyncWatch&) = delete;
    SyncWatch& operator=(const SyncWatch&) = delete;
    ~SyncWatch();
};

// Fails the sync of the folder once `name` has been renamed into it, as a failing disk does.
SyncWatch folder_sync_fails_after(const std::string& name);

}  // namespace test
