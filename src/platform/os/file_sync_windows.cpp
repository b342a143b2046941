#include <io.h>
#include <windows.h>

#include <cerrno>

#include "platform/os/file_sync.h"

bool os_sync_file(std::FILE& file) {
    return _commit(_fileno(&file)) == 0;
}

// Write-through returns once the rename has been flushed to the disk.
bool os_replace_file_durably(const std::string& from, const std::string& to) {
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
    return false;
}
