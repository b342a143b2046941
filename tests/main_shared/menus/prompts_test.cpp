// The menus that take a typed size or address.
#include "flow/config.h"
#include "game/front_end_test.h"
#include "menus/main_menu.h"
#include "menus/options_menu.h"
#include "multi/network.h"
#include "platform/udp.h"

namespace {

using Prompts = FrontEndTest;

TEST_F(Prompts, ABadWindowSizeIsReportedAndIgnored) {
    for (const char* size : {"640X480", "319x600", "800x", "900"}) {
        script(menu_port_options, [&] {
            test::type_text(size);
            hit({KEY_ESC});
            // The capital X is accepted, so only the other sizes bring up a message that needs
            // Enter.
            if (size != std::string_view("640X480"))
                hit({KEY_ENTER});
        });
        // The widths 800 and 900 would show here if a broken size were applied in part.
        EXPECT_EQ(test::present_target().w, 640) << size;
    }
}

TEST_F(Prompts, ABadAddressIsReportedAndNothingIsSent) {
    // The network has to be started, or finding no sent datagrams would prove nothing.
    Network_available = ipx_startup(NetworkPort) == IPX_OK;
    for (const char* address : {"10.0.0", "10.0.0.256", "-1.0.0.1", "1.2.3.4:70000", "1.2:4000"}) {
        script(menu_connect_to_address, [&] {
            test::type_text(address);
            // The first Enter submits the address and the second closes the message about it.
            hit({KEY_ENTER, KEY_ENTER});
        });
    }
    EXPECT_EQ(ipx_get_port(), 4000);
    EXPECT_TRUE(test::take_sent_datagrams().empty());
    EXPECT_NE(test::fatal_message([] { do_option(2); }).find("Unknown option 2"),
              std::string::npos);
}

}  // namespace
