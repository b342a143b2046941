// The sample missions, played from end to end. The script flies the last few yards to each exit.

#include <gmock/gmock.h>

#include "data/game_text.h"
#include "data/level_file.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "flow/saved_game.h"
#include "game/game_test.h"
#include "game/menu_script.h"
#include "platform/os/files.h"
#include "world/damage.h"
#include "world/player_death.h"
#include "world/reactor.h"
#include "world/trigger.h"
#include "world/wall.h"

namespace {

using Campaign = GameTest;

constexpr int SECRET_PARENT = 2;

void shield_ship() {
    local_player().flags |= PLAYER_FLAGS_INVULNERABLE;
    local_player().invulnerability_start = Game_clock;
}

// Until the game's frames stop for a screen of some kind.
void fly_into(trigger_type type) {
    const auto walls = std::span(Walls).first(Num_walls);
    const auto door = std::ranges::find_if(walls, [type](const wall& w) {
        return w.trigger != NO_TRIGGER && Triggers[w.trigger].type == type;
    });
    ASSERT_NE(door, walls.end()) << "in level " << Current_level_num;

    shield_ship();
    int last_frame = -1;
    int pumps_in_frame = 0;
    test::fly_through(door->segnum, door->sidenum, [&] {
        pumps_in_frame = Frame_counter == last_frame ? pumps_in_frame + 1 : 0;
        last_frame = Frame_counter;
        return pumps_in_frame > 4;
    });
}

void arrive_in(int level) {
    test::answer_until(KEY_ESC, [=] { return Current_level_num == level; });
    test::answer_until_flying();
    ASSERT_EQ(Current_level_num, level);
}

void destroy_reactor_or_boss() {
    shield_ship();
    for (object& obj : object_slots()) {
        if (obj.type == OBJ_CNTRLCEN)
            reactor_take_damage(obj, 10000.0_fix, local_player().objnum);
        else if (obj.type == OBJ_ROBOT && Robot_info[obj.id].boss_flag)
            robot_take_damage(obj, 10000.0_fix, local_player().objnum);
    }
    test::wait_until([] { return Control_center_destroyed || Final_boss_dead; });
}

void win_level() {
    const int next = Current_level_num + 1;
    destroy_reactor_or_boss();
    fly_into(TT_EXIT);
    arrive_in(next);
}

void die() {
    local_player().flags &= ~PLAYER_FLAGS_INVULNERABLE;
    player_take_damage(*ConsoleObject, nullptr, 500.0_fix);
    test::wait_until([] { return Player_exploded; });
    test::answer_until(KEY_SPACE, [] { return !Player_is_dead; });
}

void visit_secret_level() {
    fly_into(TT_SECRET_EXIT);
    arrive_in(-1);
}

void wait_for_game_over() {
    test::answer_until(KEY_ENTER, [] { return Game_mode == GM_GAME_OVER; });
    EXPECT_EQ(Function_mode, FMODE_MENU);
}

TEST_F(Campaign, FromTheIntroToTheHighScores) {
    run_program([] {
        test::answer_until(KEY_ESC, [] { return !Mission_list.empty(); });
        test::create_pilot("hero");
        test::hit_key(KEY_ENTER);
        test::answer_until(KEY_ENTER, [] { return Function_mode == FMODE_GAME; });
        arrive_in(1);
        die();
        EXPECT_EQ(local_player().lives, 2);
        win_level();

        const int base_robots = test::count_objects(OBJ_ROBOT);
        visit_secret_level();
        local_player().laser_level = 3;
        fly_into(TT_EXIT);
        arrive_in(SECRET_PARENT);
        EXPECT_EQ(test::count_objects(OBJ_ROBOT), base_robots);
        EXPECT_EQ(ConsoleObject->segnum, Secret_return_segment);
        EXPECT_EQ(local_player().laser_level, 3);

        while (Current_level_num < Last_level && !HasFailure())
            win_level();
        EXPECT_EQ(player_highest_level_get(), Last_level);
        destroy_reactor_or_boss();
        if (!Final_boss_dead)
            fly_into(TT_EXIT);
        wait_for_game_over();
        EXPECT_GT(local_player().score, 20000);
        EXPECT_THAT(test::read_text_file(os_resolve_path("VORLUNE.HI")),
                    testing::HasSubstr("hero"));
    });
}

TEST_F(Campaign, ASecretLevelIsAsItWasLeftAndADeathThereCostsOneShip) {
    play([] {
        EXPECT_TRUE(secret_level_destroyed()) << "no secret level lies behind level 1";
        win_level();
        visit_secret_level();
        object_first_of_type(OBJ_ROBOT)->flags |= OF_DEAD;
        test::wait_game_frames(2);
        const int robots = test::count_objects(OBJ_ROBOT);
        die();
        arrive_in(SECRET_PARENT);
        EXPECT_EQ(local_player().lives, 2);

        local_player().lives = 1;
        visit_secret_level();
        EXPECT_EQ(test::count_objects(OBJ_ROBOT), robots);
        local_player().lives = 2;  // one that was found in there
        die();
        arrive_in(SECRET_PARENT);
        EXPECT_EQ(local_player().lives, 1);
    });
}

TEST_F(Campaign, ADestroyedBaseIsSkippedAndEndsTheGameWhenItWasTheLast) {
    test::write_file("k2.mn2",
                     "name = Short\nnum_levels = 3\nk2lev01.rl2\nk2lev02.rl2\nk2lev03.rl2\n"
                     "num_secrets = 1\nk2levs1.rl2,2\n");
    play([] {
        win_level();
        destroy_reactor_or_boss();
        visit_secret_level();
        fly_into(TT_EXIT);
        arrive_in(SECRET_PARENT + 1);

        reactor_destroyed(nullptr);
        test::start_in_program(secret_level_enter);
        arrive_in(-1);
        die();
        wait_for_game_over();
    });
}

// Damaged files of the levels on either side of the door are told of, and go as missing ones go.
TEST_F(Campaign, ADamagedSecretLevelFileIsToldOfAndTreatedAsNone) {
    play([] {
        const auto damage = [](const char* name) {
            const std::vector<uint8_t> file = test::read_file(name);
            test::write_file(name, std::span(file).first(file.size() / 2));
        };
        // The notice comes while the new level is being set up.
        const auto arrive_told_of_damage = [](int level) {
            bool told = false;
            const int frames = Frame_counter;
            test::answer_until(KEY_ESC, [&] {
                told = told || test::menu_shows("is damaged");
                return Current_level_num == level && Function_mode == FMODE_GAME &&
                       Frame_counter > frames + 2;
            });
            EXPECT_TRUE(told) << level;
            ASSERT_EQ(Current_level_num, level);
        };
        win_level();
        visit_secret_level();
        fly_into(TT_EXIT);
        arrive_in(SECRET_PARENT);

        damage(SECRET_LEVEL_FILE);
        fly_into(TT_SECRET_EXIT);
        arrive_told_of_damage(-1);
        EXPECT_EQ(test::count_objects(OBJ_ROBOT), Level_robot_count);

        damage(BASE_LEVEL_FILE);
        fly_into(TT_EXIT);
        arrive_told_of_damage(SECRET_PARENT + 1);
    });
}

// Each side of the door comes back from its file with the ship that was flying, or a new one.
void expect_ship_flies() {
    const phys_info& physics = ConsoleObject->mtype.phys_info;
    EXPECT_EQ(physics.mass, Player_ship.mass);
    EXPECT_EQ(physics.drag, Player_ship.drag);
    EXPECT_TRUE(physics.flags & PF_USES_THRUST);
    const vm_matrix start = ConsoleObject->orient;
    test::hold_key(KEY_LEFT, 0.3);
    EXPECT_NE(ConsoleObject->orient.fvec, start.fvec);
    const vm_vector before = ConsoleObject->pos;
    test::hold_key(KEY_A, 0.5);
    EXPECT_GT(vm_vec_dist(ConsoleObject->pos, before), 1.0_fix);
}

TEST_F(Campaign, ThroughASecretLevelsDoorAndBackTheShipFlies) {
    play([] {
        win_level();
        visit_secret_level();
        object_first_of_type(OBJ_ROBOT)->flags |= OF_DEAD;
        test::wait_game_frames(2);
        const int robots = test::count_objects(OBJ_ROBOT);
        expect_ship_flies();
        fly_into(TT_EXIT);
        arrive_in(SECRET_PARENT);
        expect_ship_flies();
        fly_into(TT_SECRET_EXIT);
        arrive_in(-1);
        EXPECT_EQ(test::count_objects(OBJ_ROBOT), robots) << "as it was left";
        expect_ship_flies();
        die();
        arrive_in(SECRET_PARENT);
        expect_ship_flies();
    });
}

// The secret level that an earlier game left behind is not this game's. Here the door on the other
// side is shut once the player has died inside without a base to go back to.
TEST_F(Campaign, ANewGameKnowsNothingOfTheLastGamesSecretLevel) {
    play([] {
        win_level();
        visit_secret_level();
        fly_into(TT_EXIT);
        arrive_in(SECRET_PARENT);
        ASSERT_TRUE(os_file_exists(SECRET_LEVEL_FILE));

        test::start_in_program([] { game_leave(); });
        test::wait_for_menu(game_text(TXT_VIEW_DEMO));
        test::wait_seconds(2);  // the menu fades in
        test::start_new_game();
        ASSERT_EQ(Current_level_num, 1);
        EXPECT_FALSE(os_file_exists(SECRET_LEVEL_FILE));

        win_level();
        destroy_reactor_or_boss();  // leaves no base level to go back to
        visit_secret_level();
        die();
        arrive_in(SECRET_PARENT + 1);
        EXPECT_TRUE(secret_level_destroyed());
    });
}

TEST_F(Campaign, AnAddOnMissionEndsWithoutHighScores) {
    in_main_menu([] {
        test::hit_key(KEY_ENTER);
        test::wait_seconds(1);
        test::hit_key(KEY_DOWN);
        test::answer_until_flying();
        EXPECT_EQ(Current_level_name, "Crossroads Arena");
        destroy_reactor_or_boss();
        fly_into(TT_EXIT);
        wait_for_game_over();
        EXPECT_FALSE(os_file_exists("VORLUNE.HI"));
    });
}

}  // namespace
