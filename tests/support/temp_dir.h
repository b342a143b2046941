// A working directory of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// Makes an empty folder the working directory; at its end it goes back and removes the folder.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& path() const { return path_; }

private:
    std::string previous_;
    std::string path_;
};

// A fixture for tests that touch files.
class InTempDir : public testing::Test {
protected:
    TempDir directory;
};

// Names are taken exactly as they are spelled. Missing folders are made; a failure throws.
void write_file(const std::string& name, std::span<const uint8_t> contents);
void write_file(const std::string& name, std::string_view contents);
std::vector<uint8_t> read_file(const std::string& name);
std::string read_text_file(const std::string& name);

}  // namespace test
