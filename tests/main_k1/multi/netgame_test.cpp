// Forming, joining and playing the first game's netgames.
#include <gmock/gmock.h>

#include "2d/screen.h"
#include "data/game_text.h"
#include "data/ids.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "menus/main_menu.h"
#include "multi/game_list.h"
#include "multi/object_transfer.h"
#include "net/forgery.h"
#include "net/netgame_checks.h"
#include "support/clock.h"
#include "support/frames.h"
#include "world/wall.h"

namespace {

using namespace test;
using sample::Mine;

class Netgames : public LanTest {
protected:
    // The mine holds one thing for each rule under test: a robot and a key that some modes remove,
    // an extra life that is exchanged, and a wall that can be damaged. Its number is kept in
    // panel.
    Netgames() {
        Mine mine = arena(16);
        panel = mine.blastable_wall({9, Mine::FRONT});
        mine.powerup(POW_KEY_RED, 12);
        mine.powerup(POW_EXTRA_LIFE, 12);
        mine.robot(sample::BOT_DRONE, 13, Mine::HOLD);
        // Two equal levels, so that finishing the first has somewhere to lead.
        levels = {mine, mine};
    }

    int panel;
};

struct ModeCase {
    netgame_mode mode;
    int game_mode, player_limit, robots, keys;
};

class EveryMode : public Netgames, public testing::WithParamInterface<ModeCase> {};

// The expected modes build on each other: 0x100 on top of 0x004 for teams, 0x008 for robots, and a
// further 0x010 for cooperative play. Robots stay in the last two modes, where four may play, and
// the key only in the last.
INSTANTIATE_TEST_SUITE_P(, EveryMode,
                         testing::Values(ModeCase{NETGAME_ANARCHY, 0x004, 8, 0, 0},
                                         ModeCase{NETGAME_TEAM_ANARCHY, 0x104, 8, 0, 0},
                                         ModeCase{NETGAME_ROBOT_ANARCHY, 0x00C, 4, 1, 0},
                                         ModeCase{NETGAME_COOPERATIVE, 0x01C, 4, 1, 1}));

TEST_P(EveryMode, SetsTheMineUpAndLeadsThroughTheScoresIntoTheNextLevel) {
    const ModeCase expected = GetParam();
    play_together(3, {.mode = expected.mode}, [=](int me) {
        EXPECT_EQ(Game_mode, expected.game_mode);
        EXPECT_EQ(MaxNumNetPlayers, expected.player_limit);
        EXPECT_EQ(int{multi_kill_list_mode}, game_is(GM_TEAM) ? 2 : 1);
        EXPECT_EQ(count_objects(OBJ_ROBOT), expected.robots);
        EXPECT_EQ(count_objects(OBJ_POWERUP, POW_KEY_RED), expected.keys);
        // The mine was given an extra life and no invulnerability, so this one stands in the extra
        // life's place.
        EXPECT_EQ(count_objects(OBJ_POWERUP, POW_INVULNERABILITY), 1);

        // Only Bob's machine knows of these two kills. All three show them in the next level, so
        // his score has to travel with the end of this one.
        if (me == 1)
            multi_kill_matrix[1][0] = local_player().net_kills = 2;
        start_in_program([] { level_finished(false); });
        // The scores are closed after 3, 5 and 7 seconds. Ada is therefore the first to reach the
        // list of players, while Cyd is still looking at the scores.
        wait_seconds(3 + 2 * me);
        hit_key(KEY_ENTER);
        if (me == 0)
            wait_for_menu(std::string("cyd ") +
                          game_text(TXT_CONNECT_STATES + int{CONNECT_VIEWING_SCORES}));
        wait_until_flying();
        EXPECT_EQ(Current_level_num, 2);
        EXPECT_EQ(multi_kill_matrix[1][0], 2);
        expect_agreed(score_table());
    });
}

TEST_F(Netgames, TheListShowsAFormingGameAndTwoAreTooFewForTeams) {
    on_machines(2, [](int me) {
        if (me == 0)
            host_game({.mode = NETGAME_TEAM_ANARCHY, .level = 2});
        meet();
        if (me == 0) {
            wait_for_menu("bob");
            // The refusal must not end the forming game: after the box Bob is still listed, and
            // only Escape calls the game off. That is what tells him it was cancelled.
            hit_key(KEY_ENTER);
            dismiss_box(game_text(TXT_NEED_THREE_PLAYERS));
            wait_for_menu("bob");
            return hit_key(KEY_ESC);
        }
        open_game_list();
        wait_for_menu(std::string(game_text(TXT_GAME_FORMING)) + "2  " +
                      game_text(TXT_GAME_PLAYERS) + "1");
        // The second line is empty, as only one game is listed.
        menu_choose("2. ");
        dismiss_box(game_text(TXT_NO_GAME_ON_LINE));
        join_listed_game();
        dismiss_box(game_text(TXT_REFUSALS + REFUSED_CANCELLED));
        wait_for_menu(game_text(TXT_NETGAMES_TITLE));
    });
}

TEST_F(Netgames, TheListHoldsFourGamesOfItsOwnPortAndNoFifthIsHosted) {
    options = {"-dynamicsockets"};
    on_machines(2, [](int me) {
        if (me == 0)
            host_game({});
        meet();
        if (me == 0)
            return;
        open_game_list();
        wait_for_menu("default+0");
        wait_for_menu("1. ada");
        // Ada's own announcement serves as the pattern, so the five packets are valid and differ
        // only in their titles.
        auto announce_five = [game = Active_games[0]]() mutable {
            for (const char* title : {"one", "two", "three", "four", "five"}) {
                game.game_title = title;
                inject_datagram(STRANGER, packed(netgame_info_fields, game));
            }
        };

        // Each port has its own list. One step from 20736 gives 20737, where Ada's game is not
        // heard, and going back brings it up again.
        hit_key(KEY_PAGE_DOWN);
        wait_for_menu(" +1");
        EXPECT_EQ(open_port(), 20737);
        EXPECT_FALSE(menu_shows("ada"));
        announce_five();
        wait_for_menu("4. four");
        EXPECT_FALSE(menu_shows("five"));
        hit_key(KEY_PAGE_UP);
        wait_for_menu("1. ada", 1);

        hit_key(KEY_ESC);
        menu_choose(menu_multiplayer_labels()[0]);
        // The announcements must arrive while the would-be host is listening for other games. Sent
        // earlier, they would not count towards the limit.
        wait_until([] { return Network_status == NETSTAT_LISTING; });
        announce_five();
        dismiss_box(game_text(TXT_TOO_MANY_NETGAMES));
    });
}

TEST_F(Netgames, TheSetUpMenuRefusesWhatCannotBeAndASecretLevelCanBeJoined) {
    on_machines(3, [](int me) {
        if (me == 0) {
            open_setup_menu();
            for (const char* level : {"0", "99", "S9"}) {
                menu_type(game_text(TXT_LEVEL_LABEL), level);
                hit_key(KEY_ENTER);
                dismiss_box(game_text(TXT_LEVEL_OUT_OF_RANGE));
            }
            // Small letters are accepted as well. Secret level 1 becomes level -1, as checked at
            // the end.
            menu_type(game_text(TXT_LEVEL_LABEL), "s1");
            menu_tick(game_text(TXT_MODE_COOPERATIVE));
            menu_go_to(game_text(TXT_REACTOR_LIFE));
            // One step gives 5 minutes, which the game holds as 300 seconds.
            hit_key(KEY_RIGHT);
            wait_for_menu(": 5 ");
            hit_key(KEY_ENTER);
        }
        for (int guest = 1; guest < 3; ++guest) {
            // Every machine has to come here in both rounds, so the test for whose turn it is
            // stands below it. The first guest joins while the game is forming, the second after
            // it has started with two.
            meet();
            if (me == 0 && guest == 1)
                start_hosted_game(2);
            if (me != guest)
                continue;
            open_game_list();
            wait_for_menu("S1  ");
            join_listed_game();
            wait_until_flying();
        }
        wait_for_players(3);
        EXPECT_EQ(Current_level_num, -1);
        EXPECT_EQ(Netgame.option_flags, NETGAME_FLAG_SHOW_MAP);
        EXPECT_EQ(Netgame.reactor_safe_time, 300.0_fix);
    });
}

TEST_F(Netgames, AFullGameIsNotJoinedAndTheListHidesTheGameThatWasLeft) {
    on_machines(5, [](int me) {
        // Robot anarchy takes four players, so the fifth machine finds no place.
        start_netgame(4, {.mode = NETGAME_ROBOT_ANARCHY});
        if (me == 4) {
            join_listed_game();
            dismiss_box(game_text(TXT_GAME_FULL));
        }
        meet();
        if (me == 3)
            leave_netgame();
        if (me >= 3) {
            wait_for_menu(std::string(game_text(TXT_GAME_PLAYERS)) + "3");
            wait_seconds(1);
        }
        const gr_bitmap& screen = gr_current_screen.canvas.bitmap;
        // Machine 3 has just left a game and machine 4 never entered one. Equal top rows show that
        // nothing of the flight remains behind the list. All five must take part in the exchange,
        // so it stands outside the condition.
        const auto pictures = share(std::string(screen.bm_data, screen.bm_data + screen.bm_w));
        EXPECT_TRUE(pictures[3] == pictures[4]) << "the top line of the screen";
    });
}

TEST_F(Netgames, TheKillMatrixClosesByItselfAfterAMinute) {
    play_together(2, {}, [](int) {
        start_in_program([] { level_finished(false); });
        // Nobody presses a key: the scores are still up at 59 seconds and the next level has begun
        // within five more.
        wait_seconds(59);
        EXPECT_EQ(local_player().connect_state, CONNECT_VIEWING_SCORES);
        wait_until([] { return Current_level_num == 2; }, 5);
    });
}

TEST_F(Netgames, ANewcomerFindsTheMineAsItIsThoughALevelStartIsLost) {
    on_machines(3, [this](int me) {
        start_netgame(2, {.mode = NETGAME_COOPERATIVE});
        if (me == 0) {
            // Changed on the host after the level began, so the newcomer can learn of it only from
            // what is sent to him.
            Walls[panel].hps = 40.0_fix;
            lose_datagrams([starts = 0](const Datagram& datagram) mutable {
                // Drops the first two level starts and lets the third through, so the host has to
                // repeat it.
                return datagram.bytes[0] == PID_LEVEL_START && ++starts < 3;
            });
        }
        meet();
        if (me == 2) {
            join_by_address(0);
            wait_until_flying();
            wait_seconds(1);
            EXPECT_EQ(Player_num, 2);
            EXPECT_EQ(Walls[panel].hps, 40.0_fix);
            // The name before the colon picks the one who receives the line, here Bob alone.
            say("bob:psst");
        } else if (me == 1) {
            wait_for_hud(std::string("cyd ") + game_text(TXT_TELLS_YOU) + " 'psst'");
        }
        meet();
        for (const object_type type : {OBJ_PLAYER, OBJ_POWERUP, OBJ_ROBOT})
            expect_agreed(objects_of_type(type));
    });
}

TEST_F(Netgames, APlayerWhoFallsSilentInTheMineIsNotWaitedFor) {
    play_together(3, {}, [](int me) {
        if (me == 2)
            pull_the_plug();
        start_in_program([] { level_finished(false); });
        wait_seconds(3);
        hit_key(KEY_ENTER);
        wait_seconds(9);
        // Twelve seconds in, the silent player is still being given time. The others go on without
        // him only after that.
        EXPECT_EQ(Current_level_num, 1);
        wait_until_flying();
        EXPECT_EQ(network_count_connected(), 2);
    });
}

TEST_F(Netgames, OneSecretExitCountsForAllAndAWaitingHostMayLeave) {
    play_together(3, {}, [](int me) {
        // Puts the secret level behind level 1. Cyd alone takes the secret exit, yet the others
        // must follow to level -1.
        Secret_level_table[0] = 1;
        start_in_program([me] { level_finished(me == 2); });
        // The host closes the scores six seconds before the guests, which leaves him waiting for
        // them and gives him time to walk out.
        wait_seconds(me == 0 ? 3 : 9);
        hit_key(KEY_ENTER);
        if (me != 0) {
            wait_until_flying();
            EXPECT_EQ(Current_level_num, -1);
            EXPECT_EQ(network_count_connected(), 2);
            return;
        }
        wait_for_menu(game_text(TXT_ESCAPE_TO_ABORT));
        hit_key(KEY_ESC);
        menu_choose(game_text(TXT_YES));
        wait_for_menu(game_text(TXT_NEW_GAME));
        EXPECT_FALSE(game_is(GM_MULTI));
    });
}

// The host's farewell comes to one guest as he goes from the scores to the players' states, where
// nothing is read: he still goes on without the host, and the other guest with him.
TEST_F(Netgames, AHostWhoLeavesAsAGuestClosesTheScoresIsNotWaitedFor) {
    play_together(3, {}, [](int me) {
        start_in_program([] { level_finished(false); });
        if (me == 0) {
            wait_seconds(1);
            hit_key(KEY_ENTER);
            wait_for_menu(game_text(TXT_ESCAPE_TO_ABORT));
        }
        meet();
        if (me == 0) {
            wait_seconds(1);
            hit_key(KEY_ESC);
            menu_choose(game_text(TXT_YES));
            return wait_for_menu(game_text(TXT_NEW_GAME));
        }
        if (me == 1) {
            // After the last reading of the scores' pass that closes them: time goes by unread.
            on_present([] {
                // Clears the hook before anything else, so it fires once. The three seconds it
                // lets pass cover the host's farewell, sent one second after the meeting.
                on_present({});
                advance_clock(3);
            });
            hit_key(KEY_ENTER);
        } else {
            wait_seconds(6);
            hit_key(KEY_ENTER);
        }
        wait_until([] { return Current_level_num == 2 && Network_status == NETSTAT_IN_GAME; }, 15);
        EXPECT_EQ(network_count_connected(), 2);
        // With the host gone, Bob has the lowest number left and takes over as master.
        EXPECT_EQ(network_local_is_master(), me == 1);
    });
}

TEST_F(Netgames, PacketsHaveTheirLayoutAndForgedOnesChangeNothing) {
    play_together(3, {}, [](int me) {
        if (me != 1)
            return;
        const auto farewell = [](int player_num) {
            return packed(frame_info_fields, farewell_frame(player_num));
        };
        const Bytes game = packed(netgame_info_fields, Netgame);
        const Bytes status = packed(level_end_status_fields, network_level_end_status_of(0));
        EXPECT_THAT((std::vector{game.size(), status.size(), farewell(0).size(),
                                 request(PID_REFUSE, "", 0).size()}),
                    testing::ElementsAre(488, 136, 89, 21));
        EXPECT_THAT((Bytes{game[1], game[39], game[62], game[362]}),
                    testing::ElementsAre(3, 3, 'b', 1));
        // Each of these bytes is checked on reading: a value of 99 in any one of them is enough to
        // have the whole packet refused.
        for (const int offset : {36, 37, 39, 40, 57, 202, 362})
            EXPECT_FALSE(packet_read({changed(game, offset, 99), STRANGER}, netgame_info_fields))
                << offset;

        const ip_address host = machine_address(0);
        // Most are valid but for one thing: the sender is not the one entitled to say it, a byte
        // is missing, or a field has a value that does not fit. The address is therefore part of
        // each case.
        const std::vector<std::pair<ip_address, Bytes>> packets = {
            {STRANGER, farewell(0)},
            {machine_address(2), farewell(0)},
            {host, resized(farewell(0), -1)},
            {host, changed(farewell(0), 80, 99)},
            {host, changed(farewell(0), 0, 48)},  // the second game's frame
            {host, request(PID_REFUSE, "ada", REFUSED_KICKED)},
            {STRANGER, request(PID_PLAYER_ADDED, "new", 3)},
            {host, request(PID_PLAYER_ADDED, "../new", 1)},
            {STRANGER, changed(status, 2, CONNECT_ABSENT)},
            {host, resized(changed(status, 2, CONNECT_ABSENT), -1)},
            {host, changed(game, 39, 2)},
        };
        // The menu's text is included so that a box opened by a packet counts as a change too.
        const auto state = [] {
            return std::tuple(score_table(), network_count_connected(), Network_status,
                              menu_text());
        };
        const auto before = state();
        for (size_t i = 0; i < packets.size(); ++i) {
            network_process_packet({packets[i].second, packets[i].first});
            ASSERT_EQ(state(), before) << "packet " << i;
        }
        // The same farewell, whole and from the host himself, does work and takes the count from 3
        // to 2. It comes last because it changes the state that the others are compared with.
        network_process_packet({farewell(0), host});
        EXPECT_EQ(network_count_connected(), 2);
    });
}

}  // namespace
