// Settings that the player did not change stay as they are, and a lost write is told.
#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>

#include "data/game_text.h"
#include "flow/config.h"
#include "flow/pilot.h"
#include "game/front_end_test.h"
#include "game/menu_script.h"
#include "menus/options_menu.h"
#include "platform/port_config.h"
#include "sound/digi.h"
#include "support/sync_watch.h"

namespace {

using Settings = FrontEndTest;

TEST_F(Settings, TheWindowOptionsKeepWhatThePlayerDidNotToggle) {
    constexpr int KEPT = 3;  // a swap interval that no button stands for
    const struct {
        std::vector<int> keys;
        int fit_mode, fullscreen, swap_interval;
    } cases[] = {
        {{KEY_ESC}, 2, 2, KEPT},
        {{KEY_DOWN, KEY_DOWN, KEY_SPACE, KEY_ESC}, FIT_LARGEST, 2, KEPT},
        {{KEY_DOWN, KEY_SPACE, KEY_ESC}, 2, 0, KEPT},
        {{KEY_DOWN, KEY_SPACE, KEY_SPACE, KEY_ESC}, 2, 2, KEPT},  // toggled back: nothing changed
        {{KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_SPACE, KEY_ESC}, 2, 2, VSYNC_ON},
        {{KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_SPACE, KEY_ESC}, 2, 2, KEPT},  // ticked as it showed
        {{KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_SPACE, KEY_UP, KEY_SPACE, KEY_ESC},
         2,
         2,
         KEPT},
    };
    for (const auto& c : cases) {
        plat_config.FitMode = 2;
        plat_config.Fullscreen = 2;
        plat_config.SwapInterval = KEPT;
        script(menu_port_options, [&] { hit(c.keys); });
        EXPECT_EQ(plat_config.FitMode, c.fit_mode);
        EXPECT_EQ(plat_config.Fullscreen, c.fullscreen);
        EXPECT_EQ(plat_config.SwapInterval, c.swap_interval);
    }

    plat_config.SwapInterval = -1;
    script(menu_port_options, [&] { hit({KEY_ESC}); });
    EXPECT_EQ(plat_config.SwapInterval, -1);
    plat_config.SwapInterval = VSYNC_ON;  // a button that the file names is taken as changed
    script(menu_port_options, [&] { hit({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_SPACE, KEY_ESC}); });
    EXPECT_EQ(plat_config.SwapInterval, VSYNC_OFF);

    // The MIDI device behind the menu's last line, where any other number means none.
    const auto midi_options = [](std::vector<int> keys) {
        script(menu_port_options, [&] {
            hit({KEY_UP, KEY_ENTER});
            hit(keys);
            hit({KEY_ESC});
        });
    };
    plat_config.PreferredGenMidiDevice = 5;
    midi_options({KEY_ESC});
    EXPECT_EQ(plat_config.PreferredGenMidiDevice, 5);
    midi_options({KEY_DOWN, KEY_SPACE, KEY_ESC});
    EXPECT_EQ(plat_config.PreferredGenMidiDevice, GEN_MIDI_FLUIDSYNTH);
}

TEST_F(Settings, OddValuesInTheFileAreReadAsTheGameReadsThem) {
    const auto read = [](const std::string& text) {
        test::write_file("vorlune.cfg", text);
        testing::internal::CaptureStdout();
        config_read();
        return testing::internal::GetCapturedStdout();
    };
    read("StereoReverse=256\nDigiVolume=6\nDigiVolume=\nNetworkPort=4000\n");
    EXPECT_FALSE(Digi_stereo_reverse);
    EXPECT_EQ(Digi_volume, test::by_game(0, 6));  // the first game reads nothing as 0

    for (const char* port : {"0", "65536", "-1", "99999", "abc", "12x"}) {
        const std::string said = read("NetworkPort=4000\nNetworkPort=" + std::string(port) + "\n");
        EXPECT_EQ(NetworkPort, 4000) << port;
        EXPECT_THAT(said, testing::HasSubstr("Warning: Ignoring the network port \"" +
                                             std::string(port) + "\""));
    }
    EXPECT_EQ(read("NetworkPort=4000\nNetworkPort=\n"), "");
    EXPECT_EQ(NetworkPort, 4000);
    read("NetworkPort=65535\n");
    EXPECT_EQ(NetworkPort, 65535);
    EXPECT_EQ(read("NetworkPort=4001\r\n"), "");  // a line end from another system
    EXPECT_EQ(NetworkPort, 4001);
}

TEST_F(Settings, ASettingsFileThatCannotBeWrittenIsTold) {
    const auto told_once = [] {
        test::wait_for_menu("The settings were not kept");
        hit({KEY_ENTER});
    };
    block_writing("vorlune.cfg");
    script(
        [] {
            EXPECT_EQ(player_file_write(), 0);
            EXPECT_EQ(player_file_write(), 0);  // the same loss again, not told again
        },
        told_once);
    EXPECT_FALSE(os_file_exists("vorlune.cfg"));
    EXPECT_TRUE(os_file_exists("ace.plr"));

    // A write that works in between has the next loss told.
    std::filesystem::remove("vorlune.cfg.tmp");
    script(
        [] {
            config_write_or_tell();
            block_writing("vorlune.cfg");
            config_write_or_tell();
        },
        told_once);
    EXPECT_TRUE(os_file_exists("vorlune.cfg"));
}

TEST_F(Settings, APilotFileThatCannotBeWrittenIsToldOnceUntilAWriteWorks) {
    const auto told_once = [] {
        test::wait_for_menu(game_text(TXT_PILOT_WRITE_ERROR));
        hit({KEY_ENTER});
    };
    const auto three_losses = [] {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(player_file_write(), EISDIR);
    };
    block_writing("ace.plr");
    script(three_losses, told_once);

    // Another pilot's file is another loss.
    local_player().name = "bee";
    block_writing("bee.plr");
    script(three_losses, told_once);

    // A write that works in between has the next loss told.
    std::filesystem::remove("bee.plr.tmp");
    EXPECT_EQ(player_file_write(), 0);
    block_writing("bee.plr");
    script(three_losses, told_once);
}

// Only its folder's sync failed: the file holds what was written, and the box must not call it
// lost.
TEST_F(Settings, APilotFileWhoseFolderCannotBeSyncedIsToldAsWritten) {
    Player_default_difficulty = 3;
    {
        const test::SyncWatch failing = test::folder_sync_fails_after("ace.plr");
        script([] { EXPECT_EQ(player_file_write(), EIO); },
               [] {
                   test::wait_for_menu("ace.plr was written,\nbut may not be safe");
                   EXPECT_FALSE(test::menu_shows(game_text(TXT_PILOT_WRITE_ERROR)));
                   hit({KEY_ENTER});
               });
    }
    Player_default_difficulty = 0;
    EXPECT_EQ(player_file_read(), 0);
    EXPECT_EQ(Player_default_difficulty, 3);
}

}  // namespace
