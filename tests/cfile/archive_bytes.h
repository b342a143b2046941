#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cfile/cfile.h"

// A member as an archive stores it. `length` can lie about the data.
inline std::string member(std::string name, std::string_view data,
                          std::optional<int32_t> length = std::nullopt) {
    name.resize(13);
    for (int i = 0; i < 4; ++i)
        name += static_cast<char>(length.value_or(static_cast<int32_t>(data.size())) >> 8 * i);
    return name.append(data);
}

// One-byte members named by the prefix and their number.
inline std::string many_members(int count, std::string_view prefix = "") {
    std::string members;
    for (int i = 0; i < count; ++i)
        members += member(std::string(prefix) + std::to_string(i), "x");
    return members;
}

inline std::string contents(std::string_view name) {
    const auto bytes = cfile_read_all(name);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "(missing)";
}
