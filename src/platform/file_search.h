// Wildcard listings, one at a time, and the free disk space. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "misc/fixed_text.h"

enum class file_kind { PLAIN = 1, DIRECTORY = 2 };

struct found_file {
    int32_t size = 0;  // its low 32 bits
    file_kind kind = file_kind::PLAIN;
    FixedText<255> name;  // without the folder
};

// for (auto file = plat_find_first("demos\\*.dem"); file; file = plat_find_next())
// Entries come sorted by name.
std::optional<found_file> plat_find_first(std::string_view pattern);
std::optional<found_file> plat_find_next();
void plat_find_close();

// At most 0x7FFFFFFF, which is also the answer when the system will not tell.
uint32_t plat_disk_free_bytes();
