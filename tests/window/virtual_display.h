// An X server without a monitor, for tests of the real window.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace test {

struct Screenshot {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB

    uint32_t at(int x, int y) const { return pixels.at(y * w + x); }
};

// While it lives, DISPLAY names it. Failures throw.
class VirtualDisplay {
public:
    VirtualDisplay(int w, int h, bool with_opengl = true);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    Screenshot screenshot() const;
    // Answers what it printed.
    std::string xdotool(const std::string& arguments) const;

private:
    pid_t server_;
};

}  // namespace test
