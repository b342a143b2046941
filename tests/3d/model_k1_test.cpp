/*
 * Checks flat colours and glows in drawn and morphing models.
 */
#include "scene.h"

namespace {

using FirstGameModel = Scene;

TEST_F(FirstGameModel, FlatColorsArePaletteIndicesAndLeaveTheGlowPending) {
    Model model = Model().square().glow(0).flat(77).textured().end();
    r3d_draw_polygon_model(model.code, textures, {}, F1_0, std::array{GLOW_HIDDEN});
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].color, 77);
    // The flat polygon ignored the hidden glow and did not use it up, so the textured one receives
    // it.
    EXPECT_EQ(drawn[1].uvls[0].l, GLOW_HIDDEN);

    model = Model().unplaced().flat(78).end();
    r3d_draw_morphing_model(model.code, textures, {}, F1_0, Model::SQUARE);
    EXPECT_EQ(drawn.at(2).color, 78);
}

}  // namespace
