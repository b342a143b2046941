/*
 * Checks how canvases nest and who owns the current one, then how screen modes set up the
 * framebuffer that they draw into. Drawing goes through a global pointer to the current canvas,
 * which a scope object changes and puts back. The mode tests read the framebuffer directly to see
 * what was cleared or shown.
 */
#include "2d/canvas.h"

#include <gmock/gmock.h>

#include "2d/draw.h"
#include "2d/pictures.h"
#include "2d/screen.h"
#include "support/platform.h"

namespace {

TEST(Canvas, AWindowDrawsIntoItsParentAndStopsAtItsOwnEdges) {
    const Rows rows = drawn(6, 4, [] {
        const gr_canvas outer = gr_create_sub_canvas(*gr_current_canvas, 1, 0, 5, 4);
        gr_canvas inner = gr_create_sub_canvas(outer, 1, 1, 3, 2);
        // Offsets add up through the nesting: 1 in the outer window plus 1 in the inner one.
        EXPECT_EQ(inner.bitmap.bm_x, 2);
        const CanvasScope scope(inner);
        gr_fill_rect(-9, -9, 9, 9);
    });
    EXPECT_EQ(rows, (Rows{"......", "..###.", "..###.", "......"}));
}

TEST(Canvas, TheCurrentCanvasNeverOutlivesItsOwner) {
    {
        OwnedCanvas first = gr_create_canvas(2, 2);
        gr_set_current_canvas(first);
        {
            const CanvasScope scope(nullptr);
            EXPECT_EQ(gr_current_canvas, &gr_current_screen.canvas);
        }
        EXPECT_EQ(gr_current_canvas, &first);
        // The pointer must follow the canvas when it is moved, or it would be left on the emptied
        // object. Once the owner is destroyed it falls back to the screen.
        const OwnedCanvas second = std::move(first);
        EXPECT_EQ(gr_current_canvas, &second);
        EXPECT_EQ(second.width(), 2);
    }
    EXPECT_EQ(gr_current_canvas, &gr_current_screen.canvas);
}

TEST(Screen, ModesSetSizeTypeAndAspect) {
    ASSERT_EQ(gr_init(SM_320x200), 0);
    // A second call returns 1 and keeps the first mode: 0x13333 is 1.2 in 16.16, the aspect of 320
    // x 200.
    EXPECT_EQ(gr_init(SM_640x480), 1);
    EXPECT_EQ(gr_current_screen.aspect, 0x13333);
    EXPECT_EQ(gr_current_canvas->bitmap.bm_type, BM_LINEAR);

    constexpr int TWO_PAGES = 2 * 640 * 480;
    gr_framebuffer.fill(7);
    // Setting a mode clears exactly two pages, so the 7 just past them survives.
    gr_set_mode(SM_640x480);
    gr_set_mode(SM_CURRENT);
    EXPECT_EQ(gr_current_screen.aspect, F1_0);
    EXPECT_EQ(gr_current_canvas->bitmap.bm_rowsize, 640);
    EXPECT_EQ(gr_current_canvas->bitmap.bm_type, BM_SVGA);
    EXPECT_EQ(gr_framebuffer[TWO_PAGES - 1], 0);
    EXPECT_EQ(gr_framebuffer[TWO_PAGES], 7);

    EXPECT_THAT(test::fatal_message([] { gr_set_mode(5); }),
                testing::HasSubstr("gr_set_mode: stub mode selected\n"));
    EXPECT_THAT(test::fatal_message([] { gr_set_mode(17); }), testing::HasSubstr("bad mode 17"));
    gr_close();
    EXPECT_FALSE(test::window_is_open());
}

TEST(Screen, OnlyAWholePageIsShown) {
    gr_set_mode(SM_320x400);
    gr_canvas page = gr_create_sub_canvas(gr_current_screen.canvas, 0, 401, 320, 400);
    const CanvasScope scope(page);
    gr_clear_canvas(9);
    // This piece shares the page's top left corner, so its size alone is what gets it refused.
    gr_show_canvas(gr_create_sub_canvas(page, 0, 0, 100, 100));
    EXPECT_EQ(gr_framebuffer[0], 0);
    gr_show_canvas(page);
    EXPECT_EQ(gr_framebuffer[0], 9);
    EXPECT_EQ(gr_framebuffer[320 * 400 - 1], 9);
}

}  // namespace
