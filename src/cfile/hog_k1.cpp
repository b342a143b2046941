#include <utility>

#include "cfile/hog.h"

// The first game indexes its archive at first use, and does not try again when that fails.
void cfile_prepare_main_archive() {
    static bool tried = false;
    if (!std::exchange(tried, true) && !Hogfile_initialized)
        cfile_init("vorlune.hog");
}
