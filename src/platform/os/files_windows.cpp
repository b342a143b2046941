// Not all of <windows.h>, which has an OpenFile of its own.
#include <fileapi.h>
#include <handleapi.h>
#include <windef.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/os/files.h"
#include "platform/os/files_system.h"

namespace {

// A name that does not fit the old eight-and-three form has a short one besides, which is what
// the games were written to show.
std::string shown_name(const WIN32_FIND_DATAA& found) {
    return found.cAlternateFileName[0] != '\0' ? found.cAlternateFileName : found.cFileName;
}

bool is_self_or_parent(std::string_view name) {
    return name == "." || name == "..";
}

}  // namespace

std::vector<std::string> os_folder_names(const std::filesystem::path& folder) {
    const std::string pattern = ((folder.empty() ? "." : folder) / "*").string();
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    const HANDLE listing = FindFirstFileA(pattern.c_str(), &found);
    if (listing == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!is_self_or_parent(found.cFileName))
            names.push_back(shown_name(found));
    } while (FindNextFileA(listing, &found));
    FindClose(listing);
    return names;
}

// Of the current drive. The product can pass 4 GB, so it is taken in 64 bits.
uint64_t os_disk_free_bytes() {
    DWORD sectors_per_cluster = 0;
    DWORD bytes_per_sector = 0;
    DWORD free_clusters = 0;
    DWORD clusters = 0;
    if (!GetDiskFreeSpaceA(nullptr, &sectors_per_cluster, &bytes_per_sector, &free_clusters,
                           &clusters))
        return std::numeric_limits<uint64_t>::max();
    return uint64_t{sectors_per_cluster} * bytes_per_sector * free_clusters;
}
