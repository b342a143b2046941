#include "flow/saved_game.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/pilot.h"
#include "flow/pilot_file.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "game/menu_script.h"
#include "game/saved_records.h"
#include "game/simulation.h"
#include "misc/bytes.h"
#include "misc/text.h"
#include "platform/os/files.h"
#include "robots/ai.h"
#include "robots/boss.h"
#include "world/cloaking_wall.h"
#include "world/damage.h"
#include "world/door.h"
#include "world/markers.h"
#include "world/reactor.h"
#include "world/station.h"
#include "world/trigger.h"
#include "world/wall.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t DESCRIPTION = 8;
constexpr size_t MISSION = 5800;
constexpr size_t LEVEL = 5809;
constexpr size_t PILOT = 5821;
constexpr size_t DIFFICULTY = PILOT + 142 + 2;
constexpr size_t OBJECT_COUNT = DIFFICULTY + 8;
constexpr size_t FIRST_OBJECT = OBJECT_COUNT + 4;
constexpr size_t TAIL = 1816;  // from the multiplayer game id to the omega cannon's charge
constexpr size_t AUTOMAP = 900;
constexpr size_t OMEGA = 4;
constexpr size_t STATION = 40;

class SavedGame : public GameTest {};

int32_t int_at(const Bytes& file, size_t offset) {
    return static_cast<int32_t>(read_le_u32(&file.at(offset)));
}

std::string text_at(const Bytes& file, size_t offset) {
    return reinterpret_cast<const char*>(&file.at(offset));
}

Bytes save_now() {
    EXPECT_TRUE(state_save_to_file("now.sg0", "now", false));
    return test::read_file("now.sg0");
}

Bytes patched(Bytes file, size_t offset, int32_t value) {
    ByteWriter(std::span(file).subspan(offset)).i32(value);
    return file;
}

// The picture is drawn anew, and a restore links each segment's objects in its own order.
Bytes world_of(Bytes file) {
    std::fill_n(file.begin() + 28, 5000, 0);
    for (int i = 0; i < int_at(file, OBJECT_COUNT); ++i)
        std::fill_n(file.begin() + FIRST_OBJECT + 264 * i + 6, 4, 0);
    return file;
}

// Runs between two frames of the program, and waits for it.
void in_program(const std::function<void()>& routine) {
    bool done = false;
    test::start_in_program([&] {
        routine();
        done = true;
    });
    test::wait_until([&] { return done; });
}

void keys(std::initializer_list<int> codes) {
    for (const int code : codes) {
        test::wait_seconds(0.5);
        test::hit_key(code);
    }
    test::wait_seconds(1);
}

void save_in_first_slot(int letter) {
    keys({KEY_ALTED | KEY_F2, KEY_ENTER, letter, KEY_ENTER});
}

TEST_F(SavedGame, HasItsLayout) {
    play([] {
        local_player().score = 4321;
        const Bytes file = save_now();
        EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "KGSS");
        EXPECT_EQ(int_at(file, 4), 22);
        EXPECT_EQ(text_at(file, DESCRIPTION), "now");
        EXPECT_EQ(text_at(file, MISSION), Current_mission_filename.c_str());
        EXPECT_EQ(int_at(file, LEVEL), 1);
        EXPECT_EQ(int_at(file, 5817), Game_clock);
        EXPECT_EQ(text_at(file, PILOT), "test");
        EXPECT_EQ(int_at(file, PILOT + 96), 4321);
        EXPECT_EQ(int_at(file, DIFFICULTY), Difficulty_level);
        const int objects = Highest_object_index + 1;
        EXPECT_EQ(int_at(file, OBJECT_COUNT), objects);
        const size_t walls = FIRST_OBJECT + 264 * objects;
        EXPECT_EQ(int_at(file, walls), Num_walls);
        EXPECT_EQ(int_at(file, walls + 4 + 24 * Num_walls), 10);
        EXPECT_EQ(int_at(file, file.size() - 4), F1_0);   // the omega cannon's charge
        EXPECT_EQ(int_at(file, file.size() - 1800), -1);  // the first marker
    });
}

TEST_F(SavedGame, ARestoreBringsBackTheWorldOfAFight) {
    play([] {
        test::press_key(KEY_LCTRL);
        test::hold_key(KEY_A, 4);
        test::release_key(KEY_LCTRL);
        Bytes first, second;
        in_program([&] { first = save_now(); });
        test::hold_key(KEY_Z, 2);
        in_program([&] {
            ASSERT_TRUE(state_restore_all_sub("now.sg0", false, RESTORE_ORDINARY));
            second = save_now();
        });

        ASSERT_EQ(first.size(), second.size());
        first = world_of(first);
        second = world_of(second);
        EXPECT_EQ(std::ranges::mismatch(first, second).in1 - first.begin(), std::ssize(first));
    });
}

bool restore_now() {
    return state_restore_all_sub("now.sg0", false, RESTORE_ORDINARY);
}

// The level is set up for the game of the file, not for the one that ran before.
TEST_F(SavedGame, ARestoreSetsUpItsLevelAsTheSavedGameWas) {
    play([] {
        in_program([] {
            Difficulty_level = 1;
            Cheats_used = true;
            save_now();
            Difficulty_level = 4;
            Cheats_used = false;
            Pilot_highest_levels.clear();
            player_file_write();
            ASSERT_TRUE(restore_now());
            EXPECT_EQ(Difficulty_level, 1);
            EXPECT_EQ(Boss_weak_spot_dot, 0.125_fix);
            EXPECT_TRUE(Cheats_used);
            EXPECT_EQ(player_highest_level_get(), 0);
        });
    });
}

// The cheat forces the hardest difficulty only for as long as it is on.
TEST_F(SavedGame, TheHardestRobotsCheatKeepsTheDifficultyToGoBackTo) {
    play([] {
        in_program([] {
            Difficulty_level = 1;
            robots_hardest_on();
            EXPECT_EQ(int_at(save_now(), DIFFICULTY), 1);
            robots_hardest_off();
            ASSERT_TRUE(restore_now());
            EXPECT_TRUE(Hardest_firing_active);
            EXPECT_EQ(Difficulty_level, 4);
            robots_hardest_off();
            EXPECT_EQ(Difficulty_level, 1);

            Difficulty_level = 2;
            save_now();
            Difficulty_level = 0;
            robots_hardest_on();
            ASSERT_TRUE(restore_now());
            EXPECT_FALSE(Hardest_firing_active);
            EXPECT_EQ(Difficulty_level, 2);
        });
    });
}

// The level set-up of a restore from the menu leaves the reactor whole, which the file then
// destroys.
TEST_F(SavedGame, AReactorThatACheatDestroyedHoldsItsFireAfterARestore) {
    sample::Mine mine = sample::corridor(3, 40);
    mine.reactor(2);
    play(mine, [] {
        test::wait_until([] { return local_player().shields < 100.0_fix; }, 10);
        in_program([] {
            reactor_destroyed(nullptr);
            save_now();
            Control_center_destroyed = false;
            ASSERT_TRUE(restore_now());
        });
        EXPECT_TRUE(Control_center_destroyed);
        EXPECT_EQ(test::shields_lost_to_reactor(5), 0);

        // Shot down now, it leaves the countdown as it runs.
        const fix left = Reactor_countdown_time;
        reactor_take_damage(test::first_object(OBJ_CNTRLCEN), 10000.0_fix, local_player().objnum);
        EXPECT_EQ(Reactor_countdown_time, left);
    });
}

TEST_F(SavedGame, ACountdownGoesOnAsItWasAfterARestore) {
    play([] {
        int total = 0;
        in_program([&] {
            reactor_destroyed(nullptr);
            total = Reactor_total_countdown;
            save_now();
            Reactor_total_countdown = 0;  // as in a new run of the program
            ASSERT_TRUE(restore_now());
            EXPECT_EQ(Reactor_total_countdown, total);
        });
        test::forget_sounds();
        test::wait_seconds(7);
        EXPECT_GT(test::times_heard(SOUND_COUNTDOWN_SIREN), 0);

        // A lengthened countdown starts to speak anew.
        in_program([] {
            reactor_extend_countdown();
            test::forget_sounds();
        });
        test::wait_seconds(0.5);
        EXPECT_EQ(test::times_heard(SOUND_COUNTDOWN_BEGINS), 1);
    });
}

// What the game itself writes passes the check that comes before a restore.
TEST_F(SavedGame, EveryKindOfGameThatWasSavedComesBack) {
    sample::Mine mine = sample::corridor(8);
    mine.robot(sample::BOT_GUIDE, 3);
    mine.robot(sample::BOT_THIEF, 4);
    mine.reactor(7);
    mine.exit_tunnel({7, sample::Mine::FRONT});
    play(mine, [] {
        test::wait_seconds(2);
        in_program([] {
            marker_place(0, ConsoleObject->pos, ConsoleObject->segnum, ConsoleObject->orient);
            reactor_destroyed(object_first_of_type(OBJ_CNTRLCEN));
        });
        test::wait_seconds(2);
        in_program([] {
            save_now();
            ASSERT_TRUE(restore_now());
            EXPECT_TRUE(Control_center_destroyed);
            EXPECT_NE(Marker_object[0], -1);
        });
    });
}

// By the cheat.
void warp_to_level_two() {
    test::type_text("wormhole");
    test::wait_seconds(1);
    test::type_text("2");
    test::hit_key(KEY_ENTER);
    test::answer_until_flying();
}

// The file is checked against the level that it names, not against the one that runs.
TEST_F(SavedGame, AGameOfAnotherLevelComesBack) {
    play([] {
        in_program([] { ASSERT_TRUE(state_save_to_file("one.sg0", "one", false)); });
        warp_to_level_two();
        ASSERT_EQ(Current_level_num, 2);
        in_program([] {
            ASSERT_TRUE(state_save_to_file("two.sg0", "two", false));
            EXPECT_TRUE(state_restore_all_sub("one.sg0", false, RESTORE_ORDINARY));
            EXPECT_EQ(Current_level_num, 1);
            EXPECT_TRUE(state_restore_all_sub("two.sg0", false, RESTORE_ORDINARY));
            EXPECT_EQ(Current_level_num, 2);
        });
    });
}

TEST_F(SavedGame, TheBackupSlotKeepsWhatWouldBeLost) {
    play([] {
        const auto score_in = [](const char* name) {
            return int_at(test::read_file(name), PILOT + 96);
        };
        local_player().score = 1;
        test::write_file(SECRET_LEVEL_FILE, "first");
        save_in_first_slot(KEY_A);
        local_player().score = 2;
        os_remove_file(SECRET_LEVEL_FILE);
        save_in_first_slot(KEY_B);
        EXPECT_EQ(score_in("test.sg0"), 2);
        EXPECT_EQ(score_in("test.sg9"), 1);
        EXPECT_EQ(text_at(test::read_file("test.sg9"), DESCRIPTION), "[autosave backup]");
        EXPECT_EQ(test::read_text_file("asecret.sgc"), "first");
        EXPECT_FALSE(os_file_exists("1secret.sgc"));

        local_player().score = 3;
        keys({KEY_ALTED | KEY_F3, KEY_ENTER, KEY_DOWN, KEY_ENTER});  // "No"
        EXPECT_EQ(local_player().score, 3);
        EXPECT_EQ(score_in("test.sg9"), 1);

        keys({KEY_ALTED | KEY_F3, KEY_DOWN, KEY_ENTER, KEY_ENTER});  // the backup itself
        EXPECT_EQ(local_player().score, 1);
        EXPECT_EQ(score_in("test.sg9"), 1);
        EXPECT_EQ(test::read_text_file(SECRET_LEVEL_FILE), "first");

        local_player().score = 4;
        keys({KEY_ALTED | KEY_F3, KEY_ENTER, KEY_ENTER});
        EXPECT_EQ(local_player().score, 2);
        EXPECT_EQ(score_in("test.sg9"), 4);
    });
}

// A save that is lost on its way must not take the older one with it.
TEST_F(SavedGame, TheBackupIsWrittenBeforeTheNewSave) {
    play([] {
        local_player().score = 1;
        save_in_first_slot(KEY_A);
        os_make_directory("test.sg0.tmp");
        local_player().score = 2;
        test::start_in_program([] { state_save_game(false, SAVE_ORDINARY, nullptr); });
        test::wait_for_menu("Save Game");
        test::type_text("\nb\n");
        test::dismiss_box("Error writing savegame.");
        EXPECT_EQ(int_at(test::read_file("test.sg0"), PILOT + 96), 1);
        ASSERT_TRUE(os_file_exists("test.sg9"));
        EXPECT_EQ(int_at(test::read_file("test.sg9"), PILOT + 96), 1);
    });
}

TEST_F(SavedGame, AFailedWriteIsReported) {
    play([] {
        std::filesystem::create_directories("test.sg0/taken");
        std::optional<bool> saved;
        test::start_in_program([&] { saved = state_save_to_file("test.sg0", "a", false); });
        test::wait_seconds(1);
        EXPECT_FALSE(saved) << "a message waits for its answer";
        EXPECT_THAT(test::menu_text(), testing::HasSubstr("Possibly out of disk"));
        EXPECT_THAT(test::menu_text(), testing::HasSubstr(std::strerror(EISDIR)));  // the reason
        keys({KEY_ENTER});
        EXPECT_EQ(saved, false);
    });
}

TEST_F(SavedGame, ABadHeaderChangesNothing) {
    play([] {
        const Bytes good = save_now();
        const Bytes bad[] = {
            patched(good, 0, 0),           patched(good, 4, 19),
            patched(good, LEVEL, 0),       patched(good, LEVEL, 31),
            patched(good, DIFFICULTY, 5),  patched(good, DIFFICULTY - 2, 10),
            patched(good, PILOT + 16, -2), Bytes(good.begin(), good.begin() + PILOT + 50),
        };
        local_player().score = 77;
        for (const Bytes& file : bad) {
            test::write_file("bad.sg0", file);
            test::start_in_program(
                [] { state_restore_all_sub("bad.sg0", false, RESTORE_ORDINARY); });
            test::dismiss_box("is damaged");
        }
        EXPECT_EQ(local_player().score, 77);
        EXPECT_EQ(Last_level, 4);
    });
}

// The whole file is read before the running game is touched.
TEST_F(SavedGame, DamageAfterTheHeaderChangesNothing) {
    play([] {
        const Bytes good = save_now();
        const size_t walls = FIRST_OBJECT + 264 * (Highest_object_index + 1);
        const size_t triggers = walls + 4 + 24 * Num_walls + 4 + 120 + 4 + 16 * Num_open_doors + 4 +
                                40 * Num_cloaking_walls;
        const auto not_the_ship = std::ranges::find_if(object_slots(), [](const object& obj) {
            return obj.type != OBJ_NONE && obj.type != OBJ_PLAYER;
        });
        Bytes flipped = good;
        for (size_t offset = OBJECT_COUNT + 100; offset < good.size(); offset += good.size() / 7)
            flipped[offset] ^= 0x5A;
        const Bytes cases[] = {
            patched(good, OBJECT_COUNT, 351),
            patched(good, OBJECT_COUNT, -1),
            patched(good, PILOT + 16, object_number(*not_the_ship)),
            patched(good, FIRST_OBJECT + 14, 5000),  // a segment
            patched(good, walls, 255),
            patched(good, walls + 4, 5000),
            patched(good, triggers, Num_triggers - 1),  // not the level's
            Bytes(good.begin(), good.begin() + good.size() / 2),
            Bytes(good.begin(), good.end() - 1),
            flipped,
        };
        test::hold_key(KEY_A, 1);
        for (const Bytes& file : cases) {
            SCOPED_TRACE(&file - &cases[0]);
            test::write_file("bad.sg0", file);
            test::start_in_program([which = &file - &cases[0]] {
                const Bytes before = world_of(save_now());
                EXPECT_FALSE(state_restore_all_sub("bad.sg0", false, RESTORE_ORDINARY)) << which;
                EXPECT_TRUE(world_of(save_now()) == before) << which;
            });
            test::dismiss_box("is damaged");
        }
    });
}

// Where a file that the running game has just written holds its robots' boss lists.
size_t boss_lists_at(const Bytes& file) {
    return file.size() - TAIL - AUTOMAP - 8 - 2 * (Num_boss_gate_segs + Num_boss_teleport_segs);
}

// The same game in an older layout: before 22 without the omega cannon's charge, before 21 also
// without the boss lists. Made while the game that wrote the file still runs.
Bytes as_version(Bytes file, int version) {
    const size_t lists = boss_lists_at(file);
    const size_t map = file.size() - TAIL - AUTOMAP;
    if (version < 22)
        file.resize(file.size() - OMEGA);
    if (version < 21)
        file.erase(file.begin() + lists, file.begin() + map);
    return patched(file, 4, version);
}

// A later version is read as the latest.
constexpr int VERSIONS_READ[] = {20, 21, 22, 23};

void save_in_every_version(const char* name) {
    in_program([name] {
        const Bytes file = save_now();
        for (const int version : VERSIONS_READ)
            test::write_file(text_format("%s%d.sg0", name, version), as_version(file, version));
    });
}

// Whether the program restores the file. A notice that it is damaged is answered.
bool restored(const std::string& name) {
    std::optional<bool> result;
    test::start_in_program([&] { result = state_restore_all_sub(name, false, RESTORE_ORDINARY); });
    test::wait_until([&] { return result || test::menu_shows("is damaged"); });
    if (!result)
        test::dismiss_box("is damaged");
    test::wait_until([&] { return result.has_value(); });
    return *result;
}

// Every version that the reader takes comes back while a level of either size runs. The file of
// a version before 21 holds no boss lists, so the running game's must not be held against it.
TEST_F(SavedGame, EveryVersionComesBackOnALevelOfEitherSize) {
    sample::Mine small = sample::corridor(3);
    sample::Mine large = sample::corridor(12);
    large.robot(sample::BOT_BOSS_WARDEN, 10);
    in_main_menu([&] {
        test::replace_file(Level_names[0].c_str(), test::level_file(small));
        test::replace_file(Level_names[1].c_str(), test::level_file(large));
        test::start_new_game();
        save_in_every_version("small");
        warp_to_level_two();
        ASSERT_EQ(Current_level_num, 2);
        ASSERT_GT(Boss_teleport_segs[0], 2);
        save_in_every_version("large");

        const std::pair<const char*, int> levels[] = {{"small", 1}, {"large", 2}};
        for (const auto& [running, running_level] : levels) {
            for (const auto& [saved, saved_level] : levels) {
                for (const int version : VERSIONS_READ) {
                    const std::string name = text_format("%s%d.sg0", saved, version);
                    SCOPED_TRACE(name + " on the " + running + " level");
                    ASSERT_TRUE(restored(text_format("%s22.sg0", running)));
                    ASSERT_EQ(Current_level_num, running_level);
                    EXPECT_TRUE(restored(name));
                    EXPECT_EQ(Current_level_num, saved_level);
                    // The level's own lists, whether the file held them or not.
                    EXPECT_EQ(Num_boss_teleport_segs > 0, saved_level == 2);
                }
            }
        }
    });
}

// Where the station table begins, in a file that the running game has just written.
size_t stations_at() {
    const size_t walls = FIRST_OBJECT + 264 * (Highest_object_index + 1);
    const size_t triggers = walls + 4 + 24 * Num_walls + 4 + 120 + 4 + 16 * Num_open_doors + 4 +
                            40 * Num_cloaking_walls;
    const size_t sides = triggers + 4 + 52 * Num_triggers;
    const size_t makers = sides + 36 * (Highest_segment_index + 1) + 8;
    return makers + 4 + 20 * Num_robot_centers + 42;
}

// One station more, a copy of the last, or one fewer.
Bytes with_stations(Bytes file, int change) {
    const size_t last = stations_at() + 4 + STATION * (Num_fuelcenters - 1);
    if (change > 0)
        file.insert(file.begin() + last, file.begin() + last, file.begin() + last + STATION);
    else
        file.erase(file.begin() + last, file.begin() + last + STATION);
    return patched(file, stations_at(), Num_fuelcenters + change);
}

// Each file is told as damaged and changes nothing, whichever way it is restored: from a slot, or
// as the secret level's own file.
void refused_in_every_way(const std::vector<Bytes>& cases,
                          std::initializer_list<restore_kind> kinds) {
    for (const restore_kind kind : kinds) {
        for (const Bytes& file : cases) {
            SCOPED_TRACE(testing::Message() << kind << " " << &file - &cases[0]);
            test::write_file(SECRET_LEVEL_FILE, file);
            test::start_in_program([kind] {
                const Bytes before = world_of(save_now());
                EXPECT_FALSE(state_restore_all_sub(SECRET_LEVEL_FILE, false, kind));
                EXPECT_TRUE(world_of(save_now()) == before);
            });
            test::dismiss_box("is damaged");
        }
    }
}

// Damage that only the level file can show, or that the robots' part of the file holds, is told
// like any other, and the game goes on: in a slot, and in the secret level's own file. No robot
// maker refers to the last station, so that nothing else in the file tells one station fewer.
TEST_F(SavedGame, DamageThatTheLevelShowsIsRefused) {
    sample::Mine mine = sample::corridor(4);
    mine.robot_maker(1, {sample::BOT_DRONE});
    mine.station(2, sample::Mine::Station::energy);
    play(mine, [] {
        Bytes good;
        std::vector<Bytes> cases;
        in_program([&] {
            ASSERT_EQ(Num_fuelcenters, 2);
            good = save_now();
            cases = {
                with_stations(good, 1),
                with_stations(good, -1),
                patched(good, boss_lists_at(good), MAX_BOSS_SEGMENTS + 1),
                patched(good, boss_lists_at(good) + 4, MAX_BOSS_SEGMENTS + 1),
            };
        });
        refused_in_every_way(cases, {RESTORE_ORDINARY, RESTORE_KEEPING_SHIP});
        test::hold_key(KEY_A, 1);
        EXPECT_EQ(Function_mode, FMODE_GAME);
    });
}

// A game that is not shared is saved with the pilot's ship flying. Anything else would leave him
// unable to move, or end the program once the restore has begun: in a slot, and in the files of
// either side of a secret exit.
TEST_F(SavedGame, AShipThatCannotFlyIsRefusedBeforeAnythingChanges) {
    sample::Mine mine = sample::corridor(4);
    mine.robot(sample::BOT_DRONE, 2);
    mine.powerup(POW_ENERGY, 3);
    play(mine, [] {
        std::vector<Bytes> cases;
        Bytes renumbered;
        in_program([&] {
            const Bytes good = save_now();
            const int ship = local_player().objnum;
            const int robot = object_number(*object_first_of_type(OBJ_ROBOT));
            const int powerup = object_number(*object_first_of_type(OBJ_POWERUP));
            cases = test::saved_games_without_a_ship(good, FIRST_OBJECT, PILOT + 16, ship, robot,
                                                     powerup);
            renumbered = patched(test::saved_objects_swapped(good, FIRST_OBJECT, ship, robot),
                                 PILOT + 16, robot);
        });
        test::hold_key(KEY_A, 1);
        refused_in_every_way(cases, {RESTORE_ORDINARY, RESTORE_KEEPING_SHIP, RESTORE_AFTER_DEATH});
        EXPECT_EQ(Function_mode, FMODE_GAME);

        // The objects are numbered as in the file, whichever number the level gave the ship.
        test::write_file(SECRET_LEVEL_FILE, renumbered);
        in_program([] {
            ASSERT_TRUE(state_restore_all_sub(SECRET_LEVEL_FILE, false, RESTORE_KEEPING_SHIP));
            EXPECT_EQ(ConsoleObject->type, OBJ_PLAYER);
            EXPECT_EQ(ConsoleObject, &Objects[local_player().objnum]);
        });
        const vm_vector start = ConsoleObject->pos;
        test::hold_key(KEY_A, 1);
        EXPECT_GT(vm_vec_dist(ConsoleObject->pos, start), 5.0_fix);
    });
}

// A level file that cannot be read would give its own error if the level were started anew. The
// player is told which file it is, and keeps his save.
TEST_F(SavedGame, ALevelFileThatCannotBeReadIsNamedInPlaceOfTheSave) {
    const sample::Mine mine = sample::corridor(4);
    play(mine, [&mine] {
        in_program([] { save_now(); });
        const Bytes level = test::level_file(mine);
        const size_t mine_offset = read_le_u32(&level.at(8));
        const Bytes cases[] = {
            Bytes(level.begin(), level.begin() + mine_offset + 40),  // in the segments
            Bytes(level.begin(), level.begin() + level.size() / 2),
            Bytes{},
        };
        const std::string name(mission_level_file(1));
        for (const Bytes& file : cases) {
            SCOPED_TRACE(&file - &cases[0]);
            test::replace_file(name, file);
            test::start_in_program([] {
                const Bytes before = world_of(save_now());
                EXPECT_FALSE(restore_now());
                EXPECT_TRUE(world_of(save_now()) == before);
            });
            test::dismiss_box(text_format("The level file\n<%s>\ncannot be read", name.c_str()));
        }
        EXPECT_EQ(Function_mode, FMODE_GAME);
    });
}

}  // namespace
