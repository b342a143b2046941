#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace test {

TempDir::TempDir() : previous_(fs::current_path().string()) {
    std::random_device random;
    do
        path_ = (fs::temp_directory_path() / ("vorlune-" + std::to_string(random()))).string();
    while (!fs::create_directory(path_));
    fs::current_path(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void write_file(const std::string& name, std::span<const uint8_t> contents) {
    write_file(name, std::string(contents.begin(), contents.end()));
}

void write_file(const std::string& name, std::string_view contents) {
    fs::create_directories(fs::absolute(name).parent_path());
    if (!(std::ofstream(name, std::ios::binary) << contents << std::flush))
        throw std::runtime_error("cannot write " + name);
}

std::vector<uint8_t> read_file(const std::string& name) {
    const std::string contents = read_text_file(name);
    return {contents.begin(), contents.end()};
}

std::string read_text_file(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + name);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace test
