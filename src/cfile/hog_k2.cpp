#include "cfile/hog.h"

// The second game has indexed its archive at start-up.
void cfile_prepare_main_archive() {}
