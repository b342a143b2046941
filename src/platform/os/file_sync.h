// The one step of writing a file that the standard library lacks.
#pragma once

#include <cstdio>

// Returns once what was flushed to the file has reached the disk.
[[nodiscard]] bool os_sync_file(std::FILE& file);
