/*
 * Opens game data by name and reads it within the bounds of its own stretch of a stdio file. Loose
 * files and archive members both become a `CFILE`, so the reading functions need not tell them
 * apart. Those functions ask `has_left` before they touch the stdio file and then advance
 * `position` by what they got, which keeps the two positions in step.
 */
#include "cfile/cfile.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "cfile/hog.h"
#include "misc/bytes.h"
#include "misc/error.h"
#include "misc/text.h"

namespace {

constexpr size_t MAX_NAME_LENGTH = 255;
// Sizes and positions are kept in 32 signed bits.
constexpr int64_t MAX_FILE_SIZE = std::numeric_limits<int32_t>::max();

// Of the stdio file, which is left at its end; -1 when it has none.
int64_t seek_to_end(std::FILE* file) {
    return std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
}

CFileHandle open_loose_file(std::string_view name) {
    OpenFile file = os_open_file(name, "rb");
    if (!file)
        return nullptr;
    const int64_t size = seek_to_end(file.get());
    if (size < 0 || size > MAX_FILE_SIZE)
        return nullptr;
    // Measuring left the stdio file at its end, but `position` starts at 0.
    std::rewind(file.get());
    return std::make_unique<CFILE>(CFILE{std::move(file), static_cast<int32_t>(size)});
}

// A seek may have left the position before or beyond the data. The sum is made in 64 bits, so a
// position near the limit cannot wrap. With size 10 and position 8, 2 bytes fit and 3 do not.
bool has_left(const CFILE& file, size_t count) {
    return file.position >= 0 && file.position + static_cast<int64_t>(count) <= file.size;
}

int read_available(std::span<uint8_t> buffer, CFILE& file) {
    if (buffer.empty())
        return 0;
    const auto count =
        static_cast<int>(std::fread(buffer.data(), 1, buffer.size(), file.file.get()));
    file.position += count;
    return count;
}

// `short_read` is the fatal message, with the count, for a file that is shorter than it claims.
uint32_t read_number(CFILE& file, size_t width, const char* short_read) {
    // Passing the stated size gives a quiet 0; only a file that ends before its stated size is
    // fatal.
    if (!has_left(file, width))
        return 0;
    // Narrow numbers leave the upper bytes zero: 34 12 in hex reads as 0x1234.
    std::array<uint8_t, 4> bytes{};
    const int count = read_available(std::span(bytes).first(width), file);
    if (count != static_cast<int>(width))
        fatal_error(short_read, count);
    return read_le_u32(bytes.data());
}

}  // namespace

CFileHandle cfile_open(std::string_view name, std::string_view mode) {
    if (!text_equal_nocase(mode, "rb")) {
        warning("CFILES CAN ONLY BE OPENED WITH RB\n");
        std::exit(1);
    }

    // Names often come straight from a line of a text file.
    name = name.substr(0, std::min(name.find_first_of("\r\n"), MAX_NAME_LENGTH));

    if (name.starts_with(CFILE_ARCHIVES_ONLY))
        return cfile_find_in_hogs(name.substr(1));
    if (CFileHandle loose = open_loose_file(name))
        return loose;
    return cfile_find_in_hogs(name);
}

bool cfile_exists(std::string_view name) {
    return cfile_open(name) != nullptr;
}

// The bytes really there are the stdio file's end less the data's offset. A member at 900 that
// claims 200 bytes of a 1000-byte archive has only 100, and is refused.
std::optional<std::vector<uint8_t>> cfile_read_all(std::string_view name) {
    const CFileHandle file = cfile_open(name);

    // A member's length is only a claim: it is checked before that much memory is taken.
    if (!file || seek_to_end(file->file.get()) - file->lib_offset < file->size)
        return std::nullopt;
    std::vector<uint8_t> contents(static_cast<size_t>(file->size));
    // The stdio file is still at its end from the measuring, hence the seek.
    if (!cfile_seek(*file, 0) || !cfile_read(contents, *file))
        return std::nullopt;
    return contents;
}

bool cfile_seek(CFILE& file, int32_t offset, int origin) {
    int64_t target = offset;
    if (origin == SEEK_CUR)
        target += file.position;
    else if (origin == SEEK_END)
        target += file.size;
    else if (origin != SEEK_SET)
        return false;

    // On failure `position` keeps its old value. A negative target can succeed inside an archive,
    // where it lands before the member; `has_left` then refuses to read.
    if (target > MAX_FILE_SIZE ||
        std::fseek(file.file.get(), static_cast<long>(file.lib_offset + target), SEEK_SET) != 0)
        return false;
    file.position = static_cast<int32_t>(target);
    return true;
}

bool cfile_read(std::span<uint8_t> buffer, CFILE& file) {
    return has_left(file, buffer.size()) && read_available(buffer, file) == std::ssize(buffer);
}

int cfile_getc(CFILE& file) {
    // Without the bound, reading would run on into the next member of an archive.
    const int byte = has_left(file, 1) ? std::getc(file.file.get()) : EOF;
    if (byte == EOF)
        return -1;
    ++file.position;
    return byte;
}

bool cfile_gets(std::string& line, int n, CFILE& file) {
    line.clear();
    // Dropped carriage returns do not count towards `n`. With `n` = 1 nothing is read and the
    // result is true.
    while (std::ssize(line) < n - 1 && !line.ends_with('\n')) {
        const int byte = cfile_getc(file);
        if (byte < 0)
            return false;
        if (byte != '\r')
            line += static_cast<char>(byte);
    }
    return true;
}

std::string cfile_read_zstring(int n, CFILE& file) {
    std::string text;
    // Both the zero byte and the -1 for the end stop the loop. Characters that do not fit are
    // still consumed, so the next read starts after the string: with `n` = 4, "abcdef" gives
    // "abc".
    for (int byte = cfile_getc(file); byte > 0; byte = cfile_getc(file)) {
        if (std::ssize(text) < n - 1)
            text += static_cast<char>(byte);
    }
    return text;
}

uint8_t cfile_read_byte(CFILE& file) {
    return static_cast<uint8_t>(
        read_number(file, 1, "cfile_read_byte: read %d bytes, expected 1."));
}

int16_t cfile_read_short(CFILE& file) {
    return static_cast<int16_t>(
        read_number(file, 2, "cfile_read_short: read %d bytes, expected 2."));
}

int32_t cfile_read_int(CFILE& file) {
    return static_cast<int32_t>(read_number(file, 4, "cfile_read_int: read %d bytes, expected 4."));
}

vm_vector cfile_read_vector(CFILE& file) {
    // A braced list is evaluated from left to right, unlike function arguments, so the numbers
    // leave the file in order.
    return {cfile_read_int(file), cfile_read_int(file), cfile_read_int(file)};
}

vm_angles cfile_read_angles(CFILE& file) {
    return {cfile_read_short(file), cfile_read_short(file), cfile_read_short(file)};
}
