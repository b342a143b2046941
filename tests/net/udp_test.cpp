/*
 * Exchanges real datagrams between the game's ipx functions on host 1 and a plain UdpSocket on
 * host 2, both within this one process. The process changes its network namespace between opening
 * the two sockets, so each belongs to a different host. The tests send from one side and poll the
 * other until bytes arrive. The namespaces must exist beforehand, or the set-up fails.
 */
#include "platform/udp.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/os/sockets.h"
#include "platform/timer.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t PORT = 20784;
constexpr ip_address GAME = {10, 77, 0, 1};
constexpr ip_address PEER = {10, 77, 0, 2};

// A socket stays on the host where it was opened.
bool move_to_host(int number) {
    // setns moves only the calling thread, and the descriptor is not needed once the move is made.
    const int host = open(("/run/netns/host" + std::to_string(number)).c_str(), O_RDONLY);
    return host >= 0 && setns(host, CLONE_NEWNET) == 0 && close(host) == 0;
}

// Empty when nothing comes within a second.
Bytes await(auto receive) {
    // 200 tries with 5 ms between them make the second. A length of 0 means that nothing came.
    ipx_buffer buffer;
    for (int tries = 0; tries < 200; ++tries, timer_delay_ms(5)) {
        if (const size_t length = receive(buffer))
            return {buffer.begin(), buffer.begin() + length};
    }
    return {};
}

class Udp : public testing::Test {
protected:
    // The order matters: the peer's socket is opened on host 2, then the thread stays on host 1
    // for the game and the test. Being on different hosts, both can use the same port.
    void SetUp() override {
        ASSERT_TRUE(move_to_host(2)) << "run this through tests/net/with_lan";
        ASSERT_TRUE(peer.open(PORT));
        ASSERT_TRUE(move_to_host(1));
        ASSERT_EQ(ipx_startup(PORT), IPX_OK);
    }

    Bytes peer_receives() const {
        return await([&](ipx_buffer& buffer) {
            return peer.receive(buffer).value_or(ReceivedDatagram{}).length;
        });
    }

    static Bytes game_receives() { return await(ipx_receive); }

    UdpSocket peer;
    const Bytes hello = {1, 2, 3};
};

TEST_F(Udp, DatagramsCrossBothWays) {
    EXPECT_EQ(ipx_local_address(), GAME);
    ipx_buffer buffer;
    EXPECT_EQ(ipx_receive(buffer), 0);

    EXPECT_EQ(ipx_send_to(hello, PEER), 3);
    EXPECT_EQ(peer_receives(), hello);
    peer.send(hello, GAME, PORT);
    EXPECT_EQ(game_receives(), hello);
    EXPECT_EQ(ipx_last_sender(), PEER);
}

TEST_F(Udp, BroadcastReachesThePeerAndItsSender) {
    ipx_broadcast(hello);
    EXPECT_EQ(peer_receives(), hello);
    EXPECT_EQ(game_receives(), hello);
    EXPECT_EQ(ipx_last_sender(), GAME);
}

// The oversized datagram goes first, so if it got through, even cut short, its nines would arrive
// in place of the sevens.
TEST_F(Udp, OversizedDatagramIsDropped) {
    const Bytes largest(IPX_MAX_DATAGRAM, 7);
    peer.send(Bytes(IPX_MAX_DATAGRAM + 1, 9), GAME, PORT);
    peer.send(largest, GAME, PORT);
    EXPECT_EQ(game_receives(), largest);
}

// The datagram to the old port is sent first and would be received first if that port were still
// read.
TEST_F(Udp, ChangingThePortLeavesTheOldOne) {
    ASSERT_EQ(ipx_change_port(20800), IPX_OK);
    peer.send(Bytes{9}, GAME, PORT);
    peer.send(hello, GAME, 20800);
    EXPECT_EQ(game_receives(), hello);
}

// The other socket is opened on host 1, where SetUp left the thread, so it does take the port from
// the game. The failed change also gives up the old socket: sending then returns -1.
TEST_F(Udp, PortInUseLeavesNoSocket) {
    UdpSocket other_program;
    ASSERT_TRUE(other_program.open(20801));
    EXPECT_EQ(ipx_change_port(20801), IPX_FAILED);
    EXPECT_EQ(ipx_send_to(hello, PEER), -1);
    ipx_buffer buffer;
    EXPECT_EQ(ipx_receive(buffer), 0);
}

}  // namespace
