#include <unistd.h>

#include <cerrno>

#include "platform/os/file_sync.h"

bool os_sync_file(std::FILE& file) {
    // EINVAL: the file system has no such operation, which is not a failed write.
    return fsync(fileno(&file)) == 0 || errno == EINVAL;
}
