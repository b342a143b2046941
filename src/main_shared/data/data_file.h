// A data file that the game cannot do without: whatever is wrong with it ends the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "misc/bytes.h"

// `what` says where: "robot 12".
[[noreturn, gnu::format(printf, 2, 3)]] void data_file_damaged(std::string_view name,
                                                               const char* what, ...);

// The whole file in memory.
class DataFile {
public:
    explicit DataFile(std::string_view name);

    bool found() const { return bytes_.has_value(); }
    const std::string& name() const { return name_; }

    // Reads four bytes.
    bool starts_with(std::string_view signature);

    // These check that the file has not ended.
    int read_int();
    int read_count(const char* of_what);
    int read_count(const char* of_what, int limit);
    void require_complete() const;

    // Fatal unless entry `index` of a table is sound.
    void require(bool sound, const char* table, int index) const;

    void require_all(const auto& entries, int count, auto is_sound, const char* table) const {
        for (int i = 0; i < count; ++i)
            require(is_sound(entries[i]), table, i);
    }

private:
    std::string name_;
    std::optional<std::vector<uint8_t>> bytes_;

public:
    ByteReader in;
};
