/*
 * Opens, changes and uses the game's UDP port on a pretend network, where ports can be marked as
 * taken and sent datagrams are collected.
 */
#include "platform/udp.h"

#include <gmock/gmock.h>

#include <string>

#include "misc/error.h"
#include "support/network.h"

namespace {

const std::vector<uint8_t> HELLO = {1, 2, 3};

// Kept outside the test because the handler captures nothing and stays installed afterwards.
std::string Last_warning;

TEST(Udp, PortInUseWarnsAndAnotherCanBeChosen) {
    set_warning_handler([](const char* text) { Last_warning = text; });
    test::Ports_in_use = {20784};
    // A taken port is no failure at startup: it warns and leaves networking without a port, so
    // sending gives -1 until another port is chosen.
    EXPECT_EQ(ipx_startup(20784), IPX_OK);
    EXPECT_THAT(Last_warning, testing::HasSubstr("20784"));
    EXPECT_EQ(ipx_send_to(HELLO, IP_LOOPBACK), -1);

    EXPECT_EQ(ipx_change_port(20784), IPX_FAILED);
    EXPECT_EQ(ipx_change_port(20800), IPX_OK);
    // Of the six node bytes the first four are the address. The last two are ignored, and the
    // datagram goes to the port chosen above.
    EXPECT_EQ(ipx_send_to_node(HELLO, std::array<uint8_t, 6>{10, 0, 0, 9, 5, 5}), 3);
    EXPECT_THAT(test::take_sent_datagrams(),
                testing::ElementsAre(testing::FieldsAre(ip_address{10, 0, 0, 9}, 20800, HELLO)));
}

TEST(Udp, BroadcastIsAnnouncedAndHeardByItsSender) {
    ipx_startup(20736);
    testing::internal::CaptureStdout();
    ipx_broadcast(HELLO);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "sending broadcast\n");

    ipx_buffer buffer;
    EXPECT_EQ(ipx_receive(buffer), 3);
    EXPECT_EQ(ipx_last_sender(), ipx_local_address());
    // 0 means nothing is waiting, so the broadcast came back just once.
    EXPECT_EQ(ipx_receive(buffer), 0);
}

}  // namespace
