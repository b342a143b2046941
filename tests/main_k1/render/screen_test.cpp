/*
 * Checks the layout of the game screen: which cockpit mode is in force, where the 3D view lies,
 * and that no old pixels survive a change. The tests switch modes through use_cockpit() or the
 * functions behind the keys, then compare view_rect() and whole still frames. Cockpit_mode and
 * Cockpit_last_drawn_mode are the shared state; setting the latter to CM_NONE makes the next frame
 * draw the surroundings of the view afresh.
 */
#include "2d/screen.h"

#include <algorithm>

#include "2d/draw.h"
#include "2d/palette.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "flow/player.h"
#include "game/hud_checks.h"
#include "game/pictures.h"
#include "hud/messages.h"
#include "render/game_view.h"

using namespace sample;
using namespace test;

namespace {

using GameScreen = GameTest;

// Whatever was on the screen before, a mode's first frame must cover all of it.
void expect_screen_covered() {
    // Draws the same frame over a screen filled with one colour. A pixel that the frame leaves
    // alone keeps the fill, so it differs between the runs with colours 1 and 2.
    const auto drawn_over = [](int color) {
        gr_set_current_canvas(nullptr);
        gr_clear_canvas(color);
        Cockpit_last_drawn_mode = CM_NONE;
        return draw_still_frame();
    };
    EXPECT_EQ(count_differences(drawn_over(1), drawn_over(2)), 0) << "mode " << Cockpit_mode;
}

TEST_F(GameScreen, EveryCockpitModeCoversTheScreen) {
    play(corridor(3), [] {
        for (const cockpit_mode mode :
             {CM_FULL_COCKPIT, CM_REAR_VIEW, CM_STATUS_BAR, CM_FULL_SCREEN, CM_LETTERBOX}) {
            use_cockpit(mode);
            EXPECT_EQ(Cockpit_mode, mode);
            expect_screen_covered();
        }
        // The letterbox was the last mode in the list, so this is its view: 140 of 200 rows, with
        // 30 left above and 30 below.
        EXPECT_EQ(view_rect(), (plat_rect{0, 30, 320, 140}));
    });
}

struct ScreenOption {
    const char* option;
    int w, h;
};

class OtherScreen : public GameTest, public testing::WithParamInterface<ScreenOption> {};

TEST_P(OtherScreen, HasNothingButTheFullScreen) {
    options = {GetParam().option};
    play(corridor(3), [] {
        // The unary plus turns the lambda into a plain function pointer, so that the list has a
        // single element type. The lambda can capture nothing, but GetParam() is static and needs
        // no object.
        for (const auto change : {switch_cockpit_mode, reduce_game_window, enlarge_game_window,
                                  +[] { cockpit_set_mode(CM_LETTERBOX); }}) {
            change();
            EXPECT_EQ(Cockpit_mode, CM_FULL_SCREEN);
            EXPECT_EQ(view_rect(), (plat_rect{0, 0, GetParam().w, GetParam().h}));
        }
        expect_screen_covered();

        // A menu opened in play shows at once on a screen mode of its own.
        ASSERT_FALSE(gr_palette_is_faded_out());
        screen_mode_select(SCREEN_MENU);
        EXPECT_FALSE(gr_palette_is_faded_out());
        screen_mode_select(SCREEN_GAME);
    });
}

// The name skips the leading dash of the option, since GoogleTest allows no dash in a test name:
// "-320x100" becomes "320x100".
INSTANTIATE_TEST_SUITE_P(GameScreen, OtherScreen,
                         testing::Values(ScreenOption{"-320x100", 320, 100},
                                         ScreenOption{"-320x400", 320, 400},
                                         ScreenOption{"-640x400", 640, 400},
                                         ScreenOption{"-640x480", 640, 480}),
                         [](const auto& row) { return std::string(row.param.option + 1); });

TEST_F(GameScreen, TheWindowKeysWalkFromTheSmallestViewToTheFullScreen) {
    play(corridor(3), [] {
        const int room = 200 - cockpit_picture(CM_STATUS_BAR).bm_h;
        reduce_game_window();
        EXPECT_EQ(view_rect(), (plat_rect{0, 0, 320, room}));
        EXPECT_EQ(Hud_messages.newest(), "Press F3 to return to Cockpit mode");

        // Nine presses are more than there are sizes. The seven enlargements below lead back to
        // the full width, so presses at the smallest size must not count.
        for (int i = 0; i < 9; i++) {
            draw_still_frame();
            reduce_game_window();
        }
        EXPECT_EQ(view_rect(), (plat_rect{80, 42, 160, room - 84}));

        // A message stands on the border, and goes without a trace.
        const Pixels quiet = draw_still_frame();
        hud_post_message("On the border");
        EXPECT_GT(count_differences(draw_still_frame(), quiet), 0);
        draw_for(3.25_fix);
        EXPECT_EQ(count_differences(draw_still_frame(), quiet), 0);
        // Forces a complete redraw, to prove that the border mended after the message equals one
        // drawn from scratch.
        Cockpit_last_drawn_mode = CM_NONE;
        EXPECT_EQ(count_differences(draw_still_frame(), quiet), 0);

        for (int i = 0; i < 7; i++)
            enlarge_game_window();
        EXPECT_EQ(view_rect(), (plat_rect{0, 0, 320, room}));
        enlarge_game_window();
        EXPECT_EQ(Cockpit_mode, CM_FULL_SCREEN);

        // The cockpit key goes back to the mode that the window's size belongs to.
        switch_cockpit_mode();
        EXPECT_EQ(Cockpit_mode, CM_FULL_COCKPIT);
        switch_cockpit_mode();
        EXPECT_EQ(Cockpit_mode, CM_FULL_SCREEN);
    });
}

TEST_F(GameScreen, ACockpitWithoutAHoleGivesWayToTheFullScreen) {
    play(corridor(3), [] {
        const gr_bitmap& cockpit = cockpit_picture(CM_FULL_COCKPIT);
        // The fill goes through a const reference, as its constness does not extend to the pixels
        // behind bm_data. It has to come before use_cockpit(), which then finds one colour
        // throughout.
        std::fill_n(cockpit.bm_data, cockpit.bm_w * cockpit.bm_h, 0);
        use_cockpit(CM_FULL_COCKPIT);
        EXPECT_EQ(Cockpit_mode, CM_FULL_SCREEN);
    });
}

TEST_F(GameScreen, AFrameTakesNothingFromTheHeap) {
    play([] {
        // Both flags are set so that the frames are counted with these two effects running.
        local_player().flags |= PLAYER_FLAGS_INVULNERABLE | PLAYER_FLAGS_CLOAKED;
        for (const cockpit_mode mode : {CM_FULL_COCKPIT, CM_STATUS_BAR, CM_FULL_SCREEN}) {
            use_cockpit(mode);
            EXPECT_EQ(allocations_of_a_flight(), 0) << mode;
        }
    });
}

}  // namespace
