/*
 * Turns a complete directory listing into a walk of one entry per call: a search stores the
 * listing, and each step moves an index through it. Both are shared by all callers, so a new
 * search ends the one before.
 */
#include "platform/file_search.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/os/files.h"

namespace {

std::vector<DirectoryEntry> Listing;
size_t Next_entry = 0;

}  // namespace

std::optional<found_file> plat_find_first(std::string_view pattern) {
    Listing = os_list_entries(pattern);
    Next_entry = 0;
    return plat_find_next();
}

std::optional<found_file> plat_find_next() {
    if (Next_entry >= Listing.size())
        return std::nullopt;
    const DirectoryEntry& entry = Listing[Next_entry++];
    return found_file{.size = static_cast<int32_t>(entry.size),
                      .kind = entry.is_directory ? file_kind::DIRECTORY : file_kind::PLAIN,
                      .name = std::string_view(entry.name)};
}

void plat_find_close() {
    Listing.clear();
}

uint32_t plat_disk_free_bytes() {
    // Clamped before narrowing, since 5 GiB free would otherwise wrap to 1 GiB.
    return static_cast<uint32_t>(std::min<uint64_t>(os_disk_free_bytes(), INT32_MAX));
}
