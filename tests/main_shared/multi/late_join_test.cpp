// Joining a running game, where both games do it alike.
#include "data/game_text.h"
#include "data/ids.h"
#include "multi/object_transfer.h"
#include "multi/senders.h"
#include "net/netgame_checks.h"

namespace {

using namespace test;

// Joins or rejoins a netgame that is already running, then checks what the newcomer sees of its
// ships, powerups, keys and kills. One function runs on every machine and branches on the
// machine's number, so host, guest and latecomer share a test body. Where the order between
// machines matters, meet() or a wait on game state keeps them in step. The transfer tests count
// the fixture's energy powerups, and the loss tests drop datagrams by type and number.
class LateJoin : public LanTest {
protected:
    LateJoin() {
        constexpr int STORE = 12;  // a segment that no ship comes near
        sample::Mine mine = arena(16);
        // Thirty fill ten packets, three to each; the packet numbers and the counts expected below
        // depend on it.
        for (int i = 0; i < 30; ++i)
            mine.powerup(POW_ENERGY, STORE);
        levels = {mine};
    }
};

// Both ends of the range are included. The filter keeps no count, so a packet sent again under the
// same number is lost again.
void lose_object_packets(int first, int last) {
    lose_datagrams([=](const Datagram& datagram) {
        return datagram.bytes[0] == PID_OBJECTS && datagram.bytes[2] >= first &&
               datagram.bytes[2] <= last;
    });
}

TEST_F(LateJoin, AClosedGameTakesBackOnlyItsOwnPlayers) {
    on_machines(4, [](int me) {
        start_netgame(3, {.access = Access::CLOSED});
        // Machine 0 gets the score too, so the running game holds it while bob is away.
        if (me <= 1)
            Players[1].net_kills = 2;
        if (me == 1) {
            leave_netgame();
            wait_for_menu(by_game("1. ada", "Closed"));
            join_listed_game();
            wait_until_flying();
            EXPECT_EQ(Player_num, 1);
            EXPECT_EQ(local_player().net_kills, 2);
        } else if (me == 3) {
            join_listed_game();
            dismiss_box(game_text(TXT_GAME_IN_PROGRESS));
        } else {
            wait_for_hud(std::string(by_game("'bob' ", "Cadet 'bob' ")) +
                         game_text(TXT_IS_REJOINING));
            wait_until([] { return ship_of(1).type == OBJ_PLAYER; }, 5);
        }
    });
}

TEST_F(LateJoin, TheHostComesBackToAGameThatAnotherLeads) {
    play_together(3, {.mode = NETGAME_COOPERATIVE}, [](int me) {
        if (me == 0)
            leave_netgame();
        else
            wait_for_players(2);
        // Set before meet(), so the key is already held when machine 0 joins and must reach it
        // with the game's state.
        if (me == 1)
            local_player().flags |= PLAYER_FLAGS_BLUE_KEY;
        meet();
        if (me == 0) {
            menu_choose(game_text(TXT_MULTIPLAYER));
            join_by_address(1);
            wait_until_flying();
            EXPECT_TRUE(Players[1].has(PLAYER_FLAGS_BLUE_KEY));
        }
        wait_for_players(3);
        // Outlasts the silence limit, so a player who is no longer heard would have been dropped
        // before the count.
        wait_seconds(fix_to_int(SILENCE_LIMIT) + 2);
        EXPECT_EQ(network_count_connected(), 3);
        EXPECT_EQ(Player_num, me);
        expect_agreed(objects_of_type(OBJ_PLAYER));
    });
}

TEST_F(LateJoin, ATransferStartsOverWhenASentObjectGoes) {
    on_machines(3, [](int me) {
        start_netgame(2);
        if (me == 0) {
            const int objnum = object_number(*object_first_of_type(OBJ_POWERUP));
            // Deleting earlier would not test the restart: the newcomer must already have been
            // sent this powerup, and still end with 29.
            wait_until([=] { return network_object_already_sent(objnum); });
            multi_send_delete_object(objnum);
            object_delete(objnum);
        } else if (me == 2) {
            join_by_address(0);
            wait_until_flying();
        }
        meet();
        EXPECT_EQ(count_objects(OBJ_POWERUP, POW_ENERGY), 29);
    });
}

// Losing packets 4 to 6 costs nine powerups and leaves 21; 4 to 7 costs twelve, past the ten that
// a join survives.
struct Loss {
    int first_packet, last_packet;
    int powerups_left;  // 0 when the join fails
};

class LossyJoin : public LateJoin, public testing::WithParamInterface<Loss> {};

// The ships are in packets 1 to 3, the powerups in 4 to 13, and the end marker is 14.
INSTANTIATE_TEST_SUITE_P(, LossyJoin,
                         testing::Values(Loss{1, 1, 0}, Loss{2, 2, 0}, Loss{4, 6, 21},
                                         Loss{4, 7, 0}, Loss{14, 14, 30}));

TEST_P(LossyJoin, SurvivesTheLossOfTenObjectsButOfNoShip) {
    on_machines(3, [loss = GetParam()](int me) {
        start_netgame(2);
        // Only the sender filters, and only after the start, so the loss hits the join alone.
        if (me == 0)
            lose_object_packets(loss.first_packet, loss.last_packet);
        if (me != 2)
            return;
        join_by_address(0);
        if (loss.powerups_left == 0) {
            dismiss_box(game_text(TXT_OBJECT_TRANSFER_FAILED));
            return wait_for_menu(game_text(TXT_NEW_GAME));
        }
        wait_until_flying();
        hold_key(KEY_LCTRL, 0.3);  // new objects must get numbers that are free
        EXPECT_EQ(count_objects(OBJ_POWERUP, POW_ENERGY), loss.powerups_left);
        EXPECT_EQ(count_objects(OBJ_PLAYER), 3);
    });
}

TEST_F(LateJoin, AGuestWhoMissedTheStartGetsInAfterTheTimeOut) {
    on_machines(3, [](int) {
        int lost = 0;
        // Only level starts raise the count, so later ones get through.
        lose_datagrams([&](const Datagram& datagram) {
            return datagram.bytes[0] == PID_LEVEL_START && lost++ < by_game(3, 1);
        });
        start_netgame(3);
        lose_datagrams({});
        wait_seconds(1);
        EXPECT_EQ(network_count_connected(), 3);
        expect_agreed(objects_of_type(OBJ_PLAYER));
    });
}

}  // namespace
