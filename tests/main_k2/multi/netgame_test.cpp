// Hosting, listing and forming a game, and its way from level to level.
#include <gmock/gmock.h>

#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "menus/main_menu.h"
#include "multi/multi.h"
#include "multi/packets.h"
#include "net/netgame_checks.h"
#include "platform/os/files.h"
#include "support/test_files.h"

namespace {

using namespace test;
using testing::HasSubstr;

// Two levels are enough to list a game on level 2, to refuse level 99 and to go on from the first
// level.
class Forming : public LanTest {
protected:
    Forming() { levels = {arena(), arena(12)}; }
};

using Playing = Forming;

void wait_for_level_start_screen() {
    wait_for_menu(game_text(TXT_TO_START_GAME));
}

TEST_F(Forming, TheListShowsAGameAndItsPlayersOnItsOwnPort) {
    on_machines(2, [](int me) {
        // Hosted on level 2, so the level in the list can't be a default that happens to match.
        if (me == 0)
            host_game({.mode = NETGAME_TEAM_HOARD, .level = 2});
        meet();
        if (me == 0)
            return;
        open_game_list();
        wait_for_menu("TMHOARD \t  1/8 ");
        EXPECT_THAT(menu_text(), HasSubstr(" \t 2 \tForming"));
        hit_key(KEY_U);
        wait_for_menu("Cadet ada\n\nShort packets: Off\nPackets Per Second: 10");
        hit_key(KEY_U);
        // Only one game is listed, so the second row is empty and choosing it has to be refused.
        menu_choose("2. ");
        dismiss_box(game_text(TXT_NO_GAME_ON_LINE));

        wait_for_menu("NETGAMES");
        // More presses than there are ports to go through: the number has to stop at 20784 + 99 =
        // 20883 and not run on. The game hosted on the first port must be gone from the list
        // there.
        for (int i = 0; i < 120; ++i)
            hit_key(KEY_PAGE_UP);
        EXPECT_EQ(open_port(), 20784 + 99);
        EXPECT_THAT(menu_text(),
                    testing::AllOf(HasSubstr("+99"), testing::Not(HasSubstr("Forming"))));
        hit_key(KEY_ESC);
        // Only machines 0 and 1 take part, so nobody answers at the address of machine 5.
        join_by_address(5);
        dismiss_box("No game found within 5 seconds.");
        EXPECT_EQ(Network_status, NETSTAT_IDLE);
    });
}

TEST_F(Forming, TheSetUpMenusRefuseWhatCannotBeAndTheRestReachesTheGuests) {
    on_machines(3, [](int me) {
        // Machine 2 is there only to hold the name "Taken". The host then tries "taken", which
        // shows that names are compared without regard to case.
        if (me == 2)
            host_game({.adjust = [] { Netgame.game_title = "Taken"; }});
        meet();
        if (me == 0) {
            open_setup_menu();
            menu_type(game_text(TXT_GAME_NAME_LABEL), "taken");
            hit_key(KEY_ENTER);
            dismiss_box(game_text(TXT_DUPLICATE_GAME_NAME));
            menu_type(game_text(TXT_GAME_NAME_LABEL), "mine");
            menu_type(game_text(TXT_LEVEL_LABEL), "99");
            hit_key(KEY_ENTER);
            dismiss_box(game_text(TXT_LEVEL_OUT_OF_RANGE));

            // Cooperative play lowers the limit to 4 players and locks the kill goal, while the
            // reactor life may still be changed.
            menu_tick(game_text(TXT_MODE_COOPERATIVE));
            wait_for_menu("Maximum players: 4");
            menu_choose("More options...");
            menu_go_to("Kill Goal");
            hit_key(KEY_RIGHT);
            dismiss_box("You can't change those for coop!");
            menu_go_to(game_text(TXT_REACTOR_LIFE));
            hit_key(KEY_RIGHT);
            menu_tick("Short packets");
            // The objects start out allowed, so ticking the Gauss cannon takes it away; the guest
            // checks for the missing bit.
            menu_choose("Set Objects allowed...");
            menu_tick("Gauss cannon");
            hit_key(KEY_ENTER);
            menu_type("Packets per second", "50");
            hit_key(KEY_ENTER);
            dismiss_box("Setting value to 20");

            // Changing the mode again has to lift the limit back to 8 and keep the other options
            // already set.
            menu_tick("Capture the flag");
            wait_for_menu("Maximum players: 8");
            hit_key(KEY_ENTER);
            wait_for_menu(game_text(TXT_SELECT_PLAYERS_BEFORE));
            // Confirmed with nobody but the host in the list, which is one player too few.
            hit_key(KEY_ENTER);
            dismiss_box(game_text(TXT_NEED_TWO_PLAYERS));
        }
        meet();
        if (me == 2)
            return;
        if (me == 0) {
            start_hosted_game(2);
            // Moves the host's ship, so the guest can see that positions reach him under the
            // chosen options.
            hold_key(KEY_A, 1);
            return;
        }
        join_by_address(0);
        wait_until_flying();
        EXPECT_EQ(Game_mode, GM_NETWORK | GM_TEAM | GM_CAPTURE);
        EXPECT_EQ(Netgame.game_title, "mine");
        EXPECT_TRUE(Netgame.restricted && Netgame.use_short_frames);
        EXPECT_EQ(Netgame.allowed_objects, 0x0FDFFFFFu & ~(1 << ALLOW_GAUSS));
        // One press to the right makes the reactor life 300 seconds. The kill goal below is still
        // 0, because its change was refused.
        EXPECT_EQ(Netgame.reactor_safe_time, 300.0_fix);
        EXPECT_EQ(Netgame.kill_goal_steps, 0);
        EXPECT_EQ(Netgame.packets_per_second, 20);
        // One bit for each player: bit 1 is set, so the guest is on the second side, and bit 0 is
        // clear for the host.
        EXPECT_EQ(Netgame.team_membership, 0b10);
        const fix start = ship_of(0).pos.z;
        wait_until([=] { return std::abs(ship_of(0).pos.z - start) > 5.0_fix; }, 3);
    });
}

TEST_F(Forming, GuestsComeAndGoAndTheHostPicksAmongThem) {
    on_machines(4, [](int me) {
        if (me == 0)
            host_game({});
        // The guests join one per round, which fixes their order as bob, cyd, dot.
        for (int guest = 1; guest < 4; ++guest) {
            meet();
            if (me == guest) {
                join_listed_game();
                wait_for_level_start_screen();
            }
        }
        meet();
        if (me == 0) {
            // Cyd starts out third. He moves up to second once Bob has left, so this also waits
            // for the list to close up.
            wait_for_menu("2. Cadet cyd");
            // The tick was set when he joined, so this takes it away and he isn't let in.
            menu_tick("cyd");
            hit_key(KEY_ENTER);
        } else if (me == 1) {
            hit_key(KEY_ESC);
            return wait_for_menu("NETGAMES");
        } else if (me == 2) {
            dismiss_box(game_text(TXT_REFUSALS + REFUSED_NOT_ADMITTED));
            wait_for_level_start_screen();
            hit_key(KEY_ESC);
            wait_for_menu("NETGAMES");
            EXPECT_EQ(local_player().name, "cyd");
            return;
        }
        wait_until_flying();
        // Dot joined last but becomes player 1, as the places of Bob and Cyd don't stay empty.
        EXPECT_EQ(N_players, 2);
        EXPECT_EQ(Players[1].name, "dot");
        EXPECT_EQ(Player_num, me == 0 ? 0 : 1);
    });
}

TEST_F(Playing, ShipsStartApartAndFramesKeepTheirPace) {
    play_together(3, {}, [](int me) {
        EXPECT_EQ(Player_num, me);
        expect_agreed(objects_of_type(OBJ_PLAYER));
        EXPECT_NE(ship_of(0).segnum, ship_of(1).segnum);
        wait_seconds(1);
        // Each machine watches the next one, 0 the count of 1, 1 that of 2 and 2 that of 0, so all
        // three senders are checked.
        const int before = Players[(me + 1) % 3].packets_out;
        wait_game_frames(120);
        // 30 to 40 in 120 frames is one packet to every three or four frames.
        EXPECT_THAT(Players[(me + 1) % 3].packets_out - before,
                    testing::AllOf(testing::Ge(30), testing::Le(40)));
        EXPECT_EQ(Packets_missed, 0);
        if (me == 0) {
            say("ping: bob");
            wait_for_hud("Ping time for bob is ", 1);
        }
    });
}

TEST_F(Playing, OnlyTheMasterKicks) {
    // Cyd isn't the master, so his attempt only earns Bob a message. The meet() after it makes
    // sure Bob has seen that before Ada's kick takes him out.
    play_together(3, {}, [](int me) {
        if (me == 2)
            network_kick_player(1);
        if (me == 1)
            wait_for_hud("cyd attempted to kick you out.", 1);
        meet();
        if (me == 0)
            say("kick: bob");
        if (me != 1) {
            wait_for_players(2);
            EXPECT_EQ(ship_of(1).type, OBJ_GHOST);
            return;
        }
        dismiss_box("ada has kicked you out!");
        wait_for_menu("NETGAMES");
        EXPECT_EQ(local_player().name, "bob");
    });
}

TEST_F(Playing, TheDemoOfAKickedPlayerEndsAsANetgame) {
    play_together(2, {}, [](int me) {
        if (me == 1)
            hit_key(KEY_F5);
        wait_seconds(1);
        meet();
        if (me == 0)
            return say("kick: bob");
        dismiss_box("ada has kicked you out!");
        wait_for_menu(game_text(TXT_SAVE_DEMO_AS));
        const fix asked_at = Game_clock;
        // The clock must not move while the question is open, though a whole second goes by.
        wait_seconds(1);
        EXPECT_EQ(Game_clock, asked_at)
            << "the netgame he was kicked from goes on under the question";
        type_text("kicked");
        hit_key(KEY_ENTER);
        wait_for_menu("NETGAMES");

        // The trailer's size counts what the players take: a callsign and seven bytes each.
        const std::vector<uint8_t> demo = read_file(os_resolve_path("demos/kicked.dem"));
        ASSERT_GT(demo.size(), 4u);
        // The size is stored low byte first. With ada and bob it is 60 + 2 * 10 = 80.
        EXPECT_EQ(demo[demo.size() - 4] | demo[demo.size() - 3] << 8, 60 + 2 * (3 + 7));
        answer_until(KEY_ESC, [] { return menu_shows(game_text(TXT_VIEW_DEMO)); });
        menu_choose(game_text(TXT_VIEW_DEMO));
        answer_until(KEY_ENTER, demo_is_playing);
        // The players have to be known after a jump through the recording too, not just when it is
        // played from the start.
        hit_key(KEY_CTRLED | KEY_RIGHT);
        wait_game_frames(2);
        EXPECT_EQ(N_players, 2);
        EXPECT_EQ(Players[0].name, "ada");
    });
}

TEST_F(Playing, TheNextMasterStartsTheLevelWhenTheHostLeavesAtTheScores) {
    play_together(3, {}, [](int me) {
        start_in_program([] { level_finished(false); });
        wait_seconds(2);
        if (me == 0) {
            hit_key(KEY_ESC);
            dismiss_box(game_text(TXT_ABORT_GAME));
            return wait_for_menu(game_text(TXT_NEW_GAME));
        }
        // The host leaves after 2 seconds and the others press Enter after 4, so he is gone by the
        // time the next level starts.
        wait_seconds(2);
        hit_key(KEY_ENTER);
        wait_until_flying();
        EXPECT_EQ(Current_level_num, 2);
        EXPECT_EQ(network_count_connected(), 2);
        EXPECT_EQ(network_master_player_num(), 1);
        // The host's entry keeps his address after he has left.
        EXPECT_EQ(Players[0].address, machine_address(0));
        // Level 2 is live only if packets still pass between the two who are left.
        const int heard = Packets_received;
        wait_until([=] { return Packets_received > heard; }, 1);
    });
}

}  // namespace
