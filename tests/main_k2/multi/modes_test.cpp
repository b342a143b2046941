// Each kind of netgame, played to a score by several machines.
#include <gtest/gtest.h>

#include "data/game_text.h"
#include "data/ids.h"
#include "data/tables.h"
#include "demo/demo.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "flow/saved_game.h"
#include "hud/messages.h"
#include "menus/main_menu.h"
#include "multi/flags_and_orbs.h"
#include "multi/kills.h"
#include "multi/multi.h"
#include "multi/network.h"
#include "multi/object_map.h"
#include "net/lan_test.h"
#include "platform/os/files.h"
#include "render/game_screen.h"
#include "weapons/selection.h"
#include "world/damage.h"
#include "world/geometry.h"
#include "world/player_death.h"
#include "world/reactor.h"

namespace {

using sample::Mine;
using test::meet;
using test::place_ship;
using test::wait_until;

// These serve both as player numbers and as the values of me on the three machines. go_home() uses
// the player number as a segment number too, so Cyd's home is segment 2.
constexpr int ADA = 0, BOB = 1, CYD = 2;

// The arena's first eight segments hold the starts.
constexpr int RANGE = 8;
// Neighbours of these segments are in use as well: CACHE + 1 and CACHE + 2 in the flag test, LAIR
// - 2 and LAIR - 1 in front of the robot. Whatever moves here must leave 14 to 16 free.
constexpr int BLUE_GOAL = 11, RED_GOAL = 12, CACHE = 13, LAIR = 17;
constexpr int EXIT_DOOR = 19;

// The first level has both goals and the way out. The second is a plain arena, needed so that
// finish_level() has a next level to arrive at.
class ModeTest : public LanTest {
protected:
    ModeTest() {
        Mine mine = test::arena(EXIT_DOOR + 1);
        mine.station(BLUE_GOAL, Mine::Station::blue_goal);
        mine.station(RED_GOAL, Mine::Station::red_goal);
        mine.exit_tunnel({EXIT_DOOR, Mine::LEFT});
        levels = {mine, test::arena()};
    }

    // A test puts its own doors, robots or flags into the first level through this, before
    // play_together() starts the game.
    Mine& mine() { return levels[0]; }
};

// Until the news has gone round.
void settle() {
    // The first meet() makes sure everyone has acted, and the pause gives the packets time to
    // arrive. The second holds back a quick machine until the slow ones are through the pause.
    // Checks made afterwards are not covered: where the next step would spoil them, as in the flag
    // test, another meet() has to follow.
    meet();
    test::wait_seconds(0.5);
    meet();
}

// Looks for part of a line in the messages still kept, not just the newest, so an older message
// with the same words counts too.
bool hud_shows(std::string_view text) {
    for (int age = 0; age < Hud_messages.count; age++) {
        if (Hud_messages[age].view().find(text) != std::string_view::npos)
            return true;
    }
    return false;
}

// Holds the trigger until done() is true, for at most 20 seconds. The default place is evaluated
// where fire_until() is called, so it stands for the caller's line and not for this one.
void fire_until(const std::function<bool()>& done, test::Place place = test::Place::current()) {
    // Refilled on every call, or a test with many kills could run the guns dry.
    local_player().energy = 100.0_fix;
    test::press_key(KEY_LCTRL);
    wait_until(done, 20, place);
    test::release_key(KEY_LCTRL);
}

// The player number is the segment number, so no two ships share a home and all homes lie before
// RANGE.
void go_home() {
    place_ship(Player_num);
}

// With real shots, on the range. The victim takes a new ship; all go back to their own segments.
void shoot_down(int killer, int victim, const std::function<void()>& afterwards = go_home) {
    // Read before any shot is fired. The killer lets go of the trigger once his own table shows
    // one death more than this.
    const int deaths = Players[victim].deaths_total;
    go_home();
    // The killer stands in segment 8 and the victim in 9, while a third player stays at home out
    // of the line of fire.
    if (Player_num == killer || Player_num == victim)
        place_ship(Player_num == killer ? RANGE : RANGE + 1);
    // With one unit of shields left a hit is enough for the victim; the others get enough to
    // outlast stray shots.
    local_player().shields = Player_num == victim ? 1.0_fix : 100.0_fix;
    // The killer may fire only when his machine has heard where the victim now is.
    settle();
    if (Player_num == killer)
        fire_until([&] { return Players[victim].deaths_total > deaths; });
    if (Player_num == victim) {
        // The explosion is awaited first, since Player_is_dead is still false before the hit and
        // the next wait would then be over at once.
        wait_until([] { return Player_exploded; });
        test::answer_until(KEY_SPACE, [] { return !Player_is_dead; });
    }
    // Nobody goes on before the victim has his new ship.
    meet();
    // Runs on every machine, with the victim flying again. A callback given in place of go_home
    // has to bring the ships home itself, as the one in the Hoard test does.
    afterwards();
    settle();
}

// The same on every machine, whatever their numbers there.
std::vector<std::array<int, 3>> shared_objects(object_type type) {
    // Entries hold the id and the owner's numbering of the object, never the local slot. Slots may
    // be filled in another order on another machine, which is also why the list is sorted before
    // it is compared.
    std::vector<std::array<int, 3>> list;
    for (const object& obj : object_slots()) {
        const remote_object remote = multi_remote_objnum_of(object_number(obj));
        if (obj.type == type)
            list.push_back({obj.id, remote.owner, remote.number});
    }
    std::ranges::sort(list);
    return list;
}

// Takes the first powerup of that kind and keeps putting the ship on top of it until it is gone,
// for at most 10 seconds.
void collect(int powerup_id) {
    for (const object& obj : object_slots()) {
        if (obj.type != OBJ_POWERUP || obj.id != powerup_id)
            continue;
        return wait_until(
            [&obj, signature = obj.signature] {
                // The slot may be given to a new object as soon as the powerup is taken. The
                // signature tells the two apart, even if the new one is a powerup again.
                if (obj.type != OBJ_POWERUP || obj.signature != signature)
                    return true;
                // The order matters: place_ship() moves the ship into the segment, and only then
                // is it shifted to the exact spot. Both are done anew at each poll, so a drifting
                // powerup is followed.
                place_ship(obj.segnum);
                ConsoleObject->pos = obj.pos;
                return false;
            },
            10);
    }
    // Reached only when no slot matched. The failure is recorded, but the test runs on.
    ADD_FAILURE() << "no powerup " << powerup_id;
}

// Types a line as a player would. The tests use it for chat as well as for commands such as
// "move:", "ping:" and "kick:".
void say(std::string_view line) {
    test::hit_key(KEY_F8);
    test::type_text(line);
    test::hit_key(KEY_ENTER);
}

// One after the other, through the exit or from a wreck.
void go_to_the_scores() {
    const auto arrived = [] { return Network_status == NETSTAT_LEVEL_END; };
    wait_until([] { return Control_center_destroyed; });
    // Ada leaves after 2 seconds, Bob after 4 and Cyd after 6, so the ships don't crowd each other
    // in the exit.
    test::wait_seconds(2.0 + 2 * Player_num);
    // Someone whose ship was lost with the mine has nothing left to fly out, so he presses Enter
    // until the scores come up.
    if (local_player().connect_state == CONNECT_DIED_IN_MINE)
        test::answer_until(KEY_ENTER, arrived);
    else
        test::fly_through(EXIT_DOOR + 1, Mine::FRONT, arrived);
    meet();
}

// Takes everyone from the blown reactor past the scores into level 2. The callback does its checks
// while the scores are on the screen, and the meet() after it keeps anyone from pressing Enter
// before the others have looked.
void finish_level(const std::function<void()>& at_the_scores) {
    go_to_the_scores();
    test::wait_seconds(1);
    at_the_scores();
    meet();
    test::hit_key(KEY_ENTER);
    wait_until([] { return Current_level_num == 2; }, 5);
    test::wait_until_flying();
}

// One step of the kill goal comes to five kills here: the reactor is still whole before Ada's
// fifth kill, and finish_level() then waits for it to be destroyed. Cyd's single kill at the start
// doesn't end the game.
TEST_F(ModeTest, AnarchyEndsAtTheKillGoalAndGoesOnPastTheKillMatrix) {
    play_together(3, {.adjust = [] { Netgame.kill_goal_steps = 1; }}, [](int) {
        shoot_down(CYD, ADA);
        test::expect_agreed(shared_objects(OBJ_POWERUP));
        EXPECT_GE(test::count_objects(OBJ_POWERUP), 2);
        EXPECT_TRUE(multi_everyone_alive());
        // Bob falls for i = 0, 1 and 2 and Cyd for 3 and 4, which gives Ada the row 0, 3, 2 in the
        // kill matrix below.
        for (int i = 0; i < 5; i++) {
            EXPECT_FALSE(Control_center_destroyed);
            shoot_down(ADA, i < 3 ? BOB : CYD);
        }

        // Cyd's one kill puts him second, ahead of Bob, who has none. The hash of the picture
        // shows that the three machines draw the same scores.
        finish_level([] {
            EXPECT_EQ(multi_kill_matrix[ADA], (std::array<int16_t, MAX_PLAYERS>{0, 3, 2}));
            EXPECT_EQ(multi_copy_sorted_players()[1], CYD);
            test::expect_agreed(test::current_frame().hash());
        });
        // Checked in level 2: the kills are carried over, while the count towards the goal starts
        // again from zero.
        EXPECT_EQ(Players[ADA].net_kills, 5);
        EXPECT_EQ(Players[ADA].kill_goal_score, 0);
    });
}

TEST_F(ModeTest, TheMastersClockEndsATimedGameAndTheScoresWaitOnlyForTheLiving) {
    play_together(3, {.adjust = [] { Netgame.time_limit_steps = 1; }}, [](int me) {
        // Gives Bob the one kill that the message about the best score speaks of.
        shoot_down(BOB, ADA);
        // One step of the time limit is 300 seconds. Only Ada's clock is moved, to 3 seconds
        // before the end, so the others can finish within 5 seconds only by following hers.
        if (me == ADA)
            Level_play_time = 297.0_fix;
        wait_until([] { return Control_center_destroyed; }, 5);
        EXPECT_TRUE(hud_shows(me == BOB ? "You have the best score at 1 kills!"
                                        : "bob has the best score with 1 kills!"));

        go_to_the_scores();
        // Cyd drops out without a word, so the others have to notice his silence. That is why they
        // get 17 seconds to reach level 2, and not the 5 of finish_level().
        if (me == CYD)
            test::pull_the_plug();
        // Bob is asked whether he wants to leave and says no, which must keep him in the game.
        if (me == BOB) {
            test::hit_key(KEY_ESC);
            test::menu_choose(game_text(TXT_NO));
        }
        wait_until([] { return Current_level_num == 2; }, 17);
        test::wait_until_flying();
        EXPECT_EQ(Players[CYD].connect_state, CONNECT_ABSENT);
    });
}

TEST_F(ModeTest, APlayerMayLeaveFromTheScores) {
    play_together(3, {.adjust = [] { Netgame.time_limit_steps = 1; }}, [](int me) {
        // Set on all three machines, one second before the limit of 300.
        Level_play_time = 299.0_fix;
        go_to_the_scores();
        // Unlike a pulled plug, leaving by the menu tells the others, so they reach the next level
        // within 5 seconds.
        if (me == CYD) {
            test::hit_key(KEY_ESC);
            test::menu_choose(game_text(TXT_YES));
            return test::wait_for_menu("NETGAMES");
        }
        test::hit_key(KEY_SPACE);
        wait_until([] { return Current_level_num == 2; }, 5);
        test::wait_until_flying();
    });
}

TEST_F(ModeTest, TeamsScoreChatAndChangeSides) {
    play_together(3, {.mode = NETGAME_TEAM_ANARCHY}, [](int me) {
        // Despite its name this is whichever side Ada was given, 0 or 1; the other one is 1 -
        // blue.
        const int blue = multi_player_team(ADA);
        // The sides dealt out at the start aren't taken for granted: "move:" is sent only for a
        // player who stands on the wrong one, as it would otherwise take him off the right one.
        if (me == ADA) {
            if (multi_player_team(BOB) != blue)
                say("move:bob");
            if (multi_player_team(CYD) == blue)
                say("move:cyd");
        }
        settle();
        ASSERT_EQ(multi_player_team(BOB), blue);
        ASSERT_NE(multi_player_team(CYD), blue);

        shoot_down(CYD, BOB);
        shoot_down(ADA, BOB);
        // Cyd's kill of an opponent counts 1 for his side. Ada shot her own teammate, which costs
        // her side a point: 0 - 1 = -1.
        EXPECT_EQ(multi_team_kills[blue], -1);
        EXPECT_EQ(multi_team_kills[1 - blue], 1);

        // Sides are counted from 1 in a message, hence the + 1. The $ becomes the reader's
        // callsign, so Ada reads "thanks, ada", and neither Cyd on the other side nor Bob himself
        // sees such a line.
        if (me == BOB)
            say(std::to_string(blue + 1) + ":thanks, $");
        settle();
        EXPECT_EQ(hud_shows("thanks, " + test::machine_callsign(me)), me == ADA);

        if (me == ADA) {
            say("ping:cyd");
            wait_until([] { return hud_shows("Ping time for cyd"); }, 2);
            say("move:cyd");
        }
        settle();
        // After the move Cyd's ship has to wear the colours of Ada's side on every machine.
        EXPECT_EQ(Objects[Players[CYD].objnum].rtype.pobj_info.alt_textures, blue);
        if (me == ADA)
            say("kick:cyd");
        if (me == CYD)
            test::answer_until(KEY_ENTER, [] { return !game_is(GM_MULTI); });
        else
            wait_until([] { return Players[CYD].connect_state == CONNECT_ABSENT; });
    });
}

TEST_F(ModeTest, AFlagIsDroppedCarriedHomeAndComesBack) {
    mine().powerup(POW_FLAG_BLUE, CACHE);
    mine().powerup(POW_FLAG_RED, CACHE + 1);
    play_together(2, {.mode = NETGAME_CAPTURE_FLAG}, [](int me) {
        const int team = multi_player_team(ADA);
        // The id of the flag that Ada's side has to carry, which depends on the side she was
        // given.
        const int flag = flag_carried_by(ADA);
        if (me == ADA) {
            // She drops the flag in a segment of its own and goes home, or her ship could pick it
            // up again at once.
            collect(flag);
            place_ship(CACHE + 2);
            test::hit_key(KEY_ALTED | KEY_0);
            go_home();
        }
        settle();
        EXPECT_FALSE(Players[ADA].has(PLAYER_FLAGS_FLAG));
        test::expect_agreed(shared_objects(OBJ_POWERUP));

        if (me == ADA) {
            collect(flag);
            // The goal of the other side comes first: flying into it must neither score nor take
            // the flag from her.
            place_ship(team == 0 ? RED_GOAL : BLUE_GOAL, {0, 0, -F1_0});
        }
        settle();
        EXPECT_TRUE(Players[ADA].has(PLAYER_FLAGS_FLAG)) << "the wrong goal";
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, flag), 0);
        // Ada may not go on to the right goal while another machine is still checking that she
        // carries the flag.
        meet();

        if (me == ADA)
            place_ship(team == 0 ? BLUE_GOAL : RED_GOAL);
        settle();
        // A flag brought home is worth 5 points, and it has to lie in the mine again exactly once,
        // in the same place in every machine's object map.
        EXPECT_EQ(multi_team_kills[team], 5);
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, flag), 1);
        test::expect_agreed(shared_objects(OBJ_POWERUP));
    });
}

class HoardTest : public ModeTest, public testing::WithParamInterface<netgame_mode> {};

// Ada shoots Bob twice, picks up the orb he leaves each time, and takes both to a goal.
TEST_P(HoardTest, OrbsOfTheFallenScoreAtAGoal) {
    play_together(
        2, {.mode = GetParam(), .adjust = [] { Netgame.time_limit_steps = 1; }}, [](int me) {
            for (int i = 0; i < 2; i++) {
                shoot_down(ADA, BOB, [me] {
                    // The orbs she holds are counted in the proximity bomb slot. After the first
                    // kill she looks for one only if she has 0, after the second only if she has
                    // fewer than 2; she may already have flown into it, and collect() would then
                    // find nothing.
                    if (me == ADA &&
                        local_player().secondary_ammo[PROXIMITY_INDEX] < Players[BOB].deaths_total)
                        collect(POW_HOARD_ORB);
                    go_home();
                });
            }
            // Kills alone score nothing in these modes.
            EXPECT_EQ(Players[ADA].net_kills, 0);
            if (me == ADA)
                place_ship(BLUE_GOAL);
            settle();
            // Two orbs delivered together give 1 + 2 = 3 points, to the player and to his side.
            EXPECT_EQ(Players[ADA].net_kills, 3);
            EXPECT_EQ(multi_team_kills[multi_player_team(ADA)], 3);
            // The red goal wears the Hoard texture too, although the orbs went into the blue one.
            EXPECT_EQ(side_of(RED_GOAL, Mine::TOP).tmap_num, goal_texture(TMI_GOAL_HOARD));

            // Puts every clock on the limit, so the level ends at once and the record can be read
            // at the scores.
            Level_play_time = 300.0_fix;
            finish_level([] { EXPECT_EQ(Orb_record_points, 3); });
        });
}

INSTANTIATE_TEST_SUITE_P(Modes, HoardTest, testing::Values(NETGAME_HOARD, NETGAME_TEAM_HOARD));

// Ada wakes the robot in the lair and shoots it.
void hunt_robot() {
    // There has to be a robot in the mine, since the pointer is followed unchecked. The reference
    // stays on the robot's slot, and the last wait below notices when the slot is emptied.
    const object& robot = *object_first_of_type(OBJ_ROBOT);
    go_home();
    if (Player_num == ADA) {
        // Enough to stand the robot's fire while she waits for it to shoot.
        local_player().shields = 200.0_fix;
        place_ship(robot.segnum - 1);
    }
    // Each machine waits until it, too, has the robot under Ada's control, and then until it sees
    // a shot in flight. Only then is the robot shot, so both pieces of news are known to have gone
    // round.
    wait_until([&] { return robot.ctype.ai_info.REMOTE_OWNER == ADA; }, 10);
    wait_until([] { return test::count_objects(OBJ_WEAPON) > 0; }, 10);
    meet();
    if (Player_num == ADA) {
        fire_until([&] {
            // Aimed anew at each poll, since ship and robot may both have moved.
            ConsoleObject->orient = vm_vector_to_matrix(robot.pos - ConsoleObject->pos);
            return robot.type != OBJ_ROBOT || robot.flags & OF_BLOWING_UP;
        });
        go_home();
    }
    test::wait_seconds(1);
    settle();
}

// Two locked doors close off the lair, with the robot in segment 17 and room for Ada in 16. The
// robot carries two smart missiles, so its drop is known beforehand.
void add_lair(Mine& mine) {
    mine.door({LAIR - 2, Mine::FRONT}, {.locked = true});
    mine.door({LAIR, Mine::FRONT}, {.locked = true});
    mine.robot(sample::BOT_DRONE, LAIR, Mine::HOLD).face({0, 0, -1}).cargo = {Mine::Thing::powerup,
                                                                              POW_SMART, 2};
}

TEST_F(ModeTest, RobotAnarchySharesARobotItsDropAndAMakersRobots) {
    add_lair(mine());
    mine().robot_maker(CACHE, {sample::BOT_SENTRY});
    // The maker stands idle until someone flies through the front of segment 8, so the count of
    // robots can first be checked at zero.
    mine().trigger({RANGE, Mine::FRONT}, Mine::Action::robot_maker, {{CACHE, Mine::FRONT}});
    play_together(2, {.mode = NETGAME_ROBOT_ANARCHY}, [](int me) {
        hunt_robot();
        EXPECT_EQ(test::count_objects(OBJ_ROBOT), 0);
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_SMART), 2);
        test::expect_agreed(shared_objects(OBJ_POWERUP));

        // Bob sets off the maker that hunt_robot() has left alone; both machines must then list
        // the same new robots.
        if (me == BOB)
            test::fly_through(RANGE, Mine::FRONT, [] { return ConsoleObject->segnum > RANGE; });
        go_home();
        wait_until([] { return test::count_objects(OBJ_ROBOT) > 0; });
        settle();
        test::expect_agreed(shared_objects(OBJ_ROBOT));
    });
}

// Bob alone goes through the menu, but each machine writes a file under its own player's name,
// such as cyd.mg0, and waits up to 20 seconds for it.
void save_together() {
    if (Player_num == BOB) {
        test::hit_key(KEY_ALTED | KEY_F2);
        test::menu_choose(game_text(TXT_EMPTY_SLOT));
        test::type_text("lair");
        test::hit_key(KEY_ENTER);
    }
    wait_until([] { return os_file_exists(std::string(local_player().name) + ".mg0"); }, 20);
    settle();
}

// Returns without waiting for the result. A caller has to wait for something that only the saved
// game can bring back.
void restore_together() {
    if (Player_num == ADA) {
        test::hit_key(KEY_ALTED | KEY_F3);
        test::menu_choose("lair");
    }
}

// The starts that nobody took stand in the files as ghosts.
TEST_F(ModeTest, ACooperativeGameIsSavedAndRestoredEverywhere) {
    add_lair(mine());
    play_together(3, {.mode = NETGAME_COOPERATIVE}, [](int me) {
        ASSERT_GT(test::count_objects(OBJ_GHOST), 0);
        save_together();
        // Killed after the save on purpose: the robot's return and Ada's score of 0 then prove
        // that the file was read.
        hunt_robot();
        EXPECT_EQ(Players[ADA].score, Robot_info[sample::BOT_DRONE].score_value);
        meet();

        restore_together();
        wait_until([] { return test::count_objects(OBJ_ROBOT) == 1 && Players[ADA].score == 0; },
                   20);
        test::wait_until_flying();
        settle();
        EXPECT_EQ(Player_num, me);
        EXPECT_EQ(network_count_connected(), 3);
        // The robot that came back must still be able to change hands, die and drop its cargo
        // alike on every machine.
        hunt_robot();
        EXPECT_EQ(test::count_objects(OBJ_ROBOT), 0);
        test::expect_agreed(shared_objects(OBJ_POWERUP));

        if (me == CYD) {
            // Leaves the reactor 1 unit of shields on Cyd's machine, so his first hit blows it up
            // for everyone.
            object_first_of_type(OBJ_CNTRLCEN)->shields = 1;
            place_ship(EXIT_DOOR - 1);
            fire_until([] { return Control_center_destroyed; });
            go_home();
        }
        finish_level([] { test::expect_agreed(Players[CYD].score); });
    });
}

TEST_F(ModeTest, APlayerWithoutTheSavedGameHasToLeave) {
    play_together(3, {.mode = NETGAME_COOPERATIVE}, [](int me) {
        save_together();
        // Removed after the save and before the meet(), so Ada's restore can't come while the file
        // is still there.
        if (me == CYD)
            os_remove_file("cyd.mg0");
        meet();
        restore_together();
        if (me == CYD) {
            test::dismiss_box("A multi-save game was restored");
            return wait_until([] { return !game_is(GM_MULTI); }, 5);
        }
        wait_until([] {
            return Network_status == NETSTAT_IN_GAME &&
                   Players[CYD].connect_state == CONNECT_ABSENT && network_count_connected() == 2;
        });
    });
}

// Refused as damaged before anything changes, the file is as good as none.
TEST_F(ModeTest, APlayerWhoseSavedShipCannotFlyHasToLeave) {
    play_together(3, {.mode = NETGAME_COOPERATIVE}, [](int me) {
        uint16_t& flags = ConsoleObject->mtype.phys_info.flags;
        const uint16_t flying = flags;
        // Only the saved ship is spoiled. The flags are put back right after the save, so the ship
        // in the running game stays sound.
        if (me == CYD)
            flags = 0;
        save_together();
        flags = flying;
        meet();
        restore_together();
        if (me == CYD) {
            test::dismiss_box("is damaged");
            test::dismiss_box("A multi-save game was restored");
            return wait_until([] { return !game_is(GM_MULTI); }, 5);
        }
        wait_until([] {
            return Network_status == NETSTAT_IN_GAME &&
                   Players[CYD].connect_state == CONNECT_ABSENT && network_count_connected() == 2;
        });
    });
}

TEST_F(ModeTest, ARecordedNetgameReplaysItsKills) {
    play_together(3, {}, [](int me) {
        if (me == BOB)
            test::hit_key(KEY_F5);
        shoot_down(CYD, ADA);
        // The order of the kills matters for the replay: once Bob's is shown, Cyd's earlier one
        // must have been counted already.
        shoot_down(BOB, CYD);
        if (me != BOB)
            return;
        test::hit_key(KEY_F5);
        test::wait_for_menu(game_text(TXT_SAVE_DEMO_AS));
        test::type_text("duel");
        test::hit_key(KEY_ENTER);
        test::wait_game_frames(3);
        test::leave_netgame();
        test::wait_for_menu("NETGAMES");
        test::answer_until(KEY_ESC, [] { return test::menu_shows(game_text(TXT_VIEW_DEMO)); });

        test::menu_choose(game_text(TXT_VIEW_DEMO));
        test::answer_until(KEY_ENTER, demo_is_playing);
        EXPECT_EQ(Player_num, BOB);
        // Looked at before the first kill in the recording, to show that the replay starts from
        // zero and not from the game just left.
        EXPECT_EQ(Players[CYD].net_kills, 0);
        wait_until([] { return Players[BOB].net_kills == 1; });
        EXPECT_EQ(Players[CYD].name, "cyd");
        EXPECT_EQ(Players[CYD].net_kills, 1);
        EXPECT_EQ(Players[ADA].deaths_total, 1);
        wait_until([] { return !demo_is_playing(); });
        EXPECT_EQ(local_player().name, "bob");
    });
}

}  // namespace

// The word of a save may reach a player whose ship has just been hit: his file holds it tumbling,
// or in pieces. After the restore the death is over, and he flies on in a new ship.
std::function<void(int)> fly_on_after_restoring_a_lost_ship(bool in_pieces) {
    // The flag is captured by value, because the function is called only after this one has
    // returned.
    return [in_pieces](int me) {
        // Everyone first gets a file with a whole ship. Cyd then writes over his own with one that
        // holds the lost ship.
        save_together();
        if (me == CYD) {
            player_take_damage(*ConsoleObject, nullptr, 500.0_fix);
            // Player_is_dead is set as soon as the ship starts to tumble, Player_exploded only
            // when it bursts, so the flag picks which of the two states the file holds.
            wait_until([in_pieces] { return in_pieces ? Player_exploded : Player_is_dead; });
            // as the save on the others' word does
            ASSERT_TRUE(state_save_to_file("cyd.mg0", "lair", false));
            test::answer_until(KEY_SPACE, [] { return !Player_is_dead; });
        }
        settle();
        const int score = local_player().score;
        local_player().score = score + 1;  // until the file's comes back
        restore_together();
        wait_until([score] { return local_player().score == score; }, 20);
        test::wait_until_flying();
        settle();
        if (me == CYD) {
            EXPECT_EQ(ConsoleObject->type, OBJ_PLAYER);
            EXPECT_EQ(ConsoleObject->control_type, CT_FLYING);
            const vm_vector before = ConsoleObject->pos;
            // Having the right type isn't enough: the ship must answer the keys and move more than
            // 2 units in half a second.
            test::hold_key(KEY_A, 0.5);
            EXPECT_GT(vm_vec_dist(ConsoleObject->pos, before), 2.0_fix);
        }
        settle();
        EXPECT_EQ(network_count_connected(), 3);
        EXPECT_EQ(Objects[Players[CYD].objnum].type, OBJ_PLAYER);
    };
}

TEST_F(ModeTest, APlayerSavedWhileHisShipTumbledFliesOnAfterTheRestore) {
    play_together(3, {.mode = NETGAME_COOPERATIVE}, fly_on_after_restoring_a_lost_ship(false));
}

TEST_F(ModeTest, APlayerSavedWhileHisShipLayInPiecesFliesOnAfterTheRestore) {
    play_together(3, {.mode = NETGAME_COOPERATIVE}, fly_on_after_restoring_a_lost_ship(true));
}

// The word of a restore may come to a player whose ship has just been hit. His file holds the ship
// that flew when the game was saved: the death that began before the restore is over with it.
TEST_F(ModeTest, APlayerHitAsTheRestoreComesFliesOnInHisSavedShip) {
    play_together(3, {.mode = NETGAME_COOPERATIVE}, [](int me) {
        save_together();
        const int score = local_player().score;
        local_player().score = score + 1;  // until the file's comes back
        if (me == ADA) {
            // The menu is opened but not yet answered. Cyd is hit only when it stands open, and
            // Enter follows only when he is dying, so the restore is sure to fall into his death.
            test::hit_key(KEY_ALTED | KEY_F3);
            test::wait_for_menu("lair");
        }
        meet();
        if (me == CYD) {
            player_take_damage(*ConsoleObject, nullptr, 500.0_fix);
            wait_until([] { return Player_is_dead; });
        }
        meet();
        if (me == ADA)
            test::hit_key(KEY_ENTER);
        wait_until([score] { return local_player().score == score; }, 20);
        test::wait_until_flying();
        test::wait_seconds(6);  // longer than a death takes
        settle();
        if (me == CYD) {
            EXPECT_FALSE(Player_is_dead);
            EXPECT_EQ(ConsoleObject->type, OBJ_PLAYER);
            EXPECT_EQ(ConsoleObject->control_type, CT_FLYING);
            // The letterbox view belongs to the death scene and must have gone with it.
            EXPECT_NE(Cockpit_mode, CM_LETTERBOX);
        }
        // The restored count comes from the save, which knows nothing of the hit.
        EXPECT_EQ(Players[CYD].deaths_total, 0);
        EXPECT_EQ(Objects[Players[CYD].objnum].type, OBJ_PLAYER);
        if (me == CYD) {
            // A leftover of the old death could make the ship immune, so a second hit has to start
            // a new one.
            player_take_damage(*ConsoleObject, nullptr, 500.0_fix);
            test::wait_game_frames(3);
            EXPECT_TRUE(Player_is_dead) << "he cannot die again";
        }
    });
}
