/*
 * Opens, reads, writes and lists files by names that may contain backslashes or differ in letter
 * case from those on the disk. Names go through os_resolve_path, which looks up the real spelling
 * folder by folder and keeps the given one where nothing matches, so it serves for new files too.
 * os_write_file does not write into the target: the contents go to a temporary file beside it, are
 * synced and then renamed over it, so a failed write leaves the old file whole.
 */
#include "platform/os/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <tuple>

#include "platform/os/file_sync.h"
#include "platform/os/files_system.h"

namespace fs = std::filesystem;

namespace {

// Changes only A to Z, whatever the locale; the bytes of other letters must match exactly.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lower_case(std::string text) {
    std::ranges::transform(text, text.begin(), lower);
    return text;
}

std::string with_forward_slashes(std::string_view name) {
    std::string path(name);
    std::ranges::replace(path, '\\', '/');
    return path;
}

bool is_on_disk(const fs::path& path) {
    std::error_code error;
    // Looks at a link itself, so one that points nowhere still counts as present. An error counts
    // as absent.
    return fs::exists(fs::symlink_status(path, error));
}

bool is_folder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The exact spelling wins; among several others, the first in byte order.
fs::path find_in(const fs::path& folder, const fs::path& name) {
    if (is_on_disk(folder / name))
        return folder / name;
    const std::string wanted = lower_case(name.string());
    std::vector<std::string> spellings = os_folder_names(folder);
    std::erase_if(spellings, [&](const std::string& other) { return lower_case(other) != wanted; });
    // With Save.DAT and save.dat in the folder, SAVE.dat finds Save.DAT, as capitals sort first.
    // Without a match the name stays as given, so that a file can be created under it.
    return spellings.empty() ? folder / name : folder / std::ranges::min(spellings);
}

// '?' stands for one character and '*' for any number of them.
bool matches(std::string_view name, std::string_view pattern) {
    size_t at = 0;
    size_t next = 0;
    // Remembers only the last star, as an earlier one never needs to take more once a later one is
    // reached.
    size_t after_star = std::string_view::npos;
    size_t star_reach = 0;
    while (at < name.size()) {
        const bool pattern_left = next < pattern.size();
        if (pattern_left && pattern[next] == '*') {
            after_star = ++next;
            star_reach = at;
        } else if (pattern_left &&
                   (pattern[next] == '?' || lower(pattern[next]) == lower(name[at]))) {
            ++next;
            ++at;
        } else if (after_star != std::string_view::npos) {
            // The last star takes one more character and matching resumes behind it. For "abcb"
            // and "*b", the first b matches too early; the star then stretches to "abc" and the
            // last b fits.
            next = after_star;
            at = ++star_reach;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars, which can stand for
    // nothing.
    return pattern.find_first_not_of('*', next) == std::string_view::npos;
}

bool write_and_sync(const std::string& path, std::span<const uint8_t> contents) {
    OpenFile file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;
    const bool written = contents.empty() || std::fwrite(contents.data(), 1, contents.size(),
                                                         file.get()) == contents.size();
    // The order matters: fflush hands the buffered bytes to the system, and only then can a sync
    // carry them to the disk. Closing can fail as well and so counts; release() keeps the file
    // from being closed twice.
    return written && std::fflush(file.get()) == 0 && os_sync_file(*file) &&
           std::fclose(file.release()) == 0;
}

}  // namespace

std::string os_resolve_path(std::string_view name) {
    std::string given = with_forward_slashes(name);
    if (is_on_disk(given))
        return given;
    fs::path resolved;
    // Each component is searched for in the folder already resolved: DATA\Song.ogg may become
    // data, then data/song.ogg.
    for (const fs::path& component : fs::path(given))
        resolved = find_in(resolved, component);
    return resolved.generic_string();
}

OpenFile os_open_file(std::string_view name, const char* mode) {
    const std::string path = os_resolve_path(name);
    // Some systems let fopen open a folder for reading, so folders are refused here.
    return OpenFile(is_folder(path) ? nullptr : std::fopen(path.c_str(), mode));
}

bool os_file_exists(std::string_view name) {
    std::error_code error;
    return fs::is_regular_file(os_resolve_path(name), error);
}

std::optional<std::vector<uint8_t>> os_read_file(std::string_view name) {
    const OpenFile file = os_open_file(name, "rb");
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> contents;
    std::array<uint8_t, 0x4000> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        contents.insert(contents.end(), block.data(), block.data() + count);
    // fread returns 0 both at the end and on an error. An error discards what was read, while an
    // empty file gives an empty vector.
    if (std::ferror(file.get()))
        return std::nullopt;
    return contents;
}

FileWriteOutcome os_write_file_outcome(std::string_view name, std::span<const uint8_t> contents) {
    const std::string path = os_resolve_path(name);
    // Added to the resolved path, so the temporary file lies in the target's own folder and the
    // rename stays within one file system.
    const std::string temporary = path + ".tmp";
    const bool written = write_and_sync(temporary, contents);
    if (written && os_replace_file_durably(temporary, path))
        return FileWriteOutcome::WRITTEN;
    // Saved because the checks and the removal below may change errno before the caller reads it.
    const int reason = errno;
    // Without its temporary name the file was renamed, and only its folder's sync failed: telling
    // the write as lost would have the player believe the old file is still there.
    const bool in_place = written && !is_on_disk(temporary);
    if (!in_place)
        os_remove_file(temporary);
    errno = reason;
    return in_place ? FileWriteOutcome::NOT_YET_ON_DISK : FileWriteOutcome::FAILED;
}

bool os_write_file(std::string_view name, std::span<const uint8_t> contents) {
    // NOT_YET_ON_DISK gives false too, although the new contents are then in place;
    // os_write_file_outcome tells the two apart.
    return os_write_file_outcome(name, contents) == FileWriteOutcome::WRITTEN;
}

bool os_write_file(std::string_view name, std::string_view contents) {
    return os_write_file(
        name, std::span(reinterpret_cast<const uint8_t*>(contents.data()), contents.size()));
}

int os_last_error() {
    // Never gives 0, so a failure that set no errno is not taken for success.
    return errno != 0 ? errno : EIO;
}

bool os_remove_file(std::string_view name) {
    const std::string path = os_resolve_path(name);
    std::error_code error;
    // fs::remove would also delete an empty folder, hence the check. A missing file gives false.
    return !is_folder(path) && fs::remove(path, error);
}

bool os_rename_file(std::string_view from, std::string_view to) {
    std::error_code error;
    // The target is resolved too, so an existing file spelled in another case is replaced and gets
    // no twin.
    fs::rename(os_resolve_path(from), os_resolve_path(to), error);
    return !error;
}

bool os_make_directory(std::string_view name) {
    const std::string path = os_resolve_path(name);
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories returns false for a folder that was there already, so the result comes
    // from looking at the disk.
    return is_folder(path);
}

std::vector<DirectoryEntry> os_list_entries(std::string_view pattern) {
    const fs::path full_pattern = with_forward_slashes(pattern);
    // Only the last part of the pattern may hold wildcards; the folder is resolved as an ordinary
    // path.
    const fs::path folder = os_resolve_path(full_pattern.parent_path().string());
    const std::string name_pattern = full_pattern.filename().string();

    std::vector<DirectoryEntry> entries;
    for (const std::string& name : os_folder_names(folder)) {
        if (!matches(name, name_pattern))
            continue;
        // An entry whose size cannot be read, such as a link that points nowhere, is left out.
        std::error_code error;
        if (is_folder(folder / name))
            entries.push_back({name, 0, true});
        else if (const uint64_t size = fs::file_size(folder / name, error); !error)
            entries.push_back({name, size, false});
    }
    // The exact name settles ties between spellings, so the order does not depend on how the
    // system lists the folder.
    std::ranges::sort(entries, {}, [](const DirectoryEntry& entry) {
        return std::tuple(lower_case(entry.name), entry.name);
    });
    return entries;
}

std::vector<std::string> os_list_files(std::string_view pattern) {
    std::vector<std::string> names;
    for (DirectoryEntry& entry : os_list_entries(pattern)) {
        if (!entry.is_directory)
            names.push_back(std::move(entry.name));
    }
    return names;
}

bool os_is_plain_file_name(std::string_view name) {
    const auto is_special = [](char c) {
        // The cast keeps bytes from 0x80 up from being negative where char is signed, which would
        // make them count as control characters.
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < ' ';
    };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, is_special);
}
