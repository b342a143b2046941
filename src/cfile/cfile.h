// Read-only game data, from a loose file or from a member of an archive.
//
// A name is looked up in the working directory, then in the alternate archive, then in the main
// archive. Letter case is ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/files.h"
#include "vecmat/vecmat.h"

// A name that begins with this character is looked up in the archives only.
constexpr char CFILE_ARCHIVES_ONLY = '\x01';

struct CFILE {
    OpenFile file;
    int32_t size = 0;
    int32_t lib_offset = 0;  // where the data starts in `file`
    int32_t position = 0;    // within the data
};

using CFileHandle = std::unique_ptr<CFILE>;

// Indexes the main archive. False when it is missing; a damaged one, or one of too many members,
// ends the program with what is wrong with it.
bool cfile_init(std::string_view path);

// Makes an archive the one searched first; false when it has no members. No path switches it off.
// A damaged one still gives the members before its damage.
bool cfile_set_alternate_hog(std::optional<std::string_view> path);

// Whether the archive searched first is there but damaged, or has too many members.
bool cfile_alternate_hog_is_damaged();

// Null when the file is nowhere. Any mode but "rb" ends the program.
CFileHandle cfile_open(std::string_view name, std::string_view mode = "rb");

// For closing a file before its handle goes out of scope.
inline void cfile_close(CFileHandle& file) {
    file.reset();
}

bool cfile_exists(std::string_view name);

// The whole file; nothing when it is missing or shorter than its archive says.
std::optional<std::vector<uint8_t>> cfile_read_all(std::string_view name);

inline int32_t cfile_length(const CFILE& file) {
    return file.size;
}

inline int32_t cfile_tell(const CFILE& file) {
    return file.position;
}

// From SEEK_SET, SEEK_CUR or SEEK_END. The position may leave the data; nothing is read there.
bool cfile_seek(CFILE& file, int32_t offset, int origin = SEEK_SET);

// True when the buffer was filled. A request that passes the end of the data reads nothing.
[[nodiscard]] bool cfile_read(std::span<uint8_t> buffer, CFILE& file);

// -1 at the end of the data.
int cfile_getc(CFILE& file);

// Reads up to and including a line feed, but at most `n` - 1 characters, and drops carriage
// returns. False when the data ends first; `line` then holds what there was.
bool cfile_gets(std::string& line, int n, CFILE& file);

// Consumes a string up to its zero byte or the end of the data, and keeps `n` - 1 characters.
std::string cfile_read_zstring(int n, CFILE& file);

// Little-endian. A value that would pass the end of the data is 0 and the position stays.
uint8_t cfile_read_byte(CFILE& file);
int16_t cfile_read_short(CFILE& file);
int32_t cfile_read_int(CFILE& file);
vm_vector cfile_read_vector(CFILE& file);
vm_angles cfile_read_angles(CFILE& file);
