/*
 * Plays levels from start to finish and checks what is carried over: score, equipment, lives,
 * secret level states and custom bitmaps. A test sets up a mine, changes the player or the
 * globals, and then leaves by the exit, by death or by a secret door. test::start_in_program runs
 * the call that ends the level, and test::answer_until_flying gets through the screens until the
 * ship is in play again. The secret level test also writes a mission of its own, saves in the
 * middle and restores twice, so its steps depend strictly on their order.
 */
#include "flow/levels.h"

#include <gmock/gmock.h>

#include "data/custom_bitmaps.h"
#include "data/game_text.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "flow/cheats.h"
#include "flow/endlevel.h"
#include "flow/game.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "flow/saved_game.h"
#include "game/game_test.h"
#include "game/menu_script.h"
#include "misc/bytes.h"
#include "platform/os/files.h"
#include "robots/ai.h"
#include "robots/boss.h"
#include "weapons/exploding_walls.h"
#include "weapons/selection.h"
#include "world/damage.h"
#include "world/player_death.h"
#include "world/reactor.h"

namespace {

using sample::Mine;
using Levels = GameTest;

TEST(RobotShields, GrowWithLevelAndDifficulty) {
    const struct {
        // A pointer to member picks which flag of robot_info a case sets, so one loop serves all
        // the roles.
        uint8_t robot_info::*role;
        int level, difficulty;
        int shields;
    } cases[] = {
        {&robot_info::kamikaze, 10, 4, 800},   {&robot_info::boss_flag, 10, 4, 800},
        {&robot_info::boss_flag, 10, 0, 200},  {&robot_info::thief, -3, 0, 1000},
        {&robot_info::companion, 9, 0, 20000}, {&robot_info::companion, 9, 1, 4800},
        {&robot_info::companion, 9, 2, 3200},  {&robot_info::companion, 9, 3, 1600},
    };
    for (const auto& [role, level, difficulty, shields] : cases) {
        // Clears the role that the case before had set.
        Robot_info[0] = {};
        Robot_info[0].strength = 800.0_fix;
        Robot_info[0].*role = 1;
        Current_level_num = level;
        Difficulty_level = difficulty;
        // A zeroed object has id 0 and so takes its strength from entry 0.
        object robot{};
        robot_set_level_shields(robot);
        EXPECT_EQ(robot.shields, fix_from_int(shields));
    }
}

// Leaves by the exit, and gives the points that this earned.
int finish_level() {
    // Only the difference is returned, so a test can start from any score.
    const int score = local_player().score;
    test::start_in_program(endlevel_begin);
    test::answer_until_flying();
    return local_player().score - score;
}

TEST_F(Levels, AWallStillBurstingStaysBehindInItsMine) {
    Mine mine = sample::corridor(6);
    mine.blastable_wall({4, Mine::FRONT});
    play(mine, [] {
        // Loading the level again has to free the slot; otherwise the burst would go on in a wall
        // of the new mine.
        exploding_wall_start(4, Mine::FRONT);
        level_load(Current_level_num, false);
        EXPECT_EQ(Exploding_walls[0].segnum, -1);
    });
}

TEST_F(Levels, TheExitPaysBonusesAndRefitsTheShip) {
    Mine mine = sample::corridor(4);
    mine.hostage(2);
    mine.hostage(3);
    play(mine, [] {
        player& me = local_player();
        Difficulty_level = 3;
        me.score = 1234;
        me.shields = 77.5_fix;
        me.energy = 160.0_fix;
        me.hostages_on_board = 2;
        me.secondary_ammo[CONCUSSION_INDEX] = 1;
        me.flags = PLAYER_FLAGS_RED_KEY | PLAYER_FLAGS_MAP_ALL | PLAYER_FLAGS_QUAD_LASERS;
        // The bonuses add up to 13,550, and the 1234 points already held are not part of that.
        EXPECT_EQ(finish_level(), 350 + 300 + 900 + 4000 + 8000);

        EXPECT_EQ(Current_level_num, 2);
        EXPECT_EQ(me.hostages_rescued, 2);
        // The key and the map belong to the mine left behind; the quad lasers belong to the ship.
        EXPECT_EQ(me.flags, PLAYER_FLAGS_QUAD_LASERS);
        // Shields are raised from 77.5 to 100, but energy above 100 is not cut down. The single
        // missile is topped up to 4.
        EXPECT_EQ(me.shields, 100.0_fix);
        EXPECT_EQ(me.energy, 160.0_fix);
        EXPECT_EQ(me.secondary_ammo[CONCUSSION_INDEX], 4);

        // Once a cheat has been used the exit pays nothing at all.
        Cheats_used = true;
        EXPECT_EQ(finish_level(), 0);
    });
}

// The cheat ends with the level, so the next one is set up at the player's own difficulty.
TEST_F(Levels, TheNextLevelIsSetUpWithoutTheHardestRobotsCheat) {
    play([] {
        Difficulty_level = 1;
        robots_hardest_on();
        finish_level();
        EXPECT_FALSE(Hardest_firing_active);
        EXPECT_EQ(Difficulty_level, 1);
        // These two depend on the difficulty, so they show that the boss was set up with 1 and not
        // with the cheat's setting.
        EXPECT_EQ(Boss_weak_spot_dot, 0.125_fix);
        EXPECT_EQ(Boss_gate_interval, 4.0_fix - 2.0_fix / 3);
    });
}

TEST_F(Levels, AShipCaughtInTheBlastGoesOnWithoutItsHostages) {
    play(sample::corridor(3), [] {
        local_player().hostages_on_board = 3;
        reactor_destroyed(nullptr);
        // One second is left, so the reactor goes off with the ship still inside.
        Reactor_countdown_time = F1_0;
        test::answer_until(KEY_ENTER, [] { return Current_level_num == 2; });
        test::answer_until_flying();
        EXPECT_EQ(local_player().lives, 2);
        // The three hostages would have brought points at the exit, but here the score stays at
        // zero.
        EXPECT_EQ(local_player().score, 0);
        EXPECT_EQ(local_player().shields, 100.0_fix);
    });
}

TEST_F(Levels, TheLastShipEndsTheGame) {
    play(sample::corridor(3), [] {
        // With one life left, the death leads to the menu and not to a new ship.
        local_player().lives = 1;
        test::start_in_program(player_died);
        test::answer_until(KEY_ENTER, [] { return Game_mode == GM_GAME_OVER; });
        EXPECT_EQ(Function_mode, FMODE_MENU);
    });
}

TEST_F(Levels, StartsBeyondTheEighthAreDropped) {
    Mine mine = sample::corridor(12);
    // The corridor already has a start of its own. With these ten and the cooperative one there
    // are twelve, of which MAX_PLAYERS are kept.
    for (int segment = 1; segment < 11; segment++)
        mine.player(segment);
    mine.coop_start(11);
    play(mine, [] {
        EXPECT_EQ(Num_player_starts, MAX_PLAYERS);
        // Of the starts kept, only the player's own remains as an object in a game for one.
        EXPECT_EQ(test::count_objects(OBJ_PLAYER) + test::count_objects(OBJ_COOP), 1);
    });
}

TEST_F(Levels, OneWithoutAStartCannotBeLoaded) {
    Mine mine = sample::corridor(2);
    // Clearing the objects removes the corridor's start. The powerup is added so that the object
    // list is not empty and the missing start is the only thing wrong.
    mine.objects.clear();
    mine.powerup(POW_ENERGY, 1);
    in_main_menu([&] {
        test::replace_file(Level_names[0].c_str(), test::level_file(mine));
        EXPECT_THAT(test::answer_until_level_refused(),
                    testing::HasSubstr("Couldn't load level file <k2lev01.rl2>, error = 3"));
    });
}

// Both secret levels hang from the second level; the second of them is reached from the levels
// after it.
void write_mission_of_two_secret_levels() {
    const std::string mission =
        "name = Vorlune 2: The Deep Seam\nnum_levels = 3\n"
        "k2lev01.rl2\nk2lev02.rl2\nk2lev03.rl2\n"
        "num_secrets = 2\nhidden1.rl2,2\nhidden2.rl2,2\n";
    test::replace_file("k2.mn2", std::vector<uint8_t>(mission.begin(), mission.end()));
    test::replace_file("hidden1.rl2", test::level_file(sample::corridor(3)));
    // Five segments and one powerup, against three segments in the first secret level, let a test
    // tell which of them it is in and whether it was changed.
    Mine second = sample::corridor(5);
    second.powerup(POW_ENERGY, 3);
    test::replace_file("hidden2.rl2", test::level_file(second));
}

void go_through(void (*door)()) {
    test::start_in_program(door);
    test::answer_until_flying();
}

// Waits half a second before each key so that the screen it is meant for can open, and returns
// only once the ship is in play.
void keys(std::initializer_list<int> codes) {
    for (const int code : codes) {
        test::wait_seconds(0.5);
        test::hit_key(code);
    }
    test::answer_until_flying();
}

// The second secret level's door, into that level as it was built or as it was left.
void enter_second_secret_level(bool as_built) {
    go_through(test::take_secret_exit);
    EXPECT_EQ(Current_level_num, -2);
    EXPECT_EQ(Highest_segment_index, 4);
    EXPECT_EQ(test::count_objects(OBJ_POWERUP), as_built ? 1 : 0);
}

// A secret level's saved state is that level's alone: the other's door leads into a level that
// starts as it was built, and each comes back as it was left. A game restored from before the
// second was visited, in play or from the main menu, finds it as it was built again.
TEST_F(Levels, ASecretLevelsSaveIsTakenOnlyAtItsOwnDoor) {
    write_mission_of_two_secret_levels();
    play([] {
        // From level 1 through the first secret level and back, then on to level 3, which leaves a
        // saved state of the first secret level on disk.
        finish_level();
        go_through(test::take_secret_exit);
        ASSERT_EQ(Current_level_num, -1);
        go_through(secret_level_exit);
        finish_level();
        ASSERT_EQ(Current_level_num, 3);
        ASSERT_TRUE(os_file_exists(SECRET_LEVEL_FILE));
        // Saves the game under the name "A" before the second secret level has been seen.
        keys({KEY_ALTED | KEY_F2, KEY_ENTER, KEY_A, KEY_ENTER});

        enter_second_secret_level(true);
        // The missing powerup is the mark by which the saved state is recognised on the next
        // visit.
        object_delete(object_number(*object_first_of_type(OBJ_POWERUP)));
        go_through(secret_level_exit);
        EXPECT_EQ(Current_level_num, 3);
        enter_second_secret_level(false);
        go_through(secret_level_exit);

        // Restoring the game must also discard the state that the second secret level has gained
        // since the save.
        keys({KEY_ALTED | KEY_F3, KEY_ENTER, KEY_ENTER});
        enter_second_secret_level(true);
        go_through(secret_level_exit);

        test::start_in_program(game_leave);
        test::wait_for_menu(game_text(TXT_VIEW_DEMO));
        test::wait_seconds(2);  // the menu fades in
        test::menu_choose(game_text(TXT_LOAD_GAME));
        keys({KEY_ENTER});
        ASSERT_EQ(Current_level_num, 3);
        enter_second_secret_level(true);
    });
}

struct CustomBitmap {
    int version = 1;
    int count = 1;
    // There is no default, so each file must name the bitmap that it replaces.
    int index;
    int flags = BM_FLAG_TRANSPARENT | BM_FLAG_PAGED_OUT;
    // Pixel data starts after the two padding bytes that write puts behind the record.
    int offset = 2;

    // One bitmap of 258 x 2 pixels of colour 7.
    void write(const char* name) const {
        ByteWriter out;
        out.append("KPOG");
        stream_write_s32(out, version);
        stream_write_s32(out, count);
        stream_write_s16(out, index);
        out.pad(9);
        // The width 258 is stored as 2 with a high part of 1, so that 1 * 256 + 2 gives it back.
        // The height is 2 with a high part of 0, and 7 is the average colour.
        for (const int byte : {2, 2, 0x01, flags, 7})
            stream_write_u8(out, byte);
        stream_write_s32(out, offset);
        out.pad(2);
        out.append(std::string(258 * 2, 7));
        test::write_file(name, out.written());
    }
};

TEST_F(Levels, CustomBitmapsLastForTheirLevelAndDamagedOnesAreIgnored) {
    play(sample::corridor(3), [] {
        const int index = Textures[sample::TEX_ICE];
        // Pages the bitmap in and copies its first row, because the cached pixels may be gone
        // after the next load or flush.
        const auto first_row = [=] {
            const gr_bitmap& bitmap = resident_bitmap(index);
            return std::vector(bitmap.bm_data, bitmap.bm_data + bitmap.bm_w);
        };
        const std::vector<uint8_t> own_row = first_row();

        CustomBitmap{.index = index}.write("deep.pog");
        level_load_custom_bitmaps("deep.rl2");
        // After a flush the pixels have to be read again, and they must come from the custom file
        // and not from the pig.
        piggy_flush_cache();
        EXPECT_EQ(first_row(), std::vector<uint8_t>(258, 7));
        // The paged-out flag written in the file is gone once the bitmap is resident.
        EXPECT_EQ(Game_bitmaps[index].bm_flags, BM_FLAG_TRANSPARENT);

        // A file is dropped for one bad field: version, count, index, flags or offset. An offset
        // of 3 leaves 515 bytes for 516 pixels.
        for (const CustomBitmap& damaged :
             std::initializer_list<CustomBitmap>{{.version = 2, .index = index},
                                                 {.count = -1, .index = index},
                                                 {.count = 1 << 30, .index = index},
                                                 {.index = MAX_BITMAP_FILES},
                                                 {.index = index, .flags = BM_FLAG_RLE},
                                                 {.index = index, .offset = 3},
                                                 {.index = index, .offset = -1}}) {
            damaged.write("deep.pog");
            level_load_custom_bitmaps("deep.rl2");
            // The pig's picture is back each time, so a refused file still ends the custom bitmap
            // of the load before it.
            EXPECT_EQ(first_row(), own_row);
        }
    });
}

}  // namespace
