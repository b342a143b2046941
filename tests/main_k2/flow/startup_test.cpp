/*
 * Runs the program's startup with various command lines and checks the text it prints, the files
 * it needs and the state it leaves. A test fills options and prepares its files first, then starts
 * one run and examines the output, the fatal error or the globals that remain. The last part is a
 * table: each row names a set of options and a predicate, and the predicate is asked from inside a
 * running level whether the options took effect.
 */
#include "game/startup_test.h"

#include <gmock/gmock.h>

#include "2d/palette.h"
#include "data/game_text.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "flow/config.h"
#include "flow/game.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "misc/scramble.h"
#include "multi/network.h"
#include "platform/os/files.h"
#include "render/game_screen.h"
#include "sample_data/data_set.h"
#include "sound/digi.h"
#include "sound/songs.h"
#include "support/audio.h"
#include "support/platform.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST_F(Startup, HelpIsPrintedWithoutItsComments) {
    options = {"/HELP"};
    test::write_file("help.tex", ";for the editor\n  100% help\n");
    const std::string output = output_of_run();
    EXPECT_THAT(output, HasSubstr("VORLUNE 2 Full Version v1.2  Tarvosk Enhanced"));
    EXPECT_THAT(output, testing::EndsWith("\n  100% help\n"));
    EXPECT_THAT(output, Not(HasSubstr("editor")));
    EXPECT_FALSE(test::window_is_open());
}

// The replacement archive holds just these two members, so the scrambled help.txb is the help text
// to be found. The game texts come from a file of newlines, which makes them empty; that is why
// blank lines may precede "shown" in the expected output.
TEST_F(Startup, ScrambledHelpStandsInForThePlainFile) {
    std::string help = ";hidden\n\nshown\n";
    // Newlines stay unscrambled so that the file still splits into lines, and the line starting
    // with a semicolon can still be told apart.
    for (char& c : help)
        c = c == '\n' ? c : text_scramble_char(c);
    const std::vector<sample::File> members{{"help.txb", sample::to_bytes(help)},
                                            {"vorlune.tex", sample::Bytes(649, '\n')}};
    test::replace_file("vorlune2.hog", sample::hog_archive(members));
    options = {"?"};
    EXPECT_THAT(output_of_run(), testing::EndsWith("\n\n\n\nshown\n"));
}

TEST_F(Startup, AVerboseDryRunTellsItsStepsAndLoadsTheData) {
    options = {"-verbose",      "-norun",     "-nomouse",  "-nojoystick",
               "-disablesound", "-nonetwork", "-fpslimit", "2"};
    const std::string output = output_of_run();
    // The limit of 2 given above is reported as 4, so a value this low is raised before it is
    // announced.
    std::string steps = std::string("Setting FPS Limit 4\n") + game_text(TXT_VERBOSE_CONFIG);
    for (const int text : {TXT_VERBOSE_TIMER, TXT_VERBOSE_KEYBOARD, TXT_VERBOSE_NO_MOUSE,
                           TXT_VERBOSE_NO_JOYSTICK, TXT_VERBOSE_INPUT_READY, TXT_SOUND_DISABLED})
        steps += std::string("\n") + game_text(text);
    // The steps are joined into one string, so this also checks their order and that nothing else
    // is printed between them. The network text follows without a newline.
    EXPECT_THAT(output, HasSubstr(steps + game_text(TXT_VERBOSE_NO_NETWORK)));
    EXPECT_FALSE(Network_available);
    EXPECT_FALSE(test::open_port());
    // The robot table is filled although -norun keeps a game from starting, so the data is loaded
    // before the run ends.
    EXPECT_GT(N_robot_types, 0);
}

TEST_F(Startup, NeedsItsArchive) {
    os_remove_file("vorlune2.hog");
    EXPECT_THAT(fatal_error_of_run(), HasSubstr("Could not find required file <vorlune2.hog>"));
}

struct OptionCase {
    const char* name;
    std::vector<std::string> options;
    // A plain function pointer, so the lambdas in the table can't capture anything and must judge
    // by globals and test helpers.
    bool (*has_effect)();
};

// Waits three frames so that FrameTime reflects the current limit, then allows 2 ms either way. In
// 16.16 fixed point, 1/150 s is about 437 units, with a tolerance of about 131.
bool takes_frame_time(double seconds) {
    test::wait_game_frames(3);
    return std::abs(FrameTime - seconds * F1_0) < 0.002 * F1_0;
}

// Some rows pin down limits and defaults: -fpslimit 500 runs at 150 frames a second, and -port
// followed directly by -fpslimit, both without a value, leaves the limit at 30.
const OptionCase OPTION_CASES[] = {
    {"None",
     {},
     [] {
         return takes_frame_time(1 / 30.0) && test::open_port() == 20784 && Menu_hires &&
                Digi_sample_rate == 22050;
     }},
    {"FrameLimit", {"-fpslimit", "500"}, [] { return takes_frame_time(1 / 150.0); }},
    {"ValuesMissing", {"-port", "-fpslimit"}, [] { return Frame_rate_limit == 30; }},
    {"Port", {"-port", "4321"}, [] { return Network_available && test::open_port() == 4321; }},
    {"Sound11k", {"-sound11k"}, [] { return Digi_sample_rate == 11025; }},
    {"LowMemory", {"-lowmem"}, [] { return Digi_sample_rate == 11025 && Digi_low_memory; }},
    {"NoSound", {"-nosound"}, [] { return test::sounds_played().empty(); }},
    {"DisableSound", {"-disablesound"}, [] { return test::sounds_played().empty(); }},
    {"NoMusic",
     {"-nomusic", "-noredbook"},
     [] { return !Digi_midi_device && !Redbook_enabled && !test::sounds_played().empty(); }},
    {"Volume", {"-volume", "50"}, [] { return Digi_volume == 4 && Midi_volume == 4; }},
    {"NoFade", {"-nofade"}, [] { return gr_fades_skipped && !gr_palette_is_faded_out(); }},
    {"NoHires", {"-nohires"}, [] { return !Menu_hires && !MovieHires; }},
    {"NoHighres", {"-nohighres"}, [] { return !Menu_hires && !MovieHires; }},
    // These show in the tests of what they change.
    {"TheRest",
     {"-text", "vorlune.tex", "-noloadpats", "-no16bit", "-superhires", "-bigpig", "-nolowmem",
      "-subtitles", "-nomovies", "-noredundancy", "-PlayerMessages", "-norankings",
      "-NoMatrixCheat", "-packets", "5", "-shortpackets"},
     [] { return Function_mode == FMODE_GAME; }},
};

class Options : public GameTest, public testing::WithParamInterface<OptionCase> {};

TEST_P(Options, HoldInAGame) {
    options = GetParam().options;
    // Written before play, since startup reads it. The Volume row expects 4 from -volume 50 where
    // this file says 8.
    test::write_file("vorlune.cfg", "DigiVolume=8\n");
    play(sample::corridor(3), [] {
        // Holding the fire key makes the ship shoot, so an empty list of played sounds means
        // silence rather than a lack of events. The NoMusic row relies on the same shots to show
        // that effects still play.
        test::hold_key(KEY_LCTRL, 0.2);
        EXPECT_TRUE(GetParam().has_effect());
    });
}

// Each row's name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(CommandLine, Options, testing::ValuesIn(OPTION_CASES),
                         [](const auto& run) { return run.param.name; });

}  // namespace
