/*
 * Opens a pretend window and checks where frames land in it, which modes are accepted, how
 * palettes convert and what Alt+Enter does. The settings, the window and the mode are global, so
 * SetUp() puts them back in that order before each test. Results are read from the presented
 * rectangle, the palette or a saved frame.
 */
#include "platform/video.h"

#include <gmock/gmock.h>

#include "platform/key.h"
#include "platform/platform.h"
#include "platform/port_config.h"
#include "support/platform.h"

namespace {

class Video : public test::InTempDir {
protected:
    void SetUp() override {
        plat_config = {};
        plat_open_window();
        plat_set_gr_mode(SM_320x200, black);
    }

    const plat_palette black{};
};

TEST_F(Video, FrameIsFittedIntoTheWindow) {
    const struct {
        plat_size window;
        int fit;
        int mode;
        plat_rect target;
    } cases[] = {
        {{1600, 1000}, FIT_LARGEST, SM_320x200, {133, 0, 1333, 999}},
        {{1600, 1000}, FIT_INTEGER, SM_320x200, {160, 20, 1280, 960}},
        {{1600, 1000}, 2, SM_320x200, {133, 0, 1333, 999}},
        {{400, 900}, FIT_LARGEST, SM_640x480, {0, 300, 400, 300}},
        {{400, 300}, FIT_INTEGER, SM_640x480, {0, 0, 400, 300}},
    };
    for (const auto& [window, fit, mode, target] : cases) {
        plat_set_gr_mode(mode, black);
        plat_config = {.WindowWidth = window.w, .WindowHeight = window.h, .FitMode = fit};
        // The window takes up the new settings here, so they must be set first.
        plat_reset_window();
        EXPECT_EQ(test::present_target(), target) << window.w << " fit " << fit;
    }
}

TEST_F(Video, ModesSetThePeriodOrAreRefused) {
    EXPECT_EQ(Frame_period_us, 14286);
    plat_set_gr_mode(SM_640x480, black);
    EXPECT_EQ(Frame_period_us, 16667);

    // Passing validation does not mean a mode can be set: 10 passes and is still fatal below.
    EXPECT_EQ(plat_validate_gr_mode(10), 0);
    EXPECT_THAT(test::fatal_message([&] { plat_set_gr_mode(10, black); }),
                testing::HasSubstr("plat_set_gr_mode: bad mode 10"));
    for (const int mode : {-1, 17, 18, 20, 22, 24})
        EXPECT_EQ(plat_validate_gr_mode(mode), GR_MODE_UNSUPPORTED) << mode;
}

TEST_F(Video, PaletteRangeIsWidenedAndReadBackTruncated) {
    const std::array<uint8_t, 6> rgb = {32, 63, 1, 63, 63, 63};
    // First and last are both included, so one colour is used and entry 17 stays black. A range
    // that ends before it starts does nothing, and one running past 255 is cut there.
    plat_upload_palette(16, 16, rgb);
    plat_upload_palette(21, 20, rgb);
    plat_upload_palette(255, 256, rgb);

    plat_palette expected{};
    // Colours of 0 to 63 are widened to 0 to 255 and cut both ways: 32 becomes 129 and returns as
    // 31, 1 becomes 4 and returns as 0, while 63 survives.
    expected[16 * 3] = expected[255 * 3] = 31;
    expected[16 * 3 + 1] = expected[255 * 3 + 1] = 63;
    EXPECT_EQ(plat_get_palette(), expected);

    plat_copy_canvas_to_framebuffer(std::array<uint8_t, 2>{16, 17});
    plat_show_frame();
    test::last_frame().save("frame.ppm");
    // The length 21 is given because the pixel data holds zero bytes, which would otherwise end
    // the string: 15 bytes of header and two pixels of three.
    EXPECT_THAT(test::read_text_file("frame.ppm"),
                testing::StartsWith(std::string("P6\n320 200\n255\n\x81\xFF\x04\0\0\0", 21)));
}

TEST_F(Video, AltEnterTogglesFullscreenAndTypesNoEnter) {
    key_setup();
    // The first tap fills the screen, with bars of 240 at the sides, and the second goes back to
    // the 800x600 window.
    for (const plat_rect target : {plat_rect{240, 0, 1440, 1080}, plat_rect{0, 0, 800, 600}}) {
        test::tap_key(KEY_ALTED | KEY_ENTER);
        plat_pump_events();
        EXPECT_EQ(test::present_target(), target);
        // Alt's own code is queued, but Enter is swallowed and does not even count as held, so the
        // game does not act on it.
        EXPECT_EQ(key_next(), KEY_ALTED | KEY_LALT);
        EXPECT_EQ(key_next(), KEY_NONE);
        EXPECT_EQ(key_held_time(KEY_ENTER), 0);
    }
}

}  // namespace
