// A working directory of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/test_files.h"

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

}  // namespace test
