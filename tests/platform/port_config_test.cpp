/*
 * Loads and saves the settings file in a temporary folder and compares its text exactly, so key
 * order and number format are part of what is checked.
 */
#include "platform/port_config.h"

#include <gmock/gmock.h>

#include "support/temp_dir.h"

namespace {

using PortConfig = test::InTempDir;

constexpr const char* FILE_NAME = "quilltermvorlune.cfg";

TEST_F(PortConfig, MissingFileIsWrittenWithTheDefaults) {
    plat_config = {};
    // The answer is false because nothing was read, though the file now exists.
    EXPECT_FALSE(plat_load_config());
    EXPECT_EQ(test::read_text_file(FILE_NAME),
              "WindowWidth=800\nWindowHeight=600\nFitMode=0\nFullscreen=0\nMouseScalar=1.000000\n"
              "SwapInterval=0\nSoundFontPath=TestSoundfont.sf2\nNoOpenGL=0\n"
              "PreferredGenMidiDevice=1\n");
}

TEST_F(PortConfig, UntidyFileIsReadAndWrittenBackTidy) {
    plat_config = {};
    // Sizes are raised to 320 and 240, and "abc" reads as 0 first. Keys must match exactly, so
    // none of the three fullscreen lines counts. Numbers end at the first odd character, too large
    // a one stops at 2147483647, and -7 counts as on. A number left blank becomes 0, not the
    // default.
    test::write_file(FILE_NAME,
                     "WindowWidth=100\n\n  WindowHeight=abc\nFitMode= 1x\r\nfullscreen=1\n"
                     "Fullscreen =1\nFullscreen\nMouseScalar=0.5=9\nSwapInterval=99999999999\n"
                     "SoundFontPath=\r\nNoOpenGL=-7\nUnknown=3\nPreferredGenMidiDevice=");
    EXPECT_TRUE(plat_load_config());
    plat_save_config();
    EXPECT_EQ(test::read_text_file(FILE_NAME),
              "WindowWidth=320\nWindowHeight=240\nFitMode=1\nFullscreen=0\nMouseScalar=0.500000\n"
              "SwapInterval=2147483647\nNoOpenGL=1\nPreferredGenMidiDevice=0\n");
}

TEST_F(PortConfig, LongPathIsCut) {
    // The cut-off part of the long line must not be taken for a line of its own, or FitMode after
    // it could be lost.
    test::write_file(FILE_NAME, "SoundFontPath=" + std::string(700, 'p') + "\nFitMode=2\n");
    plat_load_config();
    EXPECT_EQ(plat_config.SoundFontPath.view(), std::string(255, 'p'));
    EXPECT_EQ(plat_config.FitMode, 2);
}

}  // namespace
