// The ways in which a netgame fails to begin, and in which its levels and the game itself end.
#include "data/game_text.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "menus/main_menu.h"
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
