#include "flow/player.h"
#include "net/lan_test.h"

TEST_F(LanTest, AShipIsSeenToMove) {
    levels = {test::arena()};
    play_together(3, {}, [](int me) {
        EXPECT_EQ(Player_num, me);
        if (me == 0)
            test::hold_key(KEY_A, 1);
        test::meet();
        test::wait_seconds(3);
        test::expect_agreed(Objects[Players[0].objnum].segnum);
    });
}
