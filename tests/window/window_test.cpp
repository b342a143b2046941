/*
 * Tests the platform layer from outside, on a real window in a virtual X server. Screenshots show
 * what the window displays, and xdotool sends the keys and mouse events that the input functions
 * should then report. The Window fixture owns the server, and a test calls open() first to choose
 * how OpenGL is offered. Because the server and the window work asynchronously, the tests poll
 * with eventually() before they judge a result.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/key.h"
#include "platform/mouse.h"
#include "platform/platform.h"
#include "platform/port_config.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "support/temp_dir.h"
#include "window/virtual_display.h"

// The graphics drivers keep memory for good, and are unloaded before it could be told from a leak.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

// As large as the screen, and wider than 4:3: a 320 x 240 frame shows doubled, between black bars.
constexpr plat_size WINDOW = {800, 480};
constexpr int BAR = 80;

enum class Machine { OPENGL, OPENGL_SWITCHED_OFF, OPENGL_TOO_OLD, NO_OPENGL };

// The sum wraps at 256, so (10, 20) gives 30 + 140 + 200 = 370, stored as 114. The product term
// makes the step between neighbours differ from row to row, so a shifted or skewed picture does
// not match.
uint8_t pattern(int x, int y) {
    return static_cast<uint8_t>(x * 3 + y * 7 + x * y);
}

// Components stay within 0 to 63. With seed 1, entry 100 is (2000 + 100) % 64 = 52.
plat_palette make_palette(int seed) {
    plat_palette palette;
    for (size_t i = 0; i < palette.size(); ++i)
        palette[i] = (i * i / 5 + i * seed) % 64;
    return palette;
}

// Scales 0..63 to 0..255 with the fraction dropped, so 52 becomes 210. The result has the 0xRRGGBB
// layout of Screenshot's pixels.
uint32_t color_of(const plat_palette& palette, int index) {
    const auto component = [&](int i) { return palette[index * 3 + i] * 255 / 63; };
    return component(0) << 16 | component(1) << 8 | component(2);
}

// Tries for about five seconds, 200 times 25 ms. Events are pumped before each check, so the
// condition sees the newest input. It may have side effects, as it is not called again once it has
// held.
bool eventually(auto condition) {
    for (int tries = 0; tries < 200; ++tries, timer_delay_ms(25)) {
        plat_pump_events();
        if (condition())
            return true;
    }
    return false;
}

class Window : public test::InTempDir {
protected:
    void open(Machine machine) {
        // The server comes first because it sets DISPLAY, which plat_startup() needs to find it.
        display.emplace(WINDOW.w, WINDOW.h, machine != Machine::NO_OPENGL);
        if (machine == Machine::OPENGL_TOO_OLD)
            setenv("MESA_GL_VERSION_OVERRIDE", "2.1", true);
        plat_startup();
        plat_config.WindowWidth = WINDOW.w;
        plat_config.WindowHeight = WINDOW.h;
        plat_config.NoOpenGL = machine == Machine::OPENGL_SWITCHED_OFF;
        plat_config.SwapInterval = VSYNC_SMART;
        timer_start_clock();
        key_setup();
        mouse_setup();
        plat_open_window();
        plat_set_gr_mode(SM_320x240, make_palette(1));
        // Keys sent by xdotool go to the focused window, so no test may start typing before this
        // one has the focus.
        ASSERT_TRUE(eventually(SDL_GetKeyboardFocus));
    }

    // Runs before the fixture's members are destroyed, so the window closes while its server is
    // still alive.
    void TearDown() override {
        plat_shutdown();
        plat_close_window();
    }

    // Each frame pixel covers 2 x 2 screen pixels to the right of the bar: screen (83, 5) shows
    // frame pixel (1, 2). One differing pixel, in the picture or in the black bars, is enough to
    // fail.
    bool shows_pattern(const plat_palette& palette) const {
        plat_show_frame();
        const test::Screenshot shot = display->screenshot();
        for (int y = 0; y < WINDOW.h; ++y) {
            for (int x = 0; x < WINDOW.w; ++x) {
                const bool in_bar = x < BAR || x >= WINDOW.w - BAR;
                if (shot.at(x, y) !=
                    (in_bar ? 0 : color_of(palette, pattern((x - BAR) / 2, y / 2))))
                    return false;
            }
        }
        return true;
    }

    std::optional<test::VirtualDisplay> display;
};

class Presentation : public Window, public testing::WithParamInterface<Machine> {};

TEST_P(Presentation, ShowsTheFrameAndFollowsThePalette) {
    open(GetParam());
    // Only the plain OpenGL machine may end up with a context. The other three have to show the
    // same picture without one.
    EXPECT_EQ(SDL_GL_GetCurrentContext() != nullptr, GetParam() == Machine::OPENGL);
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x)
            gr_framebuffer[y * 320 + x] = pattern(x, y);
    }
    EXPECT_TRUE(eventually([&] { return shows_pattern(make_palette(1)); }));

    // The framebuffer is not written again from here on, so the new colours have to come from the
    // palette alone.
    plat_upload_palette(0, 255, make_palette(2));
    EXPECT_TRUE(eventually([&] { return shows_pattern(make_palette(2)); }));

    // A detour through another mode and a window reset. Back in the first mode, the old pixels
    // must appear in the third palette.
    plat_set_gr_mode(SM_640x480, make_palette(1));
    plat_show_frame();
    plat_reset_window();
    plat_set_gr_mode(SM_320x240, make_palette(3));
    EXPECT_TRUE(eventually([&] { return shows_pattern(make_palette(3)); }));
}

std::string name_of(const testing::TestParamInfo<Machine>& machine) {
    // Picked by position, so the names must stay in the order of the values given to the suite
    // below.
    return std::array{"OpenGL", "SwitchedOff", "TooOld", "NoOpenGL"}[machine.index];
}

INSTANTIATE_TEST_SUITE_P(, Presentation,
                         testing::Values(Machine::OPENGL, Machine::OPENGL_SWITCHED_OFF,
                                         Machine::OPENGL_TOO_OLD, Machine::NO_OPENGL),
                         name_of);

class NoDisplay : public test::InTempDir {};

// SDL would fall back to drawing into memory, and the game would run where nobody could see it.
TEST_F(NoDisplay, TheGameSaysSoAndStops) {
    if (std::filesystem::exists("/dev/dri"))
        GTEST_SKIP() << "SDL may open the console's own screen";
    // The statement runs in a child process, so the cleared variables do not reach other tests.
    // The expected text is matched against standard error only.
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            unsetenv("SDL_VIDEODRIVER");
            unsetenv("XDG_RUNTIME_DIR");
            dup2(STDERR_FILENO, STDOUT_FILENO);  // the message goes to the standard output
            plat_startup();
        },
        testing::ExitedWithCode(1), "There is no display for the game's window");
}

TEST_F(Window, KeysArriveWithTheirCodes) {
    open(Machine::OPENGL);
    EXPECT_EQ(display->xdotool("getwindowfocus getwindowname"), WINDOW_TITLE + std::string("\n"));

    display->xdotool("key Escape shift+a Up KP_Enter F12 Menu slash");
    // Shift reports a key of its own before the A. Menu is sent but missing from this list, so it
    // must not produce a code between F12 and the slash.
    for (const int code : {KEY_ESC, KEY_SHIFTED | KEY_LSHIFT, KEY_SHIFTED | KEY_A, KEY_UP,
                           KEY_PAD_ENTER, KEY_F12, KEY_SLASH}) {
        int next = KEY_NONE;
        // The assignment keeps the code for the comparison, and its value doubles as the
        // condition: anything but zero ends the wait.
        ASSERT_TRUE(eventually([&] { return next = key_next(); }));
        EXPECT_EQ(next, code);
    }

    display->xdotool("key alt+Return");
    EXPECT_TRUE(eventually([] { return plat_config.Fullscreen; }));
    // The Enter of the shortcut must not reach the game as a key press.
    EXPECT_EQ(key_press_count(KEY_ENTER), 0);
}

TEST_F(Window, MouseButtonsAndMotionArrive) {
    open(Machine::OPENGL_SWITCHED_OFF);
    display->xdotool("mousemove 100 100 sleep 0.1 mousedown 3");
    EXPECT_TRUE(eventually([] { return mouse_button_is_down(MOUSE_RIGHT); }));
    EXPECT_EQ(mouse_button_mask(), 1 << MOUSE_RIGHT);

    // Discards the motion so far, so that the next reading counts from (100, 100): 130 - 100 = 30
    // and 90 - 100 = -10.
    mouse_read_motion();
    display->xdotool("mousemove 130 90 mouseup 3");
    // The move is sent before the release, so once the release has arrived, the motion has too.
    EXPECT_TRUE(eventually([] { return !mouse_button_is_down(MOUSE_RIGHT); }));
    EXPECT_EQ(mouse_read_motion(), (mouse_motion{30, -10}));
}

}  // namespace
