// What files.cpp needs of each system: a folder's listing here, and the disk's free space, which
// files.h declares.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The names of the folder's entries but "." and "..", as a listing shows them, in no particular
// order. Empty when the folder cannot be read; the empty path is the working directory.
std::vector<std::string> os_folder_names(const std::filesystem::path& folder);
