// Pictures that have been checked by eye. They change with the sample art as well as with the
// renderer: look at the files that a failure leaves before taking the new numbers.
#include "game/k2/pictures.h"

#include "flow/game.h"
#include "game/showroom.h"
#include "misc/text.h"
#include "render/game_view.h"
#include "render/lighting.h"

using namespace test;

namespace {

using Pictures = GameTest;

TEST_F(Pictures, OfASmallMineStayAsTheyWere) {
    struct Picture {
        int row;
        cockpit_mode mode;
        cockpit_view left_window;
        uint64_t hash;
    };
    static constexpr Picture PICTURES[] = {
        {LOW_RES, CM_FULL_COCKPIT, CV_NONE, 0xd80709eae5294783},
        {LOW_RES, CM_STATUS_BAR, CV_REAR, 0xbd041e4b90cfaefe},
        {HIGH_RES, CM_FULL_COCKPIT, CV_REAR, 0xcaf581850fd49134},
        {RES_800, CM_FULL_SCREEN, CV_NONE, 0x3ff7ccc37add26d3},
    };
    play(showroom(), [] {
        set_the_scene();
        for (const auto& [row, mode, left_window, hash] : PICTURES) {
            Cockpit_window_view[0] = left_window;
            use_screen(row, mode);
            turn_back_time();
            Light_viewer = nullptr;
            expect_picture(text_format("2-%d-%d", row, mode), hash);
        }
    });
}

}  // namespace
