/*
 * Lists a folder and measures free disk space with std::filesystem, taking errors as codes, not
 * exceptions.
 */
#include <cstdint>

#include "platform/os/files.h"
#include "platform/os/files_system.h"

namespace fs = std::filesystem;

std::vector<std::string> os_folder_names(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end;
         !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename().string());
    return names;
}

uint64_t os_disk_free_bytes() {
    std::error_code error;
    // On failure space() sets each field to -1 cast to uintmax_t, the promised largest number.
    return fs::space(".", error).available;
}
