// The sample missions, played from end to end. The script flies the last few yards to each exit.

#include <gmock/gmock.h>

#include "data/game_text.h"
#include "data/level_file.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "flow/endlevel.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "game/menu_script.h"
#include "platform/os/files.h"
#include "world/damage.h"
#include "world/reactor.h"
#include "world/trigger.h"
#include "world/wall.h"

namespace {

using Campaign = GameTest;

void shield_ship() {
    local_player().flags |= PLAYER_FLAGS_INVULNERABLE;
    local_player().invulnerability_start = Game_clock;
}

void destroy_reactor_or_boss() {
    shield_ship();
    for (object& obj : object_slots()) {
        if (obj.type == OBJ_CNTRLCEN)
            reactor_take_damage(obj, 10000.0_fix, local_player().objnum);
        else if (obj.type == OBJ_ROBOT && Robot_info[obj.id].boss_flag)
            robot_take_damage(obj, 10000.0_fix, local_player().objnum);
    }
    test::wait_until([] { return Control_center_destroyed; });
    test::wait_seconds(1);  // the exit opens
}

const wall* wall_that_does(int action) {
    const auto walls = std::span(Walls).first(Num_walls);
    const auto found = std::ranges::find_if(walls, [action](const wall& w) {
        return w.trigger != NO_TRIGGER && (Triggers[w.trigger].flags & action);
    });
    return found == walls.end() ? nullptr : &*found;
}

// By the secret exit where there is one.
void win_level(bool watch_flight_out) {
    destroy_reactor_or_boss();
    const wall* secret = wall_that_does(TRIGGER_ACT_SECRET_EXIT);
    const wall* exit = secret ? secret : wall_that_does(TRIGGER_ACT_EXIT);
    ASSERT_TRUE(exit) << "in level " << Current_level_num;
    test::fly_through(exit->segnum, exit->sidenum,
                      [] { return Endlevel_sequence || !Control_center_destroyed; });
    if (secret)
        test::dismiss_box(game_text(TXT_SECRET_EXIT));
    else if (watch_flight_out)
        test::wait_until([] { return Endlevel_sequence == ENDLEVEL_OUTSIDE; });
    else if (Endlevel_sequence)  // the add-on has no scenery to fly over
        test::hit_key(KEY_ESC);
    test::wait_until([] { return !Endlevel_sequence; });
}

// Past the bonuses and the briefing, or the ending.
void go_on() {
    const int finished = Current_level_num;
    test::answer_until(KEY_ESC,
                       [=] { return Current_level_num != finished || Game_mode == GM_GAME_OVER; });
    if (Game_mode != GM_GAME_OVER)
        test::wait_game_frames(3);
}

void start_mission(std::string_view name) {
    test::menu_choose(game_text(TXT_NEW_GAME));
    test::wait_seconds(1);
    test::type_text(name.substr(0, 1));
    test::answer_until(KEY_ENTER, [] { return Function_mode == FMODE_GAME; });
    test::answer_until_flying(KEY_ESC);
}

TEST_F(Campaign, FromTheTitlesThroughEveryLevelToTheHighScores) {
    run_program([] {
        test::create_pilot("hero");
        start_mission("Vorlune");
        std::vector<int> played;
        while (Game_mode != GM_GAME_OVER && !HasFailure()) {
            played.push_back(Current_level_num);
            win_level(Current_level_num == 1 || Current_level_num == Last_level);
            go_on();
        }
        EXPECT_THAT(played,
                    testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, 11, 12, 13, 14, 15, 16,
                                         17, 18, 19, 20, 21, -2, 22, 23, 24, -3, 25, 26, 27));
        EXPECT_EQ(player_highest_level_get(), 27);

        test::dismiss_box(game_text(TXT_SHIP_BONUS));
        test::answer_until(KEY_ENTER, [] { return os_file_exists("VORLUNE.HI"); });
        EXPECT_THAT(test::read_text_file(os_resolve_path("VORLUNE.HI")),
                    testing::HasSubstr("hero"));
        test::answer_until(KEY_ESC, [] { return test::menu_shows(game_text(TXT_NEW_GAME)); });
    });
}

TEST_F(Campaign, AnAddOnMissionEndsWithoutHighScores) {
    in_main_menu([] {
        start_mission("Crossroads");
        EXPECT_EQ(Current_level_name, "Crossroads Arena");
        win_level(false);
        test::dismiss_box(game_text(TXT_TOTAL_SCORE));
        test::wait_for_menu(game_text(TXT_NEW_GAME));
        EXPECT_FALSE(os_file_exists("VORLUNE.HI"));
    });
}

}  // namespace
