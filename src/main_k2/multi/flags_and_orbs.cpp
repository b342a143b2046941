#include "multi/flags_and_orbs.h"

#include "cfile/cfile.h"

bool network_hoard_data_present() {
    static const bool present = cfile_exists("hoard.ham");
    return present;
}
