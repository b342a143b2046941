// The ways in which a netgame fails to begin, and in which its levels and the game itself end.
#include <gmock/gmock.h>

#include "data/game_text.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "menus/main_menu.h"
#include "multi/net_frames.h"
#include "multi/packets.h"
#include "net/netgame_checks.h"
#include "world/damage.h"
#include "world/reactor.h"

namespace {

using namespace test;

class GameEnds : public LanTest {
protected:
    GameEnds() { levels = {arena(), arena(12)}; }
};

TEST_F(GameEnds, NothingIsSentWithoutANetwork) {
    options = {"-nonetwork"};
    on_machines(1, [](int) {
        for (const char* entry : menu_multiplayer_labels()) {
            menu_choose(entry);
            dismiss_box(game_text(TXT_NO_NETWORK));
        }
        join_by_address(1);
        dismiss_box(game_text(TXT_NO_NETWORK));
        EXPECT_FALSE(open_port());
    });
}

TEST_F(GameEnds, AGameThatCannotStartIsCalledOff) {
    levels = {sample::corridor(3)};
    on_machines(2, [](int me) {
        if (me == 0)
            host_game({});
        meet();
        if (me == 1) {
            join_listed_game();
            return wait_for_menu(game_text(TXT_REFUSALS + REFUSED_CANCELLED));
        }
        wait_for_menu("bob");
        hit_key(KEY_ENTER);
        dismiss_box("only 1 of the 2 players");
        wait_for_menu(game_text(TXT_NEW_GAME));
        EXPECT_EQ(Game_mode, GM_GAME_OVER);
    });
}

TEST_F(GameEnds, AGuestWithAnotherMineIsStopped) {
    on_machines(2, [](int me) {
        if (me == 0)
            host_game({});
        meet();
        if (me == 0) {
            start_hosted_game(2);
            return wait_for_menu(game_text(TXT_ONLY_PLAYER_LEFT), fix_to_int(SILENCE_LIMIT) + 2);
        }
        replace_file(Level_names[0].c_str(), level_file(arena(11)));
        join_by_address(0);
        dismiss_box(game_text(TXT_LEVEL_MISMATCH));
        wait_for_menu(game_text(TXT_NEW_GAME));
    });
}

std::vector<uint8_t> cut_level() {
    std::vector<uint8_t> file = level_file(arena());
    file.resize(file.size() / 2);
    return file;
}

// A guest goes back to the list of games, and from there to the main menu.
void expect_level_refused(int level) {
    const int menu_key = network_local_is_master() ? KEY_ENTER : KEY_ESC;
    EXPECT_THAT(answer_until_level_refused(menu_key),
                testing::HasSubstr(Level_names[level - 1].c_str()));
    EXPECT_FALSE(game_is(GM_MULTI));
}

// The guests do not wait for a host who cannot start the level.
TEST_F(GameEnds, AHostWhoseLevelCannotBeReadCallsItOff) {
    on_machines(3, [](int me) {
        if (me == 0) {
            replace_file(Level_names[0].c_str(), cut_level());
            host_game({});
        }
        for (int guest = 1; guest < 3; ++guest) {
            meet();
            if (me == guest)
                join_listed_game();
        }
        meet();
        if (me != 0)
            return dismiss_box(game_text(TXT_REFUSALS + REFUSED_CANCELLED));
        wait_for_menu(game_text(TXT_SELECT_PLAYERS_BEFORE));
        wait_until([] { return N_players == 3; });
        hit_key(KEY_ENTER);
        expect_level_refused(1);
    });
}

// The host never hears of a guest who cannot load the level that he joins.
TEST_F(GameEnds, AGuestWhoseLevelCannotBeReadStaysOut) {
    on_machines(3, [](int me) {
        if (me == 0)
            host_game({});
        meet();
        if (me == 1) {
            replace_file(Level_names[0].c_str(), cut_level());
            join_listed_game();
            EXPECT_THAT(answer_until_level_refused(KEY_ESC),
                        testing::HasSubstr(Level_names[0].c_str()));
        }
        meet();
        if (me == 2)
            join_listed_game();
        if (me == 0)
            start_hosted_game(2);
        else if (me == 2)
            wait_until_flying();
    });
}

// Once, while the next level is read: this machine takes longer over it than a datagram takes to
// come.
void read_slowly() {
    if (local_player().connect_state == CONNECT_FINISHED && Network_status == NETSTAT_LEVEL_END &&
        network_level_end_outcome() != 0) {
        on_present({});
        advance_clock(0.1);
    }
}

struct NextLevelCase {
    netgame_mode mode;
    int unreadable;    // the player who cannot read the next level
    bool others_slow;  // they read the level for longer than his farewell takes to come
};

// However late his farewell comes, it reaches the others; robots too let him go.
class NextLevelUnreadable : public GameEnds, public testing::WithParamInterface<NextLevelCase> {};

INSTANTIATE_TEST_SUITE_P(, NextLevelUnreadable,
                         testing::Values(NextLevelCase{NETGAME_ANARCHY, 1, false},
                                         NextLevelCase{NETGAME_ANARCHY, 1, true},
                                         NextLevelCase{NETGAME_COOPERATIVE, 1, false},
                                         NextLevelCase{NETGAME_ANARCHY, 0, true}));

// The others do not wait for him at the next level: they play on, as when a host leaves.
TEST_P(NextLevelUnreadable, ThePlayerLeavesTheGame) {
    const NextLevelCase game = GetParam();
    play_together(3, {.mode = game.mode}, [game](int me) {
        if (me == game.unreadable)
            replace_file(Level_names[1].c_str(), cut_level());
        start_in_program([slow = game.others_slow && me != game.unreadable] {
            if (slow)
                on_present(read_slowly);
            level_finished(false);
        });
        if (me == game.unreadable)
            return expect_level_refused(2);
        answer_until(KEY_ENTER, [] { return Current_level_num == 2; });
        wait_until_flying();
        EXPECT_EQ(network_count_connected(), 2);
        EXPECT_EQ(network_local_is_master(), me == (game.unreadable == 0 ? 1 : 0));
    });
}

// Another machine's word that a player left comes from the last level's end, where a lost
// datagram may have made it wrong; at the level start only the player's own farewell counts.
TEST_F(GameEnds, WordFromAnotherThatAPlayerLeftDoesNotDropHimAtTheLevelStart) {
    play_together(3, {}, [](int me) {
        start_in_program([me] {
            if (me == 1) {
                on_present([] {
                    if (Network_status == NETSTAT_LEVEL_END && network_level_end_outcome() != 0) {
                        on_present({});
                        advance_clock(1);
                    }
                });
            } else if (me == 2) {
                on_present([] {
                    if (Network_status == NETSTAT_SYNCING) {
                        on_present({});
                        level_end_status gone = network_level_end_status_of(1);
                        gone.connected = CONNECT_ABSENT;
                        packet_send(Players[0].address, level_end_status_fields, gone);
                    }
                });
            }
            level_finished(false);
        });
        answer_until(KEY_ENTER, [] { return Current_level_num == 2; });
        wait_until_flying();
        EXPECT_EQ(network_count_connected(), 3);
    });
}

// The guest is told that the game is off, and leaves it: there is no level to wait for.
TEST_F(GameEnds, AHostWhoseNextLevelCannotBeReadCallsItOff) {
    play_together(2, {}, [](int me) {
        if (me == 0)
            replace_file(Level_names[1].c_str(), cut_level());
        start_in_program([] { level_finished(false); });
        if (me == 0)
            return expect_level_refused(2);
        const char* called_off = game_text(TXT_REFUSALS + REFUSED_CANCELLED);
        answer_until(KEY_ENTER, [=] { return menu_shows(called_off); });
        dismiss_box(called_off);
        wait_until([] { return !game_is(GM_MULTI); }, 1);
    });
}

TEST_F(GameEnds, AFarewellThatIsLostStillRemovesTheShip) {
    play_together(3, {}, [](int me) {
        if (me == 1) {
            lose_datagrams([](const Datagram& datagram) { return datagram.bytes[0] == PID_PDATA; });
            return leave_netgame();
        }
        wait_until([] { return ship_of(1).type == OBJ_GHOST; }, 5);
    });
}

class LevelEnds : public GameEnds, public testing::WithParamInterface<netgame_mode> {};

INSTANTIATE_TEST_SUITE_P(, LevelEnds, testing::Values(NETGAME_ANARCHY, NETGAME_COOPERATIVE));

TEST_P(LevelEnds, ThoseWhoDieWithTheMinePlayTheNextLevelToo) {
    play_together(3, {.mode = GetParam()}, [](int me) {
        if (me == 0)
            reactor_take_damage(*object_first_of_type(OBJ_CNTRLCEN), 10000.0_fix,
                                local_player().objnum);
        wait_until([] { return Control_center_destroyed; });
        if (me == 0)
            start_in_program([] { level_finished(false); });
        wait_until([] { return local_player().connect_state != CONNECT_PLAYING; }, 120);
        answer_until(KEY_ENTER, [] { return Current_level_num == 2; });
        wait_until_flying();
        wait_seconds(1);
        EXPECT_EQ(count_objects(OBJ_PLAYER), 3);
        EXPECT_EQ(local_player().shields, 100.0_fix);
        expect_agreed(score_table());
    });
}

TEST_P(LevelEnds, AfterTheLastOneAPilotCanFlyAlone) {
    play_together(2, {.mode = GetParam()}, [](int me) {
        Last_level = 1;
        start_in_program([] { level_finished(false); });
        answer_until(KEY_ENTER, [] { return !game_is(GM_MULTI); });
        answer_until(KEY_ESC, [] { return menu_shows(game_text(TXT_NEW_GAME)); });
        wait_seconds(1);  // it fades in
        menu_choose(game_text(TXT_NEW_GAME));
        answer_until_flying();
        EXPECT_EQ(local_player().name, machine_callsign(me));
        EXPECT_EQ(count_objects(OBJ_PLAYER) + count_objects(OBJ_GHOST), 1);
    });
}

}  // namespace
