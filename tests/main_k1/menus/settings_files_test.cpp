// The settings file and the pilot file, byte by byte.
#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "flow/config.h"
#include "flow/detail.h"
#include "flow/mission.h"
#include "flow/pilot.h"
#include "flow/pilot_file.h"
#include "flow/save_slots.h"
#include "game/front_end_test.h"
#include "game/menu_script.h"
#include "multi/chat.h"
#include "render/render.h"
#include "sound/digi.h"
#include "support/sync_watch.h"

namespace {

using namespace std::string_literals;
using test::bytes;
using test::padded;

// Lowest byte first, as both kinds of number in the pilot file are stored: i32(300) gives 44, 1,
// 0, 0. The shifts keep the sign, so i32(-1) gives four bytes of 0xFF.
std::string i32(int value) {
    return bytes({value, value >> 8, value >> 16, value >> 24});
}

using Config = FrontEndTest;

TEST_F(Config, EveryKeyIsReadAndWrittenBack) {
    // Without a file the read reports failure and the settings stand at their defaults, which the
    // next check pins.
    EXPECT_FALSE(config_read());
    EXPECT_EQ((std::array<int, 3>{Digi_volume, Midi_volume, NetworkPort}),
              (std::array{4, 4, 20736}));

    // The same text serves as input and as expected output, so these keys must come back in this
    // order and in this notation, hexadecimal included.
    const std::string head =
        "DigiDeviceID=0xe0\nDigiPort=0x220\nDigiIrq=5\nDigiDma=1\nDigiVolume=3\n"
        "MidiDeviceID=0xa002\nMidiPort=0x388\nMidiVolume=7\nStereoReverse=1\nGammaLevel=2\n"
        "DetailLevel=5,0,1,2,4,4,0\n";
    const std::string mission = "LastMission=123456789012345678901";
    // The overlong values test the cuts: the mission has 25 digits and 21 are kept, the pilot's
    // twelve characters become eight. The joystick's nines must not survive, since the file is
    // written back with zeros.
    test::write_file("vorlune.cfg", head + "JoystickMin=9,9,9,9\nLastPlayer=twelve_chars\n" +
                                        mission + "2345\nNetworkPort=4000\n");
    ASSERT_TRUE(config_read());
    EXPECT_EQ(Digi_fx_device, 0xe0);
    // 20 is not among the numbers on the DetailLevel line, so the depth is worked out from them
    // and not copied.
    EXPECT_EQ(Segment_view_depth, 20);
    EXPECT_EQ(Last_player_name, "twelve_c");

    // The written file must still say MidiDeviceID=0xa002 after this change, so the line does not
    // follow this variable.
    Digi_midi_device = 1;
    ASSERT_TRUE(config_write());
    // LastPlayer now names the local player, ace, and not the name that was read. JoystickCen and
    // JoystickMax appear although the input had neither.
    const std::string text =
        head + "JoystickMin=0,0,0,0\nJoystickCen=0,0,0,0\nJoystickMax=0,0,0,0\nLastPlayer=ace\n" +
        mission + "\nNetworkPort=4000\n";
    EXPECT_EQ(test::read_text_file("vorlune.cfg"), text);

    // A write that fails must leave the earlier file whole. The volume is changed first, so a
    // partly or newly written file would differ from the text.
    block_writing("vorlune.cfg");
    Digi_volume = 0;
    EXPECT_FALSE(config_write());
    EXPECT_EQ(test::read_text_file("vorlune.cfg"), text);
}

// "Key=" reads as 0 or as the empty text: the empty names that the game writes come back empty.
TEST_F(Config, AFileWithoutPilotOrMissionReadsBackAsItWasWritten) {
    local_player().name.clear();
    Last_mission_name = "";
    Digi_volume = 6;
    Detail_level = 2;
    ASSERT_TRUE(config_write());
    const std::string written = test::read_text_file("vorlune.cfg");
    ASSERT_NE(written.find("\nLastPlayer=\nLastMission=\n"), std::string::npos);

    // Overwritten in memory so that the empty value has to come from the file: a reader that
    // skipped empty values would leave "other" here.
    Last_mission_name = "other";
    ASSERT_TRUE(config_read());
    EXPECT_EQ((std::array{Digi_volume, Detail_level}), (std::array{6, 2}));
    EXPECT_TRUE(Last_player_name.empty());
    EXPECT_TRUE(Last_mission_name.empty());
    ASSERT_TRUE(config_write());
    EXPECT_EQ(test::read_text_file("vorlune.cfg"), written);
}

// Offsets into a pilot file with one mission: a 20-byte header and 13 bytes for the mission give
// 33, four macros of 35 bytes lead to 173, and 350 bytes of bindings lead to 523. Each further
// mission would move all three by 13.
class PilotFile : public FrontEndTest {
protected:
    // With one mission in the table.
    static constexpr int MACROS = 33, BINDINGS = 173, CONTROL_TYPE = 523;
    // The sum of the fields that with_saves() writes for one game: 28 for the description, 124 for
    // the ship, three numbers, 12 bytes of padding and two more numbers.
    static constexpr int EMBEDDED_SAVE_SIZE = 184;

    PilotFile() {
        // The first function runs the game's code while the second presses the keys that answer
        // its menu. The file written next becomes the pattern that the tests patch.
        script([] { EXPECT_TRUE(player_new_config()); }, [] { hit({KEY_UP, KEY_ENTER}); });
        EXPECT_EQ(player_file_write(), 0);
        good = test::read_text_file("ace.plr");
    }

    static int read(const std::string& contents) {
        test::write_file("ace.plr", contents);
        return player_file_read();
    }

    // Replaces as many bytes as the patch has, so the length and all other offsets stay as they
    // were. The patch must end within the file, or the result grows. The pattern itself is copied,
    // not changed.
    std::string with(size_t offset, const std::string& patch) const {
        return std::string(good).replace(offset, patch.size(), patch);
    }

    // Twenty bytes: the version is at offset 4, the count at 8, the difficulty (3) at 12 and
    // auto-leveling (off) at 16. Both settings differ from those in the pattern, so a test can
    // tell which header was read.
    static std::string header(int version, int count) {
        return "RLPK" + bytes({version, 0, 16, 0}) + i32(count) + i32(3) + i32(0);
    }

    std::string good;
};

TEST_F(PilotFile, HasItsLayout) {
    // 512 is everything but the missions: 20 of header, 140 of macros, 350 of bindings and 2 for
    // the control type and sensitivity. The 13 is one mission, a 9-byte name and a 4-byte level.
    ASSERT_EQ(good.size(), 512U + 13);
    EXPECT_EQ(good.substr(0, MACROS),
              "RLPK" + bytes({7, 0, 16, 0}) + i32(1) + i32(1) + i32(1) + padded("", 9) + i32(1));
    EXPECT_EQ(good.substr(MACROS + 3 * 35, 35), padded(game_text(544), 35));
    EXPECT_EQ(good.substr(BINDINGS, 50),
              bytes({200, 72, 208, 80, 203, 75, 205, 77, 56,  -1, -1, 79, -1, 81, -1, 74, -1,
                     78,  -1, -1,  16, 71,  18, 73,  29, 157, 57, -1, 33, -1, 30, -1, 44, -1,
                     48,  -1, 19,  -1, -1,  -1, -1,  -1, -1,  -1, 15, -1, -1, -1, -1, -1}));
    EXPECT_EQ(good.substr(BINDINGS + 3 * 50, 28),
              bytes({0, 1, -1, -1, 2, -1, 7, 15, 19, 11, -1, -1, -1, 1,
                     0, 0, 0,  -1, 0, -1, 0, -1, 0,  -1, 0,  -1, 3,  -1}));
    EXPECT_EQ(good.substr(CONTROL_TYPE), bytes({CONTROL_MOUSE, 8}));

    // The pattern's own header is cut off at byte 20 and a new one put before the rest, which
    // keeps its mission entry.
    const std::string changed = header(7, 1) + with(CONTROL_TYPE, bytes({2, 5})).substr(20);
    ASSERT_EQ(read(changed), 0);
    EXPECT_TRUE(Player_default_difficulty == 3 && !Auto_leveling_on && Control_sensitivity == 5);
    EXPECT_EQ(kc_joystick[BUTTON_FIRE_PRIMARY].value, 5);
    // Writing back what was just read and comparing whole files covers the fields that have no
    // check of their own.
    player_file_write();
    EXPECT_EQ(test::read_text_file("ace.plr"), changed);
}

TEST_F(PilotFile, OlderVersionsAreRead) {
    const std::string no_saves(10 * EMBEDDED_SAVE_SIZE, '\0');
    // These versions carry ten saved games between the missions and the macros. Zeros mean empty
    // places, so nothing has to be moved to slot files here.
    const std::string rest = no_saves + good.substr(MACROS);
    // In version 5 the number after the version is a level and no mission table follows: 6 is read
    // as 6, but 7 as 8. Version 6 has the table, and the entries "" and "keshram" both count for
    // the current mission, the higher one winning: 7 against 2, then 3 against 9.
    const struct {
        std::string file;
        int highest;
    } cases[] = {
        {header(5, 6) + rest, 6},
        {header(5, 7) + rest, 8},
        {header(6, 2) + padded("", 9) + i32(7) + padded("keshram", 9) + i32(2) + rest, 7},
        {header(6, 2) + padded("", 9) + i32(3) + padded("keshram", 9) + i32(9) + rest, 9},
    };
    for (const auto& c : cases) {
        // Set to something other than the file's value, so the check after the call shows that
        // asking for the highest level reads the whole pilot file.
        Config_control_type = CONTROL_KEYBOARD;
        test::write_file("ace.plr", c.file);
        EXPECT_EQ(player_highest_level_get(), c.highest);
        EXPECT_EQ(Config_control_type, CONTROL_MOUSE);
        // Asking for a level only reads: the file keeps its older version until something writes
        // it.
        EXPECT_EQ(test::read_text_file("ace.plr"), c.file);
    }
    // A mission that the table does not list has no level reached.
    Current_mission_filename = "addon";
    EXPECT_EQ(player_highest_level_get(), 0);
}

TEST_F(PilotFile, TheOldestVersionGivesUpItsSavedGames) {
    const std::string ship = padded("ace", 124);
    // It goes into the second of the ten places, behind an empty one, so it must end up in the
    // file of slot 1.
    const std::string save =
        padded("Halfway", 28) + ship + i32(2) + i32(0) + i32(0) + padded("", 12) + i32(3) + i32(0);
    // Version 4 has four macros of 25 bytes. The first fills its field with no zero at the end, so
    // a reader that looked for one would run on into the "b" behind it.
    const std::string macros = std::string(25, 'a') + padded("b", 75);
    ASSERT_EQ(
        read(header(4, 3) + padded(padded("", EMBEDDED_SAVE_SIZE) + save, 10 * EMBEDDED_SAVE_SIZE) +
             macros + good.substr(BINDINGS)),
        0);
    // The single level of 3 turns into one mission entry with an empty name, and each macro is
    // widened from 25 to 35 bytes. The bindings pass through unchanged.
    EXPECT_EQ(test::read_text_file("ace.plr"), header(7, 1) + padded("", 9) + i32(3) +
                                                   padded(std::string(25, 'a'), 35) +
                                                   padded("b", 105) + good.substr(BINDINGS));
    EXPECT_TRUE(os_file_exists("ace.sg1"));
}

class OldestPilotFile : public PilotFile {
protected:
    // Of version 4, with a saved game in each of these slots, described by its slot.
    std::string with_saves(std::initializer_list<int> slots) const {
        std::string saves;
        for (int slot = 0; slot < 10; ++slot) {
            // An empty place still takes its 184 bytes, since a game's slot is told by its
            // position.
            if (std::ranges::find(slots, slot) == slots.end())
                saves += padded("", EMBEDDED_SAVE_SIZE);
            else
                saves += padded("Old " + std::to_string(slot), 28) + padded("ace", 124) + i32(2) +
                         i32(0) + i32(0) + padded("", 12) + i32(3) + i32(0);
        }
        return header(4, 3) + saves + padded("b", 100) + good.substr(BINDINGS);
    }

    static std::string slot_file(int slot) { return "ace.sg" + std::to_string(slot); }

    // The word "mine" is not a saved game that can be previewed, which lets slots_held() tell
    // these files from the moved ones.
    static void take_slots(std::initializer_list<int> slots) {
        for (const int slot : slots)
            test::write_file(slot_file(slot), "mine");
    }

    // The description of each slot's saved game, "mine" for one of the test's, "" for none.
    static std::vector<std::string> slots_held() {
        std::vector<std::string> held;
        for (int slot = 0; slot < 10; ++slot) {
            // The preview is tried first, and the raw text is used only for a file that yields
            // none. A slot without a file gives an empty string.
            const auto preview = saved_preview_read(slot_file(slot));
            held.push_back(preview                           ? preview->description.c_str()
                           : os_file_exists(slot_file(slot)) ? test::read_text_file(slot_file(slot))
                                                             : "");
        }
        return held;
    }

    // Tells a rewritten file from a kept one by its version: 7 after the move, 4 before it.
    static bool is_current(const std::string& file) { return file.substr(4, 2) == bytes({7, 0}); }
};

// Every one of them has a file before the pilot file lets them go: its own slot's when that is
// free, else the first free one left.
TEST_F(OldestPilotFile, SavedGamesThatMeetTakenSlotsTakeFreeOnes) {
    // Old 2 finds its own slot free and keeps it, then Old 0 and Old 1 go to 3 and 4. Handing out
    // slots strictly in turn would have put Old 0 into slot 2.
    take_slots({0, 1});
    EXPECT_EQ(read(with_saves({0, 1, 2})), 0);
    EXPECT_THAT(slots_held(), testing::ElementsAre("mine", "mine", "Old 2", "Old 0", "Old 1", "",
                                                   "", "", "", ""));
    EXPECT_TRUE(is_current(test::read_text_file("ace.plr")));
}

// The move is all or nothing. With two games to place, a single free slot is left unused, so the
// slots held afterwards equal those held before.
TEST_F(OldestPilotFile, SavedGamesThatFindTooFewFreeSlotsStayInTheFileAsItWas) {
    const struct {
        std::initializer_list<int> taken;
        const char* told;
        std::initializer_list<int> freed_later;
        std::vector<std::string> held_at_last;
    } cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         "no save slot is free",
         {1, 2},
         {"mine", "Old 0", "Old 4", "mine", "mine", "mine", "mine", "mine", "mine", "mine"}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8},
         "only one save slot is free",
         {1},
         {"mine", "Old 0", "mine", "mine", "mine", "mine", "mine", "mine", "mine", "Old 4"}},
    };
    for (const auto& c : cases) {
        // Each case starts from empty slots, since the one before left its files behind.
        for (int slot = 0; slot < 10; ++slot)
            os_remove_file(slot_file(slot));
        take_slots(c.taken);
        const std::vector<std::string> held = slots_held();
        const std::string old = with_saves({0, 4});
        script(
            [&] { EXPECT_EQ(read(old), 0); },
            [] {
                test::wait_for_menu("kept as it was");
                EXPECT_TRUE(test::menu_shows("ace.plr holds 2 saved games\nof an older version"));
                hit({KEY_ENTER});
            });
        // Told once: nothing is written, and reading it again says no more.
        script(
            [] {
                // A write now would replace the old file and lose the games in it, so it must fail
                // even though the settings have changed. The second function presses nothing, so
                // no box may open.
                Player_default_difficulty = 4;
                EXPECT_NE(player_file_write(), 0);
                player_highest_level_set(5);
            },
            [] {});
        EXPECT_EQ(test::read_text_file("ace.plr"), old);
        EXPECT_EQ(slots_held(), held);

        for (const int slot : c.freed_later)
            os_remove_file(slot_file(slot));
        // Reading tries the move again once there is room. In the second case slot 1 was freed and
        // slot 9 had been free all along, so Old 0 goes to 1 and Old 4 to 9.
        EXPECT_EQ(player_file_read(), 0);
        EXPECT_EQ(slots_held(), c.held_at_last);
        EXPECT_TRUE(is_current(test::read_text_file("ace.plr")));
    }
}

TEST_F(OldestPilotFile, SavedGamesThatCannotBeWrittenStayInTheFileAsItWas) {
    // The first case stops at the second game's file, the second at the rewritten pilot file after
    // both games have slot files. In either case the slot files already made must go again.
    const struct {
        std::string blocked;
        std::vector<std::string> told;
    } cases[] = {
        {"ace.sg1", {"ace.plr could\nnot be written"}},
        {"ace.plr", {game_text(TXT_PILOT_WRITE_ERROR), "without its saved games"}},
    };
    for (const auto& c : cases) {
        const std::string old = with_saves({0, 1});
        block_writing(c.blocked);
        script([&] { EXPECT_EQ(read(old), 0); },
               [&] {
                   for (const std::string& text : c.told) {
                       test::wait_for_menu(text);
                       hit({KEY_ENTER});
                   }
               });
        script([] { player_file_read(); }, [] {});  // as at the next level's start: told once
        EXPECT_EQ(test::read_text_file("ace.plr"), old);
        // Ten empty strings: Old 0 was written before the failure, and leaving it would keep the
        // same game in two places.
        EXPECT_EQ(slots_held(), std::vector<std::string>(10));

        // The obstacle stands at the temporary name, which shows that files are written there
        // first and then renamed. With it gone the next read completes the move.
        std::filesystem::remove(c.blocked + ".tmp");
        EXPECT_EQ(player_file_read(), 0);
        EXPECT_THAT(slots_held(),
                    testing::ElementsAre("Old 0", "Old 1", "", "", "", "", "", "", "", ""));
        for (int slot = 0; slot < 10; ++slot)
            os_remove_file(slot_file(slot));
    }
}

// The new file is already in place when its folder cannot be synced: the saved games have left
// it, so they stay in their own files.
TEST_F(OldestPilotFile, SavedGamesStayMovedWhenOnlyTheSyncOfTheRewrittenFileFails) {
    {
        // Lives only within these braces, so the writes further down sync normally.
        const test::SyncWatch failing = test::folder_sync_fails_after("ace.plr");
        script(
            [&] {
                EXPECT_EQ(read(with_saves({0, 1})), 0);
            },
            [] {
                test::wait_for_menu("ace.plr was written");
                hit({KEY_ENTER});
                test::wait_for_menu("into save slots of their own");
                EXPECT_FALSE(test::menu_shows("kept as it was"));
                hit({KEY_ENTER});
            });
    }
    const std::vector<std::string> moved = {"Old 0", "Old 1", "", "", "", "", "", "", "", ""};
    EXPECT_TRUE(is_current(test::read_text_file("ace.plr")));
    EXPECT_EQ(slots_held(), moved);

    // The pilot must not count as kept here. His changed difficulty reaches offset 12, and a
    // second read of the version 7 file moves nothing again.
    Player_default_difficulty = 4;
    EXPECT_EQ(player_file_write(), 0);
    EXPECT_EQ(player_file_read(), 0);
    EXPECT_EQ(test::read_text_file("ace.plr").substr(12, 4), i32(4));
    EXPECT_EQ(slots_held(), moved);
}

// One whose rename went through and whose folder then failed is taken back with the others, since
// the pilot file still holds it.
TEST_F(OldestPilotFile, ASavedGameWhoseFolderCannotBeSyncedIsTakenBackWithTheOthers) {
    const std::string old = with_saves({0, 1, 2});
    {
        // The failure comes at the second of three games, when Old 0 and Old 1 are both under
        // their final names. Afterwards no slot may hold anything.
        const test::SyncWatch failing = test::folder_sync_fails_after("ace.sg1");
        script([&] { EXPECT_EQ(read(old), 0); },
               [] {
                   test::wait_for_menu("ace.plr could\nnot be written");
                   hit({KEY_ENTER});
               });
    }
    EXPECT_EQ(test::read_text_file("ace.plr"), old);
    EXPECT_EQ(slots_held(), std::vector<std::string>(10));
}

// Thrown out of the sync hook to break off the move at a chosen point, as the end of the program
// would.
struct Killed {};

// A program ended while it moved them leaves some in slot files already, and the old pilot file
// holding them all: the next start finds those and writes only the others.
TEST_F(OldestPilotFile, SavedGamesThatAMoveCutShortLeftInSlotsAreNotMovedTwice) {
    // With slot 0 taken, Old 1 is the first to be placed and is found again, then Old 2 and Old 0
    // follow. In the last case slot 0 still says "Old 0" but holds another level, so Old 0 is
    // moved once more, into slot 3.
    const struct {
        std::initializer_list<int> taken;
        int moved_before_the_end;
        bool later_saved_over;  // the player's own game took the slot left, under the same name
        std::vector<std::string> held;
    } cases[] = {
        {{}, 1, false, {"Old 0", "Old 1", "Old 2", "", "", "", "", "", "", ""}},
        {{}, 3, false, {"Old 0", "Old 1", "Old 2", "", "", "", "", "", "", ""}},
        {{0}, 1, false, {"mine", "Old 1", "Old 2", "Old 0", "", "", "", "", "", ""}},
        {{}, 1, true, {"Old 0", "Old 1", "Old 2", "Old 0", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        for (int slot = 0; slot < 10; ++slot)
            os_remove_file(slot_file(slot));
        take_slots(c.taken);
        const std::string old = with_saves({0, 1, 2});
        {
            int folders_synced = 0;
            const test::SyncWatch killing([&](const test::synced_file& file) {
                // Only folder syncs are counted. One follows each game's rename, so a count of 3
                // stops with all three games in slots and the pilot file not yet rewritten.
                if (file.is_folder && ++folders_synced == c.moved_before_the_end)
                    throw Killed();
                return 0;
            });
            EXPECT_THROW(read(old), Killed);
        }
        EXPECT_EQ(test::read_text_file("ace.plr"), old);
        if (c.later_saved_over) {
            std::string other_game = test::read_text_file(slot_file(0));
            other_game[5041] = 2;  // its level
            test::write_file(slot_file(0), other_game);
        }

        EXPECT_EQ(player_file_read(), 0);
        EXPECT_EQ(slots_held(), c.held);
        EXPECT_TRUE(is_current(test::read_text_file("ace.plr")));
    }
}

// Deleting a pilot whose old file was kept leaves nothing to keep: a new pilot under that name
// has his own file, and keeps what changes.
TEST_F(OldestPilotFile, ANewPilotInTheNameOfADeletedKeptOneIsWritten) {
    // With no slot free the one saved game cannot move, which puts the name ace among the pilots
    // whose files are not written.
    take_slots({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    script([&] { EXPECT_EQ(read(with_saves({0})), 0); },
           [] {
               test::wait_for_menu("kept as it was");
               hit({KEY_ENTER});
           });
    ASSERT_TRUE(os_remove_file("ace.plr"));
    script([] { EXPECT_TRUE(player_new_config()); }, [] { hit({KEY_UP, KEY_ENTER}); });
    EXPECT_EQ(player_file_write(), 0);
    EXPECT_TRUE(is_current(test::read_text_file("ace.plr")));

    Player_default_difficulty = 4;
    EXPECT_EQ(player_file_write(), 0);
    EXPECT_EQ(test::read_text_file("ace.plr").substr(12, 4), i32(4));
}

TEST_F(PilotFile, ADamagedFileOrOneOfTheSecondGameIsRefusedAndChangesNothing) {
    const std::string second_games = padded("RLPK" + bytes({24, 0, 0x40, 1, 1, 0}), 720);
    Player_default_difficulty = 4;
    // Each entry breaks one rule: the opening letters, versions 3 and 8, the byte after the
    // version, the count, the length. The count of 101 is padded to 2000 bytes, more than the 1825
    // it would need, so the limit of 100 must refuse it. Version 6 lacks its saved games here.
    for (const std::string& refused :
         {""s, with(0, "X"), with(4, bytes({3})), with(6, bytes({15})), with(4, bytes({8})),
          second_games, padded(with(8, i32(101)), 2000), with(8, i32(-1)), with(4, bytes({6})),
          good.substr(0, good.size() - 1)}) {
        EXPECT_EQ(answer([&] { return read(refused); }, {KEY_ENTER}), PILOT_FILE_REFUSED);
        // Setting a level would rewrite the file, so it must meet the same refusal and leave the
        // damaged bytes as they are.
        script([] { player_highest_level_set(5); }, [] { hit({KEY_ENTER}); });
        EXPECT_EQ(Player_default_difficulty, 4);
        EXPECT_EQ(test::read_text_file("ace.plr"), refused);
    }
}

TEST_F(PilotFile, ValuesOutOfRangeTakeTheirDefaults) {
    // The count at offset 8 is spared, so the length still fits and the file is accepted. Every
    // byte behind it becomes 0xF0.
    ASSERT_EQ(read(with(12, std::string(good.size() - 12, '\xF0'))), 0);
    EXPECT_EQ((std::array{Player_default_difficulty, Config_control_type, Control_sensitivity}),
              (std::array{1, 0, 8}));
    EXPECT_EQ(kconfig_settings[CONTROL_MOUSE][AXIS_PITCH], MOUSE_VERTICAL);
    // Fields filled to the brim lose their last byte to the terminator: 34 of 35 characters for a
    // macro, 8 of 9 for a mission's name.
    EXPECT_EQ(multi_chat_macros[3].size(), 34U);
    EXPECT_EQ(Pilot_highest_levels[0].mission.size(), 8U);
}

TEST_F(PilotFile, AFailedWriteIsReportedAndLeavesTheOldFile) {
    Player_default_difficulty = 4;
    block_writing("ace.plr");
    // The error is the system's own, for a folder standing where the temporary file should be
    // opened.
    EXPECT_EQ(answer(player_file_write, {KEY_ENTER}), EISDIR);
    EXPECT_EQ(test::read_text_file("ace.plr"), good);
}

TEST_F(PilotFile, TheHundredAndFirstMissionReplacesTheLast) {
    Pilot_highest_levels.resize(100, {"other", 9});
    // The full table has to be on disk first, because setting a level reads the pilot file before
    // it changes it.
    player_file_write();
    Current_mission_filename = "new";
    player_highest_level_set(2);
    const std::string file = test::read_text_file("ace.plr");
    EXPECT_EQ(file.size(), 512U + 1300);
    // Entry 99 is the last of the hundred and starts at 20 + 99 * 13 = 1307. The file has not
    // grown past 1300 bytes of missions.
    EXPECT_EQ(file.substr(20 + 99 * 13, 13), padded("new", 9) + i32(2));
}

}  // namespace
