// The one way to name, list and write files.
//
// In every name '\' reads as '/', and letter case is ignored.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// The name as it is spelled on disk. Components that do not exist stay as they were given.
std::string os_resolve_path(std::string_view name);

// Null when the file cannot be opened, or is a directory.
OpenFile os_open_file(std::string_view name, const char* mode);
bool os_file_exists(std::string_view name);
std::optional<std::vector<uint8_t>> os_read_file(std::string_view name);

enum class FileWriteOutcome {
    WRITTEN,
    NOT_YET_ON_DISK,  // in place, but the folder's sync after the rename failed
    FAILED,           // the old file is whole
};

// Writes under a temporary name, checks, flushes, then renames durably. A failure leaves its reason
// in errno.
[[nodiscard]] FileWriteOutcome os_write_file_outcome(std::string_view name,
                                                     std::span<const uint8_t> contents);
// True when written; a failure leaves the old file whole unless the new one is not yet on disk.
[[nodiscard]] bool os_write_file(std::string_view name, std::span<const uint8_t> contents);
[[nodiscard]] bool os_write_file(std::string_view name, std::string_view contents);

// The reason that errno holds for a failure just now; EIO when it holds none.
int os_last_error();

bool os_remove_file(std::string_view name);
bool os_rename_file(std::string_view from, std::string_view to);  // replaces `to`
bool os_make_directory(std::string_view name);                    // true when it exists afterwards

// The files that match a pattern such as "demos/*.dem": sorted, without their folder.
std::vector<std::string> os_list_files(std::string_view pattern);

struct DirectoryEntry {
    std::string name;
    uint64_t size = 0;
    bool is_directory = false;
};

// The same, with sizes and with the folders that match.
std::vector<DirectoryEntry> os_list_entries(std::string_view pattern);

// Of the working directory's disk; the largest number when the system will not tell.
uint64_t os_disk_free_bytes();

// True for a name that can only mean a file of the folder it is used in.
bool os_is_plain_file_name(std::string_view name);
