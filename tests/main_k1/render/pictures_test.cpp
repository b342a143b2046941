// Pictures that have been checked by eye. They change with the sample art as well as with the
// renderer: look at the files that a failure leaves before taking the new numbers.
#include "game/pictures.h"

#include "game/showroom.h"
#include "misc/text.h"

using namespace test;

namespace {

using Pictures = GameTest;

void expect_showroom(cockpit_mode mode, uint64_t hash) {
    use_cockpit(mode);
    turn_back_time();
    expect_picture(text_format("1-%d-%d", Game_screen_mode, mode), hash);
}

TEST_F(Pictures, OfASmallMineStayAsTheyWere) {
    play(showroom(), [] {
        set_the_scene();
        expect_showroom(CM_FULL_COCKPIT, 0x21c3b0b66ed21177);
        expect_showroom(CM_STATUS_BAR, 0x09ac6aaff49344f4);
    });
}

TEST_F(Pictures, OnTheLargestScreenStayAsTheyWere) {
    options = {"-640x480"};
    play(showroom(), [] {
        set_the_scene();
        expect_showroom(CM_FULL_SCREEN, 0xe863a068219ce175);
    });
}

}  // namespace
