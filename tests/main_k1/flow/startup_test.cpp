/*
 * Runs the program with different command line options and checks its printed output, its window
 * and what it leaves behind. The `options` have to be set before the run, which is either
 * `output_of_run`, `fatal_error_of_run` or a played mine. Options are given in mixed case, with a
 * slash or a dash, since all these forms are accepted.
 */
#include "game/startup_test.h"

#include <gmock/gmock.h>

#include "2d/screen.h"
#include "data/game_text.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "multi/network.h"
#include "platform/os/files.h"
#include "render/game_screen.h"

namespace {

using testing::HasSubstr;

TEST_F(Startup, TheHelpFollowsTheBanner) {
    options = {"/HELP"};
    const std::string output = output_of_run();
    EXPECT_THAT(output, testing::StartsWith("\nVORLUNE   v1.0 "));
    EXPECT_THAT(output,
                HasSubstr(game_text(TXT_USAGE_LINES + 17) + std::string("\n  -DynamicSockets ")));
    EXPECT_FALSE(test::window_is_open());

    // The program has none of these devices.
    for (const char* option :
         {"-SimulEyes", "-GamePort", "-NoDoubleBuffer", "-LCDBios", "-JoyNice", "-NoFileCheck"}) {
        // The two spaces before and the one after match the entry itself, not a longer option or a
        // mention in a sentence.
        const size_t start = output.find(std::string("  ") + option + " ");
        // Has to stop the test here, because `substr` would throw on a start that was not found.
        ASSERT_NE(start, std::string::npos) << option;
        const std::string line = output.substr(start, output.find('\n', start) - start);
        EXPECT_THAT(line, HasSubstr("no effect")) << line;
    }
}

TEST_F(Startup, AVerboseDryRunTellsItsStepsAndWritesNothing) {
    options = {"-verbose", "-norun",   "-nosound",     "-port",          "4321",
               "-640x480", "-320x240", "-showaddress", "-dynamicsockets"};
    const std::string output = output_of_run();
    EXPECT_THAT(output, HasSubstr(game_text(TXT_SOUND_DISABLED)));
    EXPECT_THAT(output, HasSubstr("Using UDP port 4321.\nLocal address: "));
    // The sizes are reported in the program's own order, not in that of the command line.
    EXPECT_THAT(output, HasSubstr("Using 320x240 ModeX...\nUsing 640x480 VESA...\n"));
    EXPECT_TRUE(Dynamic_sockets);
    // The game data is loaded even though nothing is played, but no settings file is written.
    EXPECT_GT(N_robot_types, 0);
    EXPECT_FALSE(os_file_exists("vorlune.cfg"));
}

TEST_F(Startup, TheLastRenderSizeOfTheListHolds) {
    options = {"-640x480", "-320x240", "-fpslimit", "500", "-port"};
    play(sample::corridor(3), [] {
        test::wait_game_frames(3);
        EXPECT_EQ(gr_current_screen.w, 640);
        EXPECT_EQ(gr_current_screen.h, 480);
        EXPECT_EQ(Cockpit_mode, CM_FULL_SCREEN);
        // The limit of 500 is cut to 150 frames a second, about 436 units of 1/65536 s. The
        // tolerance is 131 units, so a frame of 1/500 s, itself only 131 units long, would fail.
        EXPECT_NEAR(FrameTime, F1_0 / 150, 0.002_fix);
        // A `-port` without a number falls back to the default port.
        EXPECT_EQ(test::open_port(), 20736);
    });
}

TEST_F(Startup, NeedsItsTitlePicture) {
    test::write_file("vorlune.pcx", "");
    EXPECT_THAT(fatal_error_of_run(), HasSubstr("Couldn't load pcx file 'vorlune.pcx'"));
}

}  // namespace
