/*
 * Loads a whole data file into memory and hands out its numbers in order through one stream.
 * Faults end the program with the file's name and a formatted detail. A missing file leaves the
 * stream empty, and found() tells it from a short one.
 */
#include "data/data_file.h"

#include <algorithm>
#include <cstdarg>

#include "cfile/cfile.h"
#include "misc/error.h"
#include "misc/text.h"

void data_file_damaged(std::string_view name, const char* what, ...) {
    va_list arguments;
    va_start(arguments, what);
    const std::string detail = text_vformat(what, arguments);
    va_end(arguments);
    fatal_file_damaged(name, detail);
}

// `in` is a view into bytes_, so bytes_ must stay declared ahead of it.
DataFile::DataFile(std::string_view name)
    : name_(name),
      bytes_(cfile_read_all(name)),
      in(bytes_ ? std::span<const uint8_t>(*bytes_) : std::span<const uint8_t>()) {}

bool DataFile::starts_with(std::string_view signature) {
    return std::ranges::equal(in.take(signature.size()), signature);
}

int DataFile::read_int() {
    const int value = stream_read_s32(in);
    require_complete();
    return value;
}

int DataFile::read_count(const char* of_what) {
    const int count = read_int();
    if (count < 0)
        data_file_damaged(name_, "it has %d %s", count, of_what);
    return count;
}

int DataFile::read_count(const char* of_what, int limit) {
    const int count = read_count(of_what);
    // A count equal to the limit still fits.
    if (count > limit)
        data_file_damaged(name_, "it has %d %s, and there is room for %d", count, of_what, limit);
    return count;
}

void DataFile::require_complete() const {
    if (!in.ok())
        data_file_damaged(name_, "it ends too early");
}

void DataFile::require(bool sound, const char* table, int index) const {
    if (!sound)
        data_file_damaged(name_, "%s %d is out of range", table, index);
}
