/*
 * Runs a private Xvfb server as a child process and controls it through command line tools. The
 * constructor forks the server, learns its display number through a pipe and puts it into DISPLAY.
 * The tools that the other methods start inherit that variable, and so does the code under test,
 * so the object has to exist before either of them runs.
 */
#include "window/virtual_display.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace test {
namespace {

// The status checked at the end is the shell's, and for a pipeline that is the status of its last
// command.
std::string output_of(const std::string& command) {
    std::FILE* const pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot start " + command);
    std::string output;
    std::array<char, 0x4000> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), pipe))
        output.append(block.data(), count);
    if (pclose(pipe) != 0)
        throw std::runtime_error("failed: " + command);
    return output;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int w, int h, bool with_opengl) {
    // The server picks a free display, and writes its number here once it is ready.
    std::array<int, 2> ends;
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("cannot make a pipe");
    const auto [read_end, write_end] = ends;
    const std::string descriptor = std::to_string(write_end);
    const std::string screen = std::to_string(w) + "x" + std::to_string(h) + "x24";

    server_ = fork();
    if (server_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // even a test that crashes takes its server along
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", "-noreset", with_opengl ? "+extension" : "-extension", "GLX",
               nullptr);
        _exit(EXIT_FAILURE);
    }
    // The parent has to drop its own copy of the write end. Otherwise the read below would wait
    // forever if the server died without writing, since the pipe would never reach its end.
    close(write_end);
    std::string display = ":";
    for (char digit; read(read_end, &digit, 1) == 1 && digit != '\n';)
        display += digit;
    close(read_end);
    // Nothing but the colon means that the pipe closed without a number, as happens when execlp
    // fails and the child exits.
    if (display == ":")
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", display.c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
}

VirtualDisplay::~VirtualDisplay() {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

Screenshot VirtualDisplay::screenshot() const {
    std::istringstream picture(output_of("xwd -root -silent | xwdtopnm -quiet | pamdepth 255"));
    Screenshot shot;
    std::string magic;
    int depth = 0;
    picture >> magic >> shot.w >> shot.h >> depth;
    // Exactly one whitespace byte separates the header from the binary pixels, so no more may be
    // skipped.
    picture.ignore();
    shot.pixels.resize(size_t{1} * shot.w * shot.h);
    for (uint32_t& pixel : shot.pixels) {
        // Three shifts by 8 join the bytes: 0x12, 0x34, 0x56 become 0x123456.
        for (int component = 0; component < 3; ++component)
            pixel = pixel << 8 | picture.get();
    }
    // Tested after the pixels, so a picture that ends too early is caught along with a bad header.
    if (magic != "P6" || !picture)
        throw std::runtime_error("cannot read the screenshot");
    return shot;
}

std::string VirtualDisplay::xdotool(const std::string& arguments) const {
    return output_of("xdotool " + arguments);
}

}  // namespace test
