/*
 * Moves the process into a fresh temporary folder and back again.
 */
#include "support/temp_dir.h"

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace test {

TempDir::TempDir() : previous_(fs::current_path().string()) {
    std::random_device random;
    // create_directory answers false for a name already taken, so another number is drawn.
    do
        path_ = (fs::temp_directory_path() / ("vorlune-" + std::to_string(random()))).string();
    while (!fs::create_directory(path_));
    fs::current_path(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Leaves the folder before removing it; errors are swallowed because a destructor must not
    // throw.
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

}  // namespace test
