/*
 * Reads and writes whole files in binary mode; the byte versions go through the text versions,
 * which alone handle files and errors.
 */
#include "support/test_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace test {

void write_file(const std::string& name, std::span<const uint8_t> contents) {
    write_file(name, std::string(contents.begin(), contents.end()));
}

void write_file(const std::string& name, std::string_view contents) {
    // A bare name has no parent path, so it is made absolute first.
    fs::create_directories(fs::absolute(name).parent_path());
    // Flushing inside the test brings out buffered write errors here, where they can still throw.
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
