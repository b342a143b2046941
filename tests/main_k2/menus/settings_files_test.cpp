// The settings file and the pilot file, byte by byte.
#include <algorithm>
#include <cerrno>

#include "demo/demo.h"
#include "flow/config.h"
#include "flow/detail.h"
#include "flow/mission.h"
#include "flow/pilot.h"
#include "flow/pilot_file.h"
#include "flow/player_record.h"
#include "game/front_end_test.h"
#include "multi/chat.h"
#include "render/game_view.h"
#include "render/render.h"
#include "robots/guide.h"
#include "sound/digi.h"
#include "sound/songs.h"
#include "weapons/selection.h"

namespace {

using namespace std::string_literals;

using test::bytes;
using test::padded;
using test::set_options;

using Config = FrontEndTest;

TEST_F(Config, EveryKeyIsReadAndWrittenBack) {
    const std::string text =
        "DigiDeviceID8=0xe0\nDigiDeviceID16=0xe16\nDigiPort=0x220\nDigiIrq=5\nDigiDma8=1\n"
        "DigiDma16=7\nDigiVolume=3\nMidiDeviceID=0xa002\nMidiPort=0x388\nMidiVolume=4\n"
        "RedbookEnabled=0\nRedbookVolume=5\nStereoReverse=1\nGammaLevel=2\n"
        "DetailLevel=5,0,1,2,3,4,0\nLastPlayer=ace\nLastMission=Deep Down\nVR_type=1\n"
        "VR_resolution=2\nVR_tracking=3\nMovieHires=0\nNetworkPort=4000\n";
    // No settings file exists yet, and reading reports that as false.
    EXPECT_FALSE(config_read());
    test::write_file("vorlune.cfg", text);
    set_options({"-noredbook"});
    ASSERT_TRUE(config_read());
    EXPECT_EQ(Digi_fx_device, 0xe16);
    EXPECT_EQ(Segment_view_depth, 15);
    EXPECT_EQ(Last_player_name, "ace");
    EXPECT_TRUE(Digi_stereo_reverse && !MovieHires && !Redbook_enabled);

    // Both are switched on after the read, yet the file must come back with RedbookEnabled=0 and
    // MovieHires=0. Writing therefore must not simply store what these two hold now.
    Redbook_enabled = MovieHires = true;
    os_remove_file("vorlune.cfg");
    ASSERT_TRUE(config_write());
    EXPECT_EQ(test::read_text_file("vorlune.cfg"), text);

    // With the temporary name taken by a folder the write fails. The changed volume would show in
    // the file if any of it had got through.
    block_writing("vorlune.cfg");
    Digi_volume = 0;
    EXPECT_FALSE(config_write());
    EXPECT_EQ(test::read_text_file("vorlune.cfg"), text);
}

TEST_F(Config, OddLinesAreSkippedOrBroughtIntoRange) {
    const auto read = [](const std::string& text) {
        test::write_file("vorlune.cfg", text);
        config_read();
    };
    read(
        "  DigiVolume=12\r\nmidivolume=1\nMidiVolume\nRedbookVolume=\nDetailLevel=77\n"
        "LastPlayer=ninechars\r\nLastMission=a=b\n" +
        std::string(500, '\0'));
    // 24 is 8 for each volume: neither the 12, the lower-case key, the line without an equals sign
    // nor the empty value leaves a number of its own.
    EXPECT_EQ(Digi_volume + Midi_volume + Redbook_volume, 24);
    EXPECT_EQ(Detail_level, 4);
    // The ninth letter and the carriage return are dropped. The mission below ends at its second
    // equals sign.
    EXPECT_EQ(Last_player_name, "ninechar");
    EXPECT_EQ(Last_mission_name, "a");

    read("DetailLevel=5,9,-1,4,4,4,4\nLastPlayer=../x");
    // The leading 5 is the detail level and the other six are the custom ones; 9 and -1 are out of
    // range and become 2.
    EXPECT_EQ(Custom_detail_levels, (std::array{2, 2, 4, 4, 4, 4}));
    // A pilot's name becomes a file name, as in ace.plr, so one with a path in it is not taken.
    EXPECT_TRUE(Last_player_name.empty());

    set_options({"-volume", "50"});
    read("DetailLevel=5,0,0\n");
    // Only two custom levels follow the 5, so the list is incomplete and its zeros are not used.
    EXPECT_EQ(Custom_detail_levels[0], 2);
    EXPECT_EQ((std::array{Digi_volume, Midi_volume, Redbook_volume}), (std::array{4, 4, 4}));
}

class PilotFile : public FrontEndTest {
protected:
    // With one mission in the table.
    static constexpr int MACROS = 31, BINDINGS = 171, CONTROL_TYPE = 651, ORDERS = 654;
    // Each further mission adds 10 bytes, nine of name and one of level, and moves all these
    // offsets. Four macros of 35 bytes lead from 31 to 171, and eight binding tables of 60 from
    // there to 651.
    static constexpr int VIEWS = 676, TOTALS = 684, GUIDE_NAME = 696;

    // Fills the globals with values whose bytes differ from each other, so that order and width
    // show in the file, and keeps the result in good. The tests patch copies of it or compare with
    // it.
    PilotFile() {
        script([] { EXPECT_TRUE(player_new_config()); }, [] { hit({KEY_UP, KEY_ENTER}); });
        Game_window_w = 0x140;
        Game_window_h = 0x88;
        Cockpit_mode = CM_REAR_VIEW;
        Cockpit_mode_save = CM_STATUS_BAR;
        Automap_always_hires = true;
        Cockpit_window_view = {CV_REAR, CV_MARKER};
        Lifetime_kills = 0x102;
        Lifetime_deaths = 3;
        Pilot_buddy_name = "Rex";
        EXPECT_EQ(player_file_write(), 0);
        good = test::read_text_file("ace.plr");
    }

    static int read(const std::string& contents) {
        test::write_file("ace.plr", contents);
        return player_file_read();
    }

    // For contents that make the reader show a message: it waits for a key, and the Enter closes
    // it.
    static int read_with_message(const std::string& contents) {
        return answer([&] { return read(contents); }, {KEY_ENTER});
    }

    std::string good;
};

TEST_F(PilotFile, HasItsLayout) {
    // After the signature come version 24, the width 0x140 as 0x40, 1 and the height 0x88 as 0x88,
    // 0, low byte first. The last 1, 0 is the mission count, followed by one entry of nine name
    // bytes and a level.
    EXPECT_EQ(good.substr(0, MACROS),
              "RLPK" + bytes({24, 0, 0x40, 1, 0x88, 0, 1, 1, 1, 2, 1, 1, 0, 0, 1, 1, 0}) +
                  padded("", 9) + bytes({1}));
    EXPECT_EQ(good.substr(MACROS + 35, 35), padded("Hey, I got a present for ya", 35));
    EXPECT_EQ(good.substr(BINDINGS, 4), "\xC8\x48\xD0\x50");
    EXPECT_EQ(good.substr(BINDINGS + 2 * 60, 2), "\x05\x0C");
    EXPECT_EQ(good.substr(CONTROL_TYPE, 9), bytes({CONTROL_MOUSE, 0, 8, 9, 9, 8, 8, 7, 4}));
    EXPECT_EQ(good.substr(VIEWS, 16), bytes({2, 0, 0, 0, 4, 0, 0, 0, 2, 1, 0, 0, 3, 0, 0, 0}));
    // The s suffix keeps the zeros inside the literal; a plain C string would stop after Rex.
    EXPECT_EQ(good.substr(GUIDE_NAME), "Rex\0DOS joystick\0"s);
    EXPECT_TRUE(os_file_exists("vorlune.cfg"));

    good[CONTROL_TYPE + 1] = 77;
    // Cleared so that the second write can match only if the read brought both back. The odd value
    // 77 must survive the round trip too.
    Lifetime_kills = 0;
    multi_chat_macros = {};
    ASSERT_EQ(read(good), 0);
    EXPECT_EQ(Buddy_name, "Rex");
    EXPECT_EQ(kc_mouse[AXIS_PITCH].value, MOUSE_VERTICAL);
    player_file_write();
    EXPECT_EQ(test::read_text_file("ace.plr"), good);
}

TEST_F(PilotFile, OlderVersionsLackTheirLaterFields) {
    // Builds the older form: no byte 18, seven binding tables instead of eight, a single byte
    // after the control type and no totals. The name has no closing zero, so version 18 cuts it at
    // nine characters, while version 17 takes the default name.
    std::string old = good.substr(0, 18) + good.substr(19, BINDINGS + 420 - 19) +
                      good.substr(CONTROL_TYPE, 1) + bytes({6}) +
                      good.substr(ORDERS, TOTALS - ORDERS) + "Longer than nine";
    for (const auto& [version, name] : {std::pair(18, "Longer th"), std::pair(17, "DARUV-ADE")}) {
        old[4] = static_cast<char>(version);
        ASSERT_EQ(read(old), 0);
        EXPECT_EQ(Buddy_name, name);
        EXPECT_EQ(Control_sensitivity, 6);
        EXPECT_EQ(Cockpit_window_view[1], CV_MARKER);
        EXPECT_EQ(Lifetime_kills, 0);
    }
}

TEST_F(PilotFile, ADamagedFileIsRefusedAndChangesNothing) {
    // Overwrites bytes in a copy of good without changing its length.
    const auto with = [&](size_t offset, const std::string& patch) {
        return std::string(good).replace(offset, patch.size(), patch);
    };
    // The file holds 1, so a 3 that survives shows that nothing was taken over before the refusal.
    Player_default_difficulty = 3;
    // In turn: an empty file, a wrong signature, version 16, 301 missions (45 + 256, one more than
    // the table holds), 65535 missions, and files cut short inside the macros and the control
    // settings.
    for (const std::string& damaged :
         {""s, with(0, "X"), with(4, bytes({16})), with(19, bytes({45, 1})), with(19, "\xFF\xFF"),
          good.substr(0, MACROS + 10), good.substr(0, CONTROL_TYPE + 2)}) {
        EXPECT_EQ(read_with_message(damaged), PILOT_FILE_REFUSED);
        EXPECT_EQ(Player_default_difficulty, 3);
    }
    os_remove_file("ace.plr");
    EXPECT_EQ(player_file_read(), ENOENT);
}

TEST_F(PilotFile, ValuesOutOfRangeTakeTheirDefaults) {
    std::string wild = good;
    // Fills everything with 0xF0 except the signature, the version, the mission count and what
    // starts at TOTALS, so the file is still accepted and each field has to be checked by itself.
    wild.replace(6, 13, 13, '\xF0');
    wild.replace(21, TOTALS - 21, TOTALS - 21, '\xF0');
    ASSERT_EQ(read(wild), 0);
    EXPECT_EQ(Player_default_difficulty, 1);
    EXPECT_EQ(Cockpit_mode, CM_FULL_COCKPIT);
    EXPECT_EQ(Pilot_screen_mode_row + Game_window_w + Config_control_type, 0);
    EXPECT_EQ(Control_sensitivity, 8);
    EXPECT_EQ(kconfig_settings[CONTROL_GAMEPAD][BUTTON_FIRE_SECONDARY], 12);
    EXPECT_EQ(kconfig_settings[CONTROL_MOUSE][AXIS_PITCH], MOUSE_VERTICAL);
    EXPECT_EQ(Secondary_autoselect_order, Default_secondary_order);
    EXPECT_EQ(Cockpit_window_view[0], CV_NONE);
    // No zero is left in these fields, so the text ends one short of the field: 34 of 35 bytes
    // here, 8 of 9 for the mission.
    EXPECT_EQ(multi_chat_macros[3].size(), 34U);
    EXPECT_EQ(Pilot_highest_levels[0].mission.size(), 8U);
}

TEST_F(PilotFile, EditedTotalsAreClearedForGood) {
    // Raises the low byte of the kills from 2 to 3 without adjusting the rest of the totals, which
    // then no longer agree.
    ++good[TOTALS];
    EXPECT_EQ(read_with_message(good), 0);
    EXPECT_EQ(test::read_text_file("ace.plr").substr(TOTALS, 8), padded("", 8));
    // The first read has written zeros back, so this one finds nothing wrong and needs no key to
    // close a message.
    EXPECT_EQ(player_file_read(), 0);
}

TEST_F(PilotFile, AFailedWriteIsReportedAndADemoWritesNothing) {
    // Differs from the stored difficulty, so any of the three writes below that got through would
    // change the file.
    Player_default_difficulty = 4;
    Demo_state = DEMO_STATE_PLAYBACK;
    player_file_write();
    Demo_state = DEMO_STATE_NONE;
    block_writing("ace.plr");
    EXPECT_EQ(answer(player_file_write, {KEY_ENTER}), EISDIR);
    // Without a name there is no file to write; the list below would show a stray one.
    local_player().name.clear();
    player_file_write();
    EXPECT_EQ(os_list_files("*.plr"), std::vector{"ace.plr"s});
    EXPECT_EQ(test::read_text_file("ace.plr"), good);
}

TEST_F(PilotFile, RemembersTheHighestLevelOfThreeHundredMissions) {
    Current_mission_filename = "deep";
    player_highest_level_set(5);
    // Mission names match whatever their case, and neither the lower 3 nor -1 replaces the 5.
    Current_mission_filename = "DEEP";
    player_highest_level_set(3);
    player_highest_level_set(-1);
    EXPECT_EQ(player_highest_level_get(), 5);

    // Fills the table to its 300 entries, so a new mission has to take the place of the last one.
    Pilot_highest_levels.resize(300, {"other", 9});
    player_file_write();
    Current_mission_filename = "new";
    player_highest_level_set(2);
    // Entry 299 starts at 21 + 299 * 10. The macros follow it directly, so the table has not
    // grown, and the level was saved without a separate call to player_file_write().
    EXPECT_EQ(test::read_text_file("ace.plr").substr(21 + 2990, 13), padded("new", 9) + "\2Why");
}

TEST(PlayerRecord, HasAPackedAndAPaddedForm) {
    std::vector<uint8_t> packed(142);
    // Each byte is its offset plus one, so a value tells where it was read: 0x14131211 comes from
    // offsets 16 to 19.
    for (size_t i = 0; i < packed.size(); ++i)
        packed[i] = static_cast<uint8_t>(i == 8 ? 0 : i + 1);
    ByteReader in(packed);
    player record;
    player_record_read(record, in);
    ASSERT_TRUE(in.ok() && in.remaining() == 0);
    EXPECT_EQ(record.objnum, 0x14131211);
    EXPECT_EQ(record.lives, 41);
    EXPECT_EQ(record.secondary_ammo[0], 0x4847);
    EXPECT_EQ(record.score, 0x64636261);
    EXPECT_EQ(record.hostages_on_board, 135);

    ByteWriter out;
    player_record_write(record, out, PLAYER_RECORD_PADDED);
    // The padded form has 148 bytes. The gaps are put in from the back, so that 16 and 13 are
    // still offsets of the packed form; objnum moves from 16 to 20.
    packed.resize(144);
    packed.insert(packed.begin() + 16, 3, 0);
    packed.insert(packed.begin() + 13, 0);
    EXPECT_TRUE(std::ranges::equal(out.written(), packed));
}

}  // namespace
