// Whole games over real sockets, with every machine on a host of with_lan's network.
#include <cstdlib>

#include "data/game_text.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "multi/network_rules.h"
#include "net/netgame_checks.h"
#include "world/damage.h"
#include "world/player_death.h"
#include "world/reactor.h"

namespace {

using namespace test;
using sample::Mine;

// The arena below is 12 segments long, numbered 0 to 11, so this is its last segment, the one with
// the reactor.
constexpr int EXIT_HALL = 11;

class OverUdp : public LanTest {
protected:
    // The same mine serves twice because the scripts fly out of level 1 and go on in level 2. The
    // wall stands at the front of segment 9, beyond the player starts in 0 to 7.
    OverUdp() {
        over_udp = true;
        Mine mine = arena(EXIT_HALL + 1);
        mine.exit_tunnel({EXIT_HALL, Mine::RIGHT});
        mine.wall({EXIT_HALL - 2, Mine::FRONT}, Mine::WallKind::closed);  // or the reactor joins in
        levels = {mine, mine};
    }
};

// Twice, since the first time it may bump into a ship that has not been seen to leave yet.
void take_position(int segnum) {
    meet();
    place_ship(segnum);
    wait_seconds(1);
    place_ship(segnum);
    meet();
}

// Every machine must call this with the same killer and victim, as it meets at both ends. For
// killer 2 and victim 0, machine 2 goes to segment 4, machine 0 to segment 5 and machine 1 out of
// the way to segment 0.
void shoot_down(int me, int killer, int victim) {
    take_position(me == killer ? 4 : me == victim ? 5 : 0);
    // Read before the killer fires, so that the wait below sees the count rise, whatever it was
    // from earlier fights.
    const int deaths = Players[victim].deaths_total;
    if (me == killer)
        press_key(KEY_LCTRL);
    wait_until([=] { return Players[victim].deaths_total > deaths; });
    release_key(KEY_LCTRL);
    // Each machine sees the victim as a ghost and then as a ship again before the last meeting, so
    // the next step starts with everybody alive.
    wait_until([=] { return ship_of(victim).type == OBJ_GHOST; });
    if (me == victim)
        answer_until(KEY_ENTER, [] { return !Player_is_dead; });
    wait_until([=] { return ship_of(victim).type == OBJ_PLAYER; });
    meet();
}

// Works from level 1 only, since it waits for level 2 by number. Machine 0 destroys the reactor
// for all, and every machine has to see that before it flies.
void escape_from_the_mine(int me) {
    if (me == 0)
        reactor_take_damage(*object_first_of_type(OBJ_CNTRLCEN), 10000.0_fix,
                            local_player().objnum);
    wait_until([] { return Control_center_destroyed; });
    // The ships leave one after another: machine 0 after 2 seconds, machine 1 after 4 and machine
    // 2 after 6.
    wait_seconds(2 + 2 * me);
    fly_through(EXIT_HALL + 1, Mine::FRONT,
                [] { return Network_status != NETSTAT_IN_GAME || Endlevel_sequence; });
    answer_until(KEY_ENTER, [] { return Current_level_num == 2; });
    wait_until_flying();
}

// Machines 0 and 1 form the game, and machine 2 joins it by address while it is running. Player 2
// shoots player 0, then player 1 shoots player 2; the scores must survive the change of level and
// the departure of the host.
TEST_F(OverUdp, ThreePlayersPlayTwoLevels) {
    on_machines(3, [](int me) {
        start_netgame(2);
        if (me == 2) {
            join_by_address(0);
            wait_until_flying();
        }
        wait_for_players(3);

        // The ships start in segments 0, 3 and 6, clear of each other. The 3 seconds after the key
        // is released let their last positions reach the other machines before these are compared.
        take_position(3 * me);
        hold_key(KEY_A, 0.7);
        wait_seconds(3);
        meet();
        EXPECT_GT(ConsoleObject->segnum, 3 * me);
        expect_agreed(objects_of_type(OBJ_PLAYER));

        if (me == 2)
            say("hello all");
        else
            wait_for_hud("hello all", 5);

        shoot_down(me, 2, 0);
        shoot_down(me, 1, 2);
        // The matrix is indexed by killer first and victim second.
        EXPECT_EQ(multi_kill_matrix[2][0], 1);
        EXPECT_EQ(Players[1].net_kills, 1);
        expect_agreed(score_table());

        escape_from_the_mine(me);
        wait_for_players(3);
        EXPECT_EQ(multi_kill_matrix[1][2], 1);
        expect_agreed(score_table());

        // The process of machine 0 ends here, so the rest runs on machines 1 and 2 only, and
        // player 1 must have taken over as master.
        if (me == 0) {
            leave_netgame();
            pull_the_plug();
        }
        wait_for_players(2);
        EXPECT_EQ(network_master_player_num(), 1);
        shoot_down(me, 2, 1);
        // One kill from each level: player 0 in the first, player 1 in the second.
        EXPECT_EQ(Players[2].net_kills, 2);
        expect_agreed(score_table());
    });
}

void play_a_level(int me) {
    expect_agreed(Game_mode);
    escape_from_the_mine(me);
    wait_for_players(3);
    expect_agreed(score_table());
}

TEST_F(OverUdp, TeamsPlayOnIntoTheNextLevel) {
    play_together(3, {.mode = NETGAME_TEAM_ANARCHY}, play_a_level);
}

TEST_F(OverUdp, RobotAnarchyGoesOnIntoTheNextLevel) {
    play_together(3, {.mode = NETGAME_ROBOT_ANARCHY}, play_a_level);
}

TEST_F(OverUdp, ACooperativeGameGoesOnIntoTheNextLevel) {
    play_together(3, {.mode = NETGAME_COOPERATIVE}, play_a_level);
}

// Each machine sets this on its own host. The loss is on the receiving side, so a sender gets no
// sign of it, and a random number from 0 to 9 drops a datagram when it is 0. The game has already
// formed by then, so joining is not put to the test.
void drop_a_tenth_of_what_arrives() {
    ASSERT_EQ(std::system("nft 'add table ip loss; add chain ip loss in { type filter hook input "
                          "priority 0; }' && "
                          "nft 'add rule ip loss in numgen random mod 10 == 0 drop'"),
              0);
}

void brawl(int me, int seconds) {
    press_key(KEY_LCTRL);
    for (int second = 0; second < seconds; ++second) {
        // Each second brings the next key, and neighbours are one key apart: machine 3 begins with
        // KEY_UP and goes on to KEY_A.
        hold_key(std::array{KEY_A, KEY_LEFT, KEY_Z, KEY_UP}[(me + second) % 4], 1);
        if (Player_is_dead)
            tap_key(KEY_ENTER);
    }
    release_key(KEY_LCTRL);
}

TEST_F(OverUdp, EightPlayersBearLossAndDropOneWhoDies) {
    constexpr int LOST_PLAYER = 3;
    play_together(MAX_PLAYERS, {}, [](int me) {
        drop_a_tenth_of_what_arrives();
        brawl(me, 6);
        meet();
        if (me == LOST_PLAYER)
            pull_the_plug();
        // The meeting above gives all machines the same start for the silence. Two seconds before
        // the limit the lost player must still count; four seconds later he must be gone.
        brawl(me, fix_to_int(SILENCE_LIMIT) - 2);
        EXPECT_EQ(network_count_connected(), 8);
        brawl(me, 4);
        EXPECT_EQ(network_count_connected(), 7);
        EXPECT_EQ(ship_of(LOST_PLAYER).type, OBJ_GHOST);
        EXPECT_EQ(Network_status, NETSTAT_IN_GAME);
        // The share of missed packets in percent: 100 missed and 900 received give 10, and 5 to 15
        // will pass.
        EXPECT_NEAR(100 * Packets_missed / (Packets_missed + Packets_received), 10, 5);
    });
}

}  // namespace
