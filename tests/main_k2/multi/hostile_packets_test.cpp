// Datagrams that are damaged or forged.
#include <utility>

#include "flow/game.h"
#include "multi/message_types.h"
#include "multi/net_frames.h"
#include "multi/net_state.h"
#include "multi/object_transfer.h"
#include "net/forgery.h"
#include "net/netgame_checks.h"

namespace {

using namespace test;

class Hostile : public LanTest {
protected:
    Hostile() { levels = {arena(14)}; }
};

// The checks below patch bytes 80 to 86 of this packet by position, so a change to the layout of
// the long frame moves what they damage.
Bytes farewell(int player_num) {
    return packed(long_frame_fields, farewell_frame(player_num));
}

// Works on a copy of the machine's own game, so the packet agrees with it in all but its type and
// title, and building it leaves Netgame alone.
Bytes refresh_with_title(std::string_view title) {
    netgame_info game = Netgame;
    game.packet_type = PID_GAME_REFRESH;
    game.game_title = title;
    return packed(netgame_summary_fields, game);
}

// One value to compare, holding what a packet could disturb: scores, connections, transfers, a
// pending admission, the title and the menu. The title is copied into a string, or the snapshot
// would follow later changes. Bad_packet_count belongs to it, so a refused packet must not raise
// that either.
auto state_of_game() {
    return std::tuple(score_table(), network_count_connected(), Network_status,
                      Network_send_objects, Admission_pending, std::string(Netgame.game_title),
                      menu_text(), Bad_packet_count);
}

TEST_F(Hostile, DamagedAndForgedPacketsChangeNothing) {
    play_together(3, {.access = Access::RESTRICTED}, [](int me) {
        // Only machine 1 is fed; the other two are there to be its real host and fellow guest.
        if (me != 1)
            return;
        const ip_address host = machine_address(0);
        const ip_address guest = machine_address(2);
        // Each entry pairs a sender with a packet, since either can be what is wrong. A farewell
        // for player 0 is well formed, for example, but must not count when it comes from a
        // stranger or from the other guest. Entries from the host are wrong in their length or in
        // a value instead.
        const std::vector<std::pair<ip_address, Bytes>> packets = {
            {STRANGER, farewell(0)},
            {guest, farewell(0)},
            {STRANGER, farewell(5)},
            {machine_address(1), farewell(1)},
            {host, resized(farewell(0), -1)},
            {host, resized(farewell(0), 1)},
            {host, resized(changed(farewell(0), 83, 2), 512)},
            {host, changed(farewell(0), 80, 14)},
            {host, changed(farewell(0), 84, 8)},
            {host, changed(farewell(0), 86, 2)},
            {guest, {PID_NAKED_PDATA, 0, MULTI_QUIT, 0}},
            {host, {PID_NAKED_PDATA, 200, MULTI_QUIT, 0}},
            {STRANGER, request(PID_REFUSE, "ada", REFUSED_KICKED)},
            {guest, request(PID_REFUSE, "ada", REFUSED_KICKED)},
            {STRANGER, request(PID_REFUSE, "ada", REFUSED_FULL)},
            {host, request(PID_REFUSE, "ada", 8)},
            {host, resized(request(PID_REFUSE, "ada", REFUSED_KICKED), 1)},
            {STRANGER, request(PID_PLAYER_ADDED, "new", 3)},
            {host, request(PID_PLAYER_ADDED, "../new", 1)},
            {host, request(PID_PLAYER_ADDED, "new", 4)},
            {host, request(PID_PLAYER_ADDED, "new", 200)},
            {STRANGER, request(PID_JOIN_REQUEST, "", 1)},
            {STRANGER, {PID_LEVEL_END_STATUS_SHORT, 0, CONNECT_ABSENT, 0}},
            {host, {PID_LEVEL_END_STATUS_SHORT, 1, CONNECT_ABSENT, 0}},
            {host, {PID_LEVEL_END_STATUS_SHORT, 3, CONNECT_ABSENT, 0}},
            {STRANGER, refresh_with_title("forged")},
            {host, changed(refresh_with_title("forged"), 68, 9)},
        };
        // Taken once, so that small changes cannot add up unnoticed from one packet to the next.
        const auto before = state_of_game();
        for (size_t i = 0; i < packets.size(); ++i) {
            // A datagram has its bytes first and its address second, the reverse of the pairs
            // above.
            network_process_packet({packets[i].second, packets[i].first});
            ASSERT_EQ(state_of_game(), before) << "packet " << i;
        }

        // The same from the right hands.
        network_process_packet({refresh_with_title("true"), host});
        // The guest may take leave for himself, which brings three connected players down to two.
        // This also proves that the loop above did not pass merely because nothing gets through.
        network_process_packet({farewell(2), guest});
        EXPECT_EQ(Netgame.game_title, "true");
        EXPECT_EQ(network_count_connected(), 2);
    });
}

TEST_F(Hostile, ARefusalGoesToWhoeverAskedAndAHostCannotBeStruckOff) {
    on_machines(1, [](int) {
        host_game({});
        wait_for_menu("ada");
        // A cancellation that bears the host's own address and name must not remove him from his
        // own list.
        inject_datagram(machine_address(0),
                        packed(request_fields, network_own_request(PID_JOIN_CANCEL)));
        inject_datagram(STRANGER, changed(request(PID_JOIN_REQUEST, "new", 1), 36, 99));
        inject_datagram(machine_address(7), changed(request(PID_JOIN_CANCEL, "new", 0), 36, 99));
        start_hosted_game(2);

        std::vector<ip_address> refused;
        // The filter sees each datagram before it is lost. It notes where refusals for this reason
        // go and returns true for everything, so nothing leaves the machine meanwhile.
        lose_datagrams([&](const Datagram& datagram) {
            if (datagram.bytes[0] == PID_REFUSE && datagram.bytes[28] == REFUSED_OTHER_LEVEL)
                refused.push_back(datagram.to);
            return true;
        });
        // The game is on level 1 and this request names level 2, which is the reason for the
        // refusal.
        network_process_packet({request(PID_JOIN_REQUEST, "late", 2), STRANGER});
        // The filter holds a reference to the local list and has to be gone before that list is.
        lose_datagrams({});
        EXPECT_EQ(refused, std::vector{STRANGER});
    });
}

}  // namespace
