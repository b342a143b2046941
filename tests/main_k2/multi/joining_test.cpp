// Joining a game that is running.
#include "data/game_text.h"
#include "data/ids.h"
#include "flow/game.h"
#include "multi/multi.h"
#include "multi/object_transfer.h"
#include "multi/rejoin.h"
#include "multi/senders.h"
#include "net/netgame_checks.h"
#include "weapons/exploding_walls.h"
#include "world/geometry.h"
#include "world/markers.h"
#include "world/side_lights.h"
#include "world/trigger.h"
#include "world/wall.h"

namespace {

using namespace test;
using sample::Mine;

constexpr int STORE = 12;  // a segment that no ship comes near

class Joining : public LanTest {
protected:
    Joining() {
        Mine mine = arena(16);
        // A stock that stays untouched, so a newcomer's copy of the mine can be checked by
        // counting.
        for (int i = 0; i < 30; ++i)
            mine.powerup(POW_ENERGY, STORE);
        levels = {mine};
    }
};

// Sees a refused newcomer all the way out: the box, then the menu behind it, then the end of
// multiplayer mode, after which he can try again. The refusal texts must stand in the order of the
// reasons, because the reason is used as an offset.
void wait_for_refusal(refusal_reason reason) {
    dismiss_box(game_text(TXT_REFUSALS + reason));
    wait_for_menu(game_text(TXT_TO_START_GAME));
    hit_key(KEY_ESC);
    wait_until([] { return !game_is(GM_MULTI); }, 1);
}

TEST_F(Joining, ANewcomerFindsTheMineAsTheOthersHaveLeftIt) {
    // The level is furnished before the machines start, so all of them load the same mine. The
    // wall numbers are kept to look the same walls up in the running game.
    Mine& mine = levels[0];
    const int panel = mine.blastable_wall({9, Mine::FRONT});
    const int door = mine.door({10, Mine::FRONT}, {.closes_itself = false});
    const int bursting = mine.blastable_wall({12, Mine::FRONT});
    mine.trigger({13, Mine::FRONT}, Mine::Action::open_door);
    mine.side({8, Mine::LEFT}).overlay = mine.side({9, Mine::LEFT}).overlay =
        sample::TEX_MONITOR_RADAR;
    mine.placed_mine(11);
    mine.robot(sample::BOT_DRONE, 14, Mine::HOLD);
    on_machines(4, [=](int me) {
        // Three of the four machines start the game; machine 3 stays out to be the newcomer.
        start_netgame(3, {.mode = NETGAME_ROBOT_ANARCHY});
        if (me == 0) {
            // These changes are written straight into the memory of machine 0, without telling the
            // others. The newcomer can therefore have them only from what machine 0 sends him on
            // joining.
            Walls[panel].hps = 40.0_fix;
            wall_force_open(10, Mine::FRONT);
            wall_force_open(12, Mine::FRONT);
            // Still bursting when the newcomer is told of the walls.
            std::ranges::find(Exploding_walls, 12, &exploding_wall::segnum)->time = -30.0_fix;
            Triggers[0].flags |= TF_DISABLED;
            side_of(9, Mine::LEFT).tmap_num2 = sample::TEX_MONITOR_BROKEN;
            Marker_message[1] = "here";
            marker_place(1, segment_center(8), 8, vm_identity_matrix);
            local_player().flags |= PLAYER_FLAGS_HEADLIGHT;
            multi_kill_matrix[1][0] = Players[1].net_kills = 3;
        } else if (me == 1) {
            local_player().secondary_ammo[0] = 1;  // left behind, as an object of his own
            // He leaves from beside the store, where nobody picks up the missile that he drops.
            place_ship(STORE + 1);
            leave_netgame();
        }
        // The newcomer must not ask to join before the changes are made and player 1 has gone.
        meet();
        if (me == 3) {
            wait_seconds(5);
            join_by_address(0);
            wait_until_flying();
            wait_seconds(3);
            // While there are unused numbers a newcomer gets a fresh one. Number 1 stays with the
            // player who left, as a ghost that keeps its kills.
            EXPECT_EQ(Player_num, 3);
            EXPECT_EQ(ship_of(1).type, OBJ_GHOST);
            EXPECT_EQ(multi_kill_matrix[1][0], 3);
            EXPECT_EQ(Walls[panel].hps, 40.0_fix);
            EXPECT_NE(Walls[door].state, WALL_DOOR_CLOSED);
            // The wall was still bursting when he joined, so it has to finish on his machine too.
            wait_until([=] { return Walls[bursting].flags & WALL_BLASTED; }, 2);
            EXPECT_TRUE(Triggers[0].flags & TF_DISABLED);
            // One bit for each monitor, in the order of the segments: the one in segment 8 is
            // whole and gives bit 0 clear, the one in segment 9 is broken and gives bit 1 set.
            EXPECT_EQ(network_blown_monitors(), 0b10u);
            EXPECT_EQ(Marker_message[1], "here");
            EXPECT_TRUE(Players[0].has(PLAYER_FLAGS_HEADLIGHT));
            EXPECT_EQ(count_objects(OBJ_WEAPON, WEAPON_PLACED_MINE), 1);
            EXPECT_EQ(count_objects(OBJ_ROBOT), 1);
            EXPECT_EQ(count_objects(OBJ_POWERUP, POW_CONCUSSION_1), 1);
            EXPECT_GE(count_objects(OBJ_POWERUP, POW_ENERGY), 30);
        } else if (me == 1) {
            pull_the_plug();
        } else {
            // Those already playing go on only when they have seen him arrive; otherwise the
            // comparison below could run too early.
            wait_for_hud("Cadet 'dot' ");
        }
        meet();
        expect_agreed(objects_of_type(OBJ_PLAYER));
        expect_agreed(objects_of_type(OBJ_POWERUP));
    });
}

TEST_F(Joining, AFullGameHasRoomOnceSomebodyHasLeftAndThenANewMaster) {
    on_machines(4, [](int me) {
        // The limit of three is filled by those who start, so the fourth machine finds no room.
        start_netgame(3, {.adjust = [] { MaxNumNetPlayers = Netgame.player_limit = 3; }});
        if (me == 3) {
            join_listed_game();
            wait_for_refusal(REFUSED_FULL);
        }
        meet();
        if (me == 0)
            return leave_netgame();
        if (me == 3) {
            // The list must show the free place before he asks again. Since player 0 has left,
            // somebody else has to let him in.
            wait_for_menu("2/3");
            join_listed_game();
            wait_until_flying();
            // With no unused number left, he takes over that of the player who has gone.
            EXPECT_EQ(Player_num, 0);
        }
        wait_until([] { return Players[0].name == "dot" && ship_of(0).type == OBJ_PLAYER; });
        // The number now belongs to another machine, and packets for it must go there.
        EXPECT_EQ(Players[0].address, machine_address(3));
        // The newcomer listens to player 1 and the others listen to him, so both directions are
        // tried. A count that keeps growing shows that frames still flow after the change of
        // master.
        const int heard = Players[me == 3 ? 1 : 0].packets_in;
        wait_until([=] { return Players[me == 3 ? 1 : 0].packets_in > heard + 5; }, 3);
    });
}

TEST_F(Joining, ARestrictedGameAsksItsHost) {
    on_machines(3, [](int me) {
        start_netgame(2, {.access = Access::RESTRICTED});
        if (me == 2) {
            // The first attempt is turned away, but it makes the host aware of him. He asks again
            // after that.
            join_listed_game();
            wait_for_refusal(REFUSED_NOT_ADMITTED);
        }
        meet();
        if (me == 0) {
            wait_until([] { return Admission_pending; });
            wait_for_hud("cyd wants to join...press F6 to connect", 0);
            hit_key(KEY_F6);
        } else if (me == 2) {
            join_listed_game();
            wait_until_flying();
        }
        wait_for_players(3);
    });
}

TEST_F(Joining, TheHostPutsANewcomerIntoATeam) {
    on_machines(3, [](int me) {
        start_netgame(2, {.mode = NETGAME_TEAM_ANARCHY});
        if (me == 0) {
            wait_for_hud("cyd joining. Alt-1 assigns to team ");
            hit_key(KEY_ALTED | KEY_2);
        } else if (me == 2) {
            join_by_address(0);
            wait_until_flying();
        }
        wait_for_players(3);
        // Bit n set puts player n into the second team. Player 1 was there from the start, and
        // Alt-2 adds player 2, giving binary 110 on all three machines.
        EXPECT_EQ(Netgame.team_membership, 0b110);
    });
}

}  // namespace
