/*
 * Saves a running game, changes the bytes or the game, restores, and compares what a new save
 * would then hold. The offsets below describe the file, `patched` damages one word of it, and
 * `world_of` strips what may rightly differ between two saves of the same state. Restoring runs
 * inside the program through `start_in_program`, and the result has to be read in that same step,
 * because the next frame already moves the world. The later tests go through the menus, pilots,
 * briefings and saves taken out of old pilot files.
 */
#include "flow/saved_game.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "cfile/cfile.h"
#include "data/game_text.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/embedded_save.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "game/menu_script.h"
#include "game/saved_records.h"
#include "misc/text.h"
#include "platform/os/files.h"
#include "robots/ai.h"
#include "weapons/selection.h"
#include "world/door.h"
#include "world/reactor.h"
#include "world/station.h"
#include "world/wall.h"

namespace {

using Bytes = std::vector<uint8_t>;
using sample::Mine;
using SavedGame = GameTest;

// Byte offsets into the file, in the order in which it is written. Nothing is aligned: the mission
// name takes 9 bytes, from 5032 to 5040, so the level stands at the odd offset 5041 and all words
// after it are read byte by byte.
constexpr size_t VERSION = 4;
constexpr size_t BETWEEN_LEVELS = 5028;
constexpr size_t MISSION = 5032;
constexpr size_t LEVEL = 5041;
constexpr size_t CLOCK = 5049;
constexpr size_t PILOT = 5053;
constexpr size_t WEAPONS = 5169;
constexpr size_t DIFFICULTY = 5171;
constexpr size_t OBJECT_COUNT = 5183;
// The object records follow their count directly, so everything behind them has to be found from
// the number of objects or from the end of the file.
constexpr size_t FIRST_OBJECT = 5187;
constexpr size_t OBJECT_SIZE = 264;
// Of fixed size, with 350 records however few robots the mine has. Together with the fixed tail
// this lets a test find the block by counting back from the end.
constexpr size_t AI_SIZE = 8 + 350 * 184 + 2508 * 16 + 13 * 4;
constexpr size_t TAIL_SIZE = 24;

int word_at(const Bytes& file, size_t offset) {
    return static_cast<int>(read_le_u32(&file.at(offset)));
}

// Takes the file by value, so the caller's copy stays whole and one good save can serve many
// cases. Four bytes are always written, lowest first: a 5 at `WEAPONS` also sets the second weapon
// and the two low bytes of the difficulty to 0.
Bytes patched(Bytes file, size_t offset, int word) {
    for (int i = 0; i < 4; i++)
        file.at(offset + i) = static_cast<uint8_t>(word >> (8 * i));
    return file;
}

Bytes save_now(bool between_levels = false) {
    EXPECT_TRUE(state_save_to_file("now.sg0", "Now", between_levels));
    return test::read_file("now.sg0");
}

// Calls `afterwards` before the next frame has run.
void start_restoring(const Bytes& file, const std::function<void(bool)>& afterwards) {
    test::write_file("in.sg0", file);
    // The callable is copied into the posted step, but whatever it holds by reference must live
    // until it has run. Callers therefore wait for it before they return.
    test::start_in_program([afterwards] { afterwards(state_restore_all_sub("in.sg0", false)); });
}

// What a save would hold right after restoring the file.
Bytes saved_again(const Bytes& file) {
    Bytes again;
    // A failed restore gives one byte instead of none, or the wait below would not see an end.
    start_restoring(file, [&](bool restored) { again = restored ? save_now() : Bytes(1); });
    test::wait_until([&] { return !again.empty(); });
    return again;
}

// The picture is drawn anew, and objects are linked into their segments anew.
Bytes world_of(Bytes file) {
    for (int i = 0; i < word_at(file, OBJECT_COUNT); i++) {
        // Clearing the two words does not move anything, so the count and all later records stay
        // where they are.
        const size_t record = FIRST_OBJECT + i * OBJECT_SIZE;
        file = patched(patched(file, record + 6, 0), record + OBJECT_SIZE - 4, 0);
    }
    return {file.begin() + BETWEEN_LEVELS, file.end()};
}

// Gives the save a wall with a door, a robot, a hostage and a reactor to hold. The corridor has
// segments 0 to 7, so 8 is the first number that is out of range.
Mine busy_mine() {
    Mine mine = sample::corridor(8);
    mine.door({1, Mine::FRONT});
    mine.robot(sample::BOT_DRONE, 4);
    mine.hostage(3);
    mine.reactor(7);
    return mine;
}

TEST_F(SavedGame, HasItsLayout) {
    play(busy_mine(), [] {
        player& me = local_player();
        me.score = 1234;
        me.secondary_ammo[4] = 7;
        me.total_hours = 9;
        Secondary_weapon = 3;
        Turbo_cheat = Ghost_cheat = true;
        const Bytes file = save_now();

        // Four letters, the version 7 as a word, then the description that `save_now` gives.
        EXPECT_EQ(std::string(file.begin(), file.begin() + 12),
                  std::string("KGSS\7\0\0\0Now\0", 12));
        EXPECT_EQ(word_at(file, LEVEL), 1);
        EXPECT_EQ(word_at(file, CLOCK), Game_clock);
        EXPECT_EQ(file[PILOT + 66], 7);
        EXPECT_EQ(word_at(file, PILOT + 72), 1234);
        // Starts one byte early to cover four fields at once. From the lowest byte up it holds 9
        // hours, primary weapon 0, secondary weapon 3 and difficulty 1.
        EXPECT_EQ(word_at(file, WEAPONS - 1), 0x01030009);  // hours, weapons, difficulty
        EXPECT_EQ(word_at(file, OBJECT_COUNT - 4), 1);
        EXPECT_EQ(word_at(file, file.size() - 8), 1);
        const size_t tables = 6 * 4 + (Highest_object_index + 1) * OBJECT_SIZE + Num_walls * 24 +
                              Num_fuelcenters * 40;
        // The exact size catches a field that is added, dropped or resized anywhere in the file,
        // also in the parts that no check above reads.
        EXPECT_EQ(file.size(),
                  OBJECT_COUNT + tables + 8 * 36 + 8 + 42 + 20 + AI_SIZE + 900 + TAIL_SIZE);
        // A save between levels has no world: it breaks off where the object count would stand and
        // goes on with the tail, which makes 5183 + 24 = 5207 bytes.
        EXPECT_EQ(save_now(true).size(), OBJECT_COUNT + TAIL_SIZE);
    });
}

TEST_F(SavedGame, ComesBackAsItWasInEveryLayout) {
    play(busy_mine(), [] {
        // An opening door, a destroyed reactor and fresh shots make sure that states in the middle
        // of a change are saved too.
        door_open(1, Mine::FRONT);
        reactor_destroyed(nullptr);
        test::hold_key(KEY_LCTRL, 0.5);
        const Bytes file = save_now();
        // Lets the game move on, so that a restore which did nothing would not compare equal.
        test::hold_key(KEY_A, 2);
        EXPECT_EQ(world_of(saved_again(file)), world_of(file));

        // Turns the save into the layout of version 6, which has no tail and object records that
        // are 3 bytes shorter. What is saved after restoring it must still match the full file,
        // tail included.
        Bytes old = patched(file, VERSION, 6);
        old.resize(old.size() - TAIL_SIZE);
        // Goes from the last record to the first, because each erase shifts all that lies behind
        // it and would spoil the offsets of records still to be cut.
        for (int i = word_at(file, OBJECT_COUNT); i > 0; i--) {
            const auto end = old.begin() + static_cast<int>(FIRST_OBJECT + i * OBJECT_SIZE);
            old.erase(end - 3, end);
        }
        test::hold_key(KEY_A, 2);
        EXPECT_EQ(world_of(saved_again(old)), world_of(file));
    });
}

TEST_F(SavedGame, OneThatCannotBeRestoredChangesNothing) {
    play(busy_mine(), [] {
        const Bytes good = save_now();
        // The wall count stands right behind the last object record, and the first wall follows 4
        // bytes later.
        const size_t walls = FIRST_OBJECT + OBJECT_SIZE * (Highest_object_index + 1);
        const size_t ai = good.size() - TAIL_SIZE - 900 - AI_SIZE;
        Bytes in_arena = good;
        std::ranges::copy(std::string_view("arena"), in_arena.begin() + MISSION);
        const char* damaged = "is damaged";
        // Each case breaks one thing in a good file. Versions 6 and 7 are read, so 5 is damaged
        // while 22 gets its own message. Limits are tried with the first value beyond them: level
        // 28 of 27, difficulty 5 where 4 is the hardest, 351 objects where 350 fit, and segment 8
        // of the corridor. The last case lacks a single byte.
        const std::pair<Bytes, const char*> cases[] = {
            {patched(good, VERSION, 22), "later game"},
            {patched(good, MISSION, 'q'), "Unable to load mission\n'q'"},
            {in_arena, damaged},
            {patched(good, 0, 0), damaged},
            {patched(good, VERSION, 5), damaged},
            {patched(good, LEVEL, 28), damaged},
            {patched(good, LEVEL, 2), damaged},
            {patched(good, BETWEEN_LEVELS, 1), damaged},  // before level 0
            {patched(good, PILOT + 16, 1), damaged},      // the ship
            {patched(good, WEAPONS, 5), damaged},
            {patched(good, DIFFICULTY, 5), damaged},
            {patched(good, OBJECT_COUNT, 351), damaged},
            {patched(good, OBJECT_COUNT, -1), damaged},
            {patched(good, FIRST_OBJECT + 14, 8), damaged},  // a segment
            {patched(good, walls, 176), damaged},
            {patched(good, walls + 4, 8), damaged},
            {patched(good, walls + 20, 2), damaged},  // a door with trigger 0
            {patched(good, ai + 4, -5), damaged},
            {Bytes(good.begin(), good.end() - 1), damaged},
        };
        // Moves the game away from the good save, so that a file restored in part would show.
        test::hold_key(KEY_A, 1);
        const auto refused = [](const Bytes& file, std::string_view message) {
            test::write_file("in.sg0", file);
            // Both saves are taken in the same step as the refused restore. The script goes on
            // meanwhile and closes the box with the reason.
            test::start_in_program([] {
                const Bytes before = save_now();
                EXPECT_FALSE(state_restore_all_sub("in.sg0", false));
                EXPECT_TRUE(world_of(save_now()) == world_of(before));
            });
            test::dismiss_box(message);
        };
        for (const auto& [file, message] : cases) {
            // The distance from the first case is its index, which a failure then reports.
            SCOPED_TRACE(&file - &cases[0].first);
            refused(file, message);
        }
        const int robot = object_number(*object_first_of_type(OBJ_ROBOT));
        const int hostage = object_number(*object_first_of_type(OBJ_HOSTAGE));
        const std::vector<Bytes> without_a_ship = test::saved_games_without_a_ship(
            good, FIRST_OBJECT, PILOT + 16, local_player().objnum, robot, hostage);
        for (const Bytes& file : without_a_ship) {
            SCOPED_TRACE(testing::Message() << "without a ship " << &file - &without_a_ship[0]);
            refused(file, damaged);
        }

        // A level file that cannot be read is not the saved game's fault.
        const std::string level(mission_level_file(1));
        // The word at byte 8 gives the place of the mine data, so the first cut falls just inside
        // it. The others leave half of the level or nothing.
        const Bytes whole = *cfile_read_all(level);
        const size_t mine_offset = read_le_u32(&whole.at(8));
        const Bytes levels[] = {
            Bytes(whole.begin(), whole.begin() + mine_offset + 40),  // in the segments
            Bytes(whole.begin(), whole.begin() + whole.size() / 2),
            Bytes{},
        };
        // These cases come last, because nothing in this test puts the level file back. The save
        // itself is the good one, so the message has to name the level.
        for (const Bytes& file : levels) {
            SCOPED_TRACE(testing::Message() << "level of " << file.size() << " bytes");
            test::replace_file(level, file);
            refused(good, text_format("The level file\n<%s>\ncannot be read", level.c_str()));
        }
        // None of the refused files may leave another mission loaded, and the built-in one has 27
        // levels.
        EXPECT_EQ(Last_level, 27);
    });
}

// The cheat forces the hardest difficulty only for as long as it is on.
TEST_F(SavedGame, TheHardestRobotsCheatKeepsTheDifficultyToGoBackTo) {
    play(busy_mine(), [] {
        // Runs the check inside the restoring step, before a frame can change anything. The wait
        // keeps `done` alive for as long as the posted step refers to it.
        const auto restore = [](const Bytes& file, const std::function<void()>& check) {
            bool done = false;
            start_restoring(file, [&](bool restored) {
                EXPECT_TRUE(restored);
                check();
                done = true;
            });
            test::wait_until([&] { return done; });
        };
        Difficulty_level = 1;
        robots_hardest_on();
        const Bytes with_cheat = save_now();
        // The file holds the chosen difficulty 1, not the 4 that the cheat forces meanwhile.
        EXPECT_EQ(word_at(with_cheat, DIFFICULTY), 1);
        robots_hardest_off();
        restore(with_cheat, [] {
            EXPECT_TRUE(Hardest_firing_active);
            EXPECT_EQ(Difficulty_level, 4);
            robots_hardest_off();
            EXPECT_EQ(Difficulty_level, 1);
        });

        Difficulty_level = 2;
        const Bytes without = save_now();
        // The cheat is now on over difficulty 0, and the restore has to end it and bring 2.
        // Neither the forced 4 nor the remembered 0 may survive.
        Difficulty_level = 0;
        robots_hardest_on();
        restore(without, [] {
            EXPECT_FALSE(Hardest_firing_active);
            EXPECT_EQ(Difficulty_level, 2);
        });
    });
}

// The level set-up of a restore from the menu leaves the reactor whole, which the file then
// destroys.
TEST_F(SavedGame, AReactorThatACheatDestroyedHoldsItsFireAfterARestore) {
    Mine mine = sample::corridor(3, 40);
    mine.reactor(2);
    play(mine, [] {
        // Proves first that this reactor can hit the ship from where it stands. Without that,
        // losing no shields at the end would mean nothing.
        test::wait_until([] { return local_player().shields < 100.0_fix; }, 10);
        reactor_destroyed(nullptr);
        const Bytes file = save_now();
        // Puts the flag back as a fresh level would have it, so only the file can set it again.
        Control_center_destroyed = false;
        bool done = false;
        start_restoring(file, [&](bool restored) {
            EXPECT_TRUE(restored);
            done = true;
        });
        test::wait_until([&] { return done; });
        EXPECT_TRUE(Control_center_destroyed);
        EXPECT_EQ(test::shields_lost_to_reactor(5), 0);
    });
}

TEST_F(SavedGame, AFailedWriteIsReportedAndLeavesTheOldFile) {
    play(busy_mine(), [] {
        test::write_file("test.sg0", "old");
        // A directory in the place of the temporary file makes the write fail with EISDIR before
        // the real slot is touched.
        os_make_directory("test.sg0.tmp");
        test::hit_key(KEY_ALTED | KEY_F2);
        test::wait_for_menu("Save Game");
        // The first Enter opens the slot for its description, the second one saves.
        test::type_text("\nx\n");
        test::wait_for_menu("Error writing savegame.");
        EXPECT_THAT(test::menu_text(), testing::HasSubstr(std::strerror(EISDIR)));  // the reason
        test::dismiss_box("Error writing savegame.");
        EXPECT_EQ(test::read_text_file("test.sg0"), "old");
    });
}

TEST_F(SavedGame, OneFromABriefingGoesOnWithThatBriefing) {
    run_program([] {
        test::create_pilot();
        test::hit_key(KEY_ENTER);
        test::answer_until(KEY_ENTER, [] { return Function_mode == FMODE_GAME; });
        test::answer_until_flying(KEY_ESC);
        local_player().laser_level = 2;
        Difficulty_level = 3;
        test::start_in_program([] { level_advance(false); });
        test::wait_seconds(2);
        test::hit_key(KEY_ALTED | KEY_F2);
        test::wait_for_menu("Save Game");
        // Up from the first slot goes round to the last, which is test.sg9.
        test::hit_key(KEY_UP);
        test::type_text("\nTwo\n");
        test::answer_until_flying(KEY_ESC);
        const Bytes file = test::read_file("test.sg9");
        // The bytes from 28 up to `BETWEEN_LEVELS` are the picture. More than three different
        // values show that it is not blank.
        EXPECT_GT(std::set(file.begin() + 28, file.begin() + BETWEEN_LEVELS).size(), 3);

        local_player().laser_level = 0;
        // Slot files are found by the pilot's name, so the file is copied to a slot of the new
        // pilot. Everything else that is changed here must come back from the file, but the name
        // must not.
        local_player().name = "heir";
        Difficulty_level = 0;
        test::write_file("heir.sg9", file);
        test::hit_key(KEY_ALTED | KEY_F3);
        test::menu_choose("Two");
        test::dismiss_box("Restore Game?");
        test::wait_seconds(2);
        // The briefing for level 2 is showing again and the level itself is entered only after it,
        // so the number is still 1.
        EXPECT_EQ(Current_level_num, 1);
        test::answer_until_flying(KEY_ESC);
        EXPECT_EQ(local_player().level, 2);
        EXPECT_EQ(local_player().laser_level, 2);
        EXPECT_EQ(local_player().name, "heir");
        EXPECT_EQ(Difficulty_level, 3);
    });
}

TEST_F(SavedGame, OneOutOfAnOldPilotFileIsThePilotsOwn) {
    in_main_menu([] {
        embedded_save save{"Halfway", {'.', '.', '/', 'x'}, 2, 1, 0, 3};
        // The old record has its own layout: the score lies at byte 76 here but at 72 in a new
        // save, and the hours at 121 instead of 115. The conversion has to move each field.
        save.player_record[44] = 5;    // lives
        save.player_record[76] = 99;   // score
        save.player_record[121] = 11;  // hours
        ASSERT_TRUE(pilot_convert_saved_game(4, save));
        test::menu_choose(game_text(TXT_LOAD_GAME));
        test::menu_choose("Halfway");
        test::answer_until_flying();
        EXPECT_EQ(Current_level_num, 3);
        // Lives, score and hours come from the record, difficulty 2 and primary weapon 1 from the
        // fields beside it.
        EXPECT_THAT(
            (std::array<int, 5>{local_player().lives, local_player().score,
                                local_player().total_hours, Difficulty_level, Primary_weapon}),
            testing::ElementsAre(5, 99, 11, 2, 1));
    });
}

// A genuine old pilot has no slot files, so one that is there is newer than the pilot file.
TEST_F(SavedGame, OneOutOfAnOldPilotFileLeavesASlotThatIsTaken) {
    in_main_menu([] {
        test::write_file("test.sg4", "mine");
        EXPECT_FALSE(pilot_convert_saved_game(4, {"Halfway", {}, 2, 1, 0, 3}));
        EXPECT_EQ(test::read_text_file("test.sg4"), "mine");
    });
}

}  // namespace
