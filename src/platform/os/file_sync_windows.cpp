#include <io.h>

#include "platform/os/file_sync.h"

bool os_sync_file(std::FILE& file) {
    return _commit(_fileno(&file)) == 0;
}
