// The steps of writing a file that the standard library lacks.
#pragma once

#include <cstdio>
#include <string>

// Returns once what was flushed to the file has reached the disk.
[[nodiscard]] bool os_sync_file(std::FILE& file);

// Renames `from` over `to` and returns once the new name has reached the disk, so that a power
// cut brings back neither the old file nor none. A failure leaves its reason in errno; when the
// folder's sync fails, the file has been renamed already.
[[nodiscard]] bool os_replace_file_durably(const std::string& from, const std::string& to);
