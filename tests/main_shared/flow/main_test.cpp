/*
 * Runs the whole program from its start, with prepared files and options, and checks what it
 * prints, how it ends or what it leaves on disk. Options and damaged files have to be set before
 * the run, because they are read during startup. Tests that need the menus pass a script, which
 * presses keys while the program runs.
 */
#include <gmock/gmock.h>

#include "cfile/archive_bytes.h"
#include "cfile/hog.h"
#include "data/game_text.h"
#include "flow/config.h"
#include "flow/detail.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "game/menu_script.h"
#include "game/startup_test.h"
#include "menus/menus_rules.h"
#include "platform/os/files.h"
#include "platform/udp.h"
#include "support/audio.h"
#include "support/frames.h"
#include "texmap/texmap.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST_F(Startup, GoesOnWithoutASoundDevice) {
    test::set_audio_open_result(AudioOpenResult::NO_DEVICE);
    options = {"-norun"};
    const std::string output = output_of_run();
    EXPECT_THAT(output, HasSubstr("\nFailed to start sound.\n"));
    EXPECT_THAT(output, Not(HasSubstr("Setting")));
}

TEST_F(Startup, AutodemoNeedsADemo) {
    options = {"-autodemo"};
    EXPECT_THAT(fatal_error_of_run(), HasSubstr("No demo files were found for autodemo mode!"));
}

TEST_F(Startup, AShortPaletteIsRefusedByName) {
    const std::string palette = test::by_game("PALETTE.256", "default.256");
    test::write_file(palette, std::string(7, '\0'));
    EXPECT_THAT(fatal_error_of_run(),
                HasSubstr("File <" + palette + "> is damaged: it ends too early."));
}

TEST_F(Startup, ADamagedArchiveIsNamed) {
    const std::string archive = test::by_game("vorlune.hog", "vorlune2.hog");
    std::vector<uint8_t> bytes = test::read_file(archive);
    // The cut leaves the beginning intact, so the archive is still recognized and the fault is
    // found at a member.
    bytes.resize(bytes.size() / 2);
    test::replace_file(archive, bytes);
    EXPECT_THAT(fatal_error_of_run(), HasSubstr("File <" + archive + "> is damaged: member "));
}

TEST_F(Startup, AnArchiveOfTooManyMembersIsNamed) {
    const std::string archive = test::by_game("vorlune.hog", "vorlune2.hog");
    std::vector<uint8_t> bytes = test::read_file(archive);
    // The archive has members of its own, so adding as many as are allowed in all is sure to
    // exceed the limit.
    const std::string padding = many_members(MAX_HOG_MEMBERS, "pad");
    bytes.insert(bytes.end(), padding.begin(), padding.end());
    test::replace_file(archive, bytes);
    EXPECT_THAT(fatal_error_of_run(),
                HasSubstr("File <" + archive + "> is damaged: it has more than 250 members."));
}

TEST_F(Startup, QuittingFromAGameWritesTheSettings) {
    test::remove_movies_and_briefings();
    const std::optional<int> status = run_program([] {
        test::create_pilot("ann");
        test::start_new_game();
        // Removed during play, so that the file found afterwards can only have been written on
        // quitting.
        os_remove_file("vorlune.cfg");
        test::hit_key(KEY_SHIFTED | KEY_ESC);
        test::wait_seconds(1);
        test::hit_key(KEY_ENTER);
        test::wait_for_exit(test::by_game(310, 10));  // the first game has a parting picture
    });
    EXPECT_EQ(status, 0);
    EXPECT_THAT(test::read_text_file("vorlune.cfg"), HasSubstr("LastPlayer=ann"));
}

TEST_F(Startup, ANewPilotNeedsANameOfHisOwnAndLeavesTheOtherAlone) {
    in_main_menu([] {
        // Kept as bytes, to show at the end that making a second pilot did not rewrite the first
        // one's file.
        const std::vector<uint8_t> first_pilot = test::read_file("test.plr");
        const auto enter = [](std::string_view text = "") {
            test::wait_seconds(1);
            test::type_text(text);
            test::hit_key(KEY_ENTER);
        };
        Player_default_difficulty = 3;
        test::start_in_program(pilot_select);
        test::wait_seconds(1);
        // The entry for a new pilot is at the top of the list.
        test::hit_key(KEY_HOME);
        enter();      // a new pilot
        enter();      // under the name that is taken
        enter();      // the complaint
        enter("2?");  // the first key replaces the name
        enter();      // the keyboard
        test::wait_seconds(1);

        EXPECT_NE(local_player().name, "test");
        // The question mark is not taken into the name, which therefore ends with the 2.
        EXPECT_TRUE(local_player().name.view().ends_with('2'));
        EXPECT_TRUE(os_file_exists(std::string(local_player().name) + ".plr"));
        EXPECT_EQ(test::read_file("test.plr"), first_pilot);
    });
}

TEST_F(Startup, TheHelpNeedsNoDisplay) {
    options = {"-help"};
    test::write_file("help.tex", "  the help\n");
    test::remove_display();
    // The first game's help lists its options; the second's shows the text of help.tex, without
    // the leading spaces being checked.
    EXPECT_THAT(output_of_run(), HasSubstr(test::by_game("-SimulEyes", "the help")));
}

// The cases of a bad port are those of the settings file.
TEST_F(Startup, APortOutsideItsRangeIsIgnoredAndTold) {
    test::write_file("vorlune.cfg", "NetworkPort=4000\n");
    // Ports have 16 bits, so 65535 is the highest and 65536 the first to be refused. The port from
    // the settings file then stays in force.
    options = {"-port", "65536", "-norun"};
    EXPECT_THAT(output_of_run(), HasSubstr("Warning: Ignoring the network port \"65536\""));
    EXPECT_EQ(NetworkPort, 4000);
    EXPECT_EQ(ipx_get_port(), 4000);
}

TEST_F(Startup, ACustomDetailLevelWithoutItsListTakesTheDefaultLevels) {
    // Level 5 is the custom one, whose single values would normally be listed in the file as well.
    test::write_file("vorlune.cfg", "DetailLevel=5\n");
    in_main_menu([] {
        EXPECT_EQ(Detail_level, DETAIL_CUSTOM);
        // Index 2, the third level, is the default taken for each missing value.
        EXPECT_EQ(Textured_face_depth, TEXTURED_FACE_DEPTHS[2]);
        EXPECT_GT(Perspective_tmap_depth, 0);
    });
}

TEST_F(Startup, SettingsThatCannotBeKeptAtTheEndAreTold) {
    test::remove_movies_and_briefings();
    testing::internal::CaptureStderr();
    run_program([] {
        test::create_pilot("ann");
        // Settings are written to a temporary file first. A folder of that name keeps it from
        // being opened, so the write fails even where permissions would not stop it.
        os_make_directory("vorlune.cfg.tmp");
        os_make_directory("quilltermvorlune.cfg.tmp");
        test::wait_seconds(2);  // the menu fades in
        test::menu_choose(game_text(TXT_QUIT));
        test::wait_for_exit(test::by_game(310, 10));
    });
    // Both files are tried: a failure with the first does not keep the second from being attempted
    // and reported.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr("vorlune.cfg: the settings were not kept"));
    EXPECT_THAT(said, HasSubstr("quilltermvorlune.cfg: the settings were not kept"));
}

}  // namespace
