// HOG archives: "KHF", then members to the end of the file, each a name, a length and its data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cfile/cfile.h"
#include "misc/fixed_text.h"

constexpr int MAX_HOG_MEMBERS = 250;

struct hog_entry {
    FixedText<12> name;
    int32_t offset = 0;  // of the data within the archive
    int32_t length = 0;
};

// Set once `cfile_init` has indexed the main archive.
inline bool Hogfile_initialized = false;

// Walks an archive to list its members. False when it is missing, no archive or damaged (a member
// whose data runs past the file's end too, or more members than a table holds); the members before
// the damage are listed all the same.
bool cfile_init_hogfile(std::string_view path, std::vector<hog_entry>& table);

// Opens the first member of that name, in the alternate archive or else in the main one.
CFileHandle cfile_find_in_hogs(std::string_view name);

// Each game's own: runs before every search of the main archive.
void cfile_prepare_main_archive();
