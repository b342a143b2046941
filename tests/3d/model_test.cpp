/*
 * Builds small models as bytecode, then checks, prepares and draws them, comparing the figures
 * that Scene records in `drawn`. A model goes through the validity check first and is then
 * prepared, which enters its flat colours in a shared table; drawing comes last. The later tests
 * feed broken and randomly changed code to the check, since drawing relies on its verdict.
 */
#include <random>

#include "2d/palette.h"
#include "3d/instance.h"
#include "3d/model_check.h"
#include "scene.h"
#include "support/error_box.h"

namespace {

using testing::ElementsAre;

// Numbers run from 0, so 8 is the first bad point and 2 the first bad texture, joint or glow. The
// refusal cases below use exactly these.
constexpr ModelLimits LIMITS{.points = 8, .textures = 2, .angles = 2, .glow_values = 2};
constexpr int RED = 0x7C00;
constexpr int BLUE = 0x001F;
constexpr int RED_INDEX = 1;
constexpr int BLUE_INDEX = 2;

class Models : public Scene {
protected:
    Models() {
        Palette palette{};
        palette[3 * RED_INDEX] = 63;
        palette[3 * BLUE_INDEX + 2] = 63;
        gr_copy_palette(gr_game_palette, palette);
        r3d_remap_model_colors();
    }

    // Prepares its own copy, so a test can draw the same const model several times.
    static Model loaded(Model model) {
        EXPECT_TRUE(r3d_model_is_valid(model.code, LIMITS));
        r3d_prepare_polygon_model(model.code);
        return model;
    }

    void draw(Model model, std::vector<fix> glow = {}, std::vector<vm_angles> angles = {}) {
        drawn.clear();
        model = loaded(model);
        r3d_draw_polygon_model(model.code, textures, angles, F1_0, glow);
    }
};

TEST_F(Models, EachColorEntersTheTableOnceAndFollowsThePalette) {
    const int before = n_interp_colors();
    Model many;
    for (int i = 0; i < 300; ++i)
        many.flat(0x100 + i / 2);
    // The 300 polygons use 150 colours, each twice in a row. The count is compared with `before`
    // because the table may already hold colours from other tests.
    loaded(many.end());
    EXPECT_EQ(n_interp_colors(), before + 150);

    // Both sides of the plane share one block.
    Model shared = loaded(Model().square().sort(36, 36).end().flat(RED).end());
    // Pure red moves from entry 1 to entry 9. The model is not prepared again, so only the remap
    // can bring its colour to 9.
    Palette palette{};
    palette[3 * 9] = 63;
    gr_copy_palette(gr_game_palette, palette);
    r3d_remap_model_colors();
    r3d_draw_polygon_model(shared.code, textures, {}, F1_0);
    EXPECT_THAT(colors(), ElementsAre(9, 9));
}

TEST_F(Models, TheFarSideOfAPlaneIsDrawnFirst) {
    const auto halves = [](vm_vector normal) {
        return Model().square().sort(36, 76, normal).end().flat(RED).end().flat(BLUE).end();
    };
    // Offsets count from the sort operation: 36 leads to the red block and 76 to the blue. With
    // the normal toward the eye, blue lies behind the plane and comes first, so that red can cover
    // it.
    draw(halves(Model::TOWARD_EYE));
    EXPECT_THAT(colors(), ElementsAre(BLUE_INDEX, RED_INDEX));
    draw(halves(-Model::TOWARD_EYE));
    EXPECT_THAT(colors(), ElementsAre(RED_INDEX, BLUE_INDEX));
}

TEST_F(Models, AGlowGoesToTheNextPolygonThatFacesTheViewer) {
    const Model model =
        Model().square().glow(1).flat(RED, -Model::TOWARD_EYE).flat(RED).flat(BLUE).end();
    // The first red polygon faces away and must not use up the glow; otherwise the second would
    // still be drawn here.
    draw(model, {0, GLOW_HIDDEN});
    EXPECT_THAT(colors(), ElementsAre(BLUE_INDEX));
    draw(model, {0, GLOW_WHITE});
    EXPECT_THAT(colors(), ElementsAre(255, BLUE_INDEX));
    draw(model);
    EXPECT_THAT(colors(), ElementsAre(RED_INDEX, BLUE_INDEX));
}

TEST_F(Models, TexturedPolygonsAreLitByTheirAngleOrTheGlow) {
    Model model = Model().square().glow(0).textured().textured(at(-1, 0, 0), at(1, 0, 10));
    const size_t last = model.code.size();
    model.textured().end();
    r3d_draw_polygon_model(model.code, textures, {}, 0.5_fix, std::array{123});
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].bitmap, &texture);
    EXPECT_EQ(drawn[0].uvls[3], (uvl{3, 0, 123}));
    // A polygon square to the view keeps the full light of 0.5. With its normal at right angles to
    // the view, it keeps a quarter, 0.125.
    EXPECT_EQ(drawn[1].uvls[3].l, 0.125_fix);
    EXPECT_EQ(drawn[2].uvls[3].l, 0.5_fix);
    // The light also stands in the model's own bytes: 40 to the first uvl, 3 * 12 to the fourth
    // corner's, and 8 to its light.
    EXPECT_EQ(read_le_u32(&model.code[last + 40 + 3 * 12 + 8]), uint32_t{0.5_fix});
}

TEST_F(Models, SubmodelsAreMovedAndTurned) {
    const Model model = Model().submodel(1, 24, at(5, 0, 0)).end().square().textured().end();
    draw(model);
    // The square's corner (-1, 1, 10) moves by 5 to x = 4, which is 100 + 100 * 4 / 10 = 140.
    // After the half turn it is (1, -1) before the move, hence 160 and 110.
    EXPECT_EQ(drawn.at(0).corners[0], (screen_point{140.0_fix, 90.0_fix}));
    draw(model, {}, {{}, {.bank = HALF_TURN}});
    EXPECT_EQ(drawn.at(0).corners[0], (screen_point{160.0_fix, 110.0_fix}));
    EXPECT_EQ(instance_depth, 0);
}

TEST_F(Models, ARodTurnsItsFaceToTheViewer) {
    draw(Model().rod(1).end());
    EXPECT_THAT(drawn.at(0).corners,
                ElementsAre(screen_point{93.75_fix, 50.0_fix}, screen_point{106.25_fix, 50.0_fix},
                            screen_point{112.5_fix, 150.0_fix}, screen_point{87.5_fix, 150.0_fix}));
    // The texture is taken 1/128 in from its edges: 0x200 on one side, 0x10000 - 0x200 = 0xFE00 on
    // the other.
    EXPECT_EQ(drawn[0].uvls[1], (uvl{0xFE00, 0x200, F1_0}));
}

TEST_F(Models, MorphingDrawsTrianglesFromTheGivenPositions) {
    Model model =
        loaded(Model().unplaced().textured().submodel(0, 24).end().square().textured().end());

    // The second triangle is folded over, and so faces away.
    const std::array positions{at(0, 0, 10), at(5, 0, 10), at(5, -5, 10), at(9, 0, 10)};
    // The four corners are drawn as triangles 0, 1, 2 and 0, 2, 3, and only the first faces the
    // viewer. The second figure is the submodel's square, which keeps its own points and all four
    // corners.
    r3d_draw_morphing_model(model.code, textures, {}, F1_0, positions);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_THAT(drawn[0].uvls, ElementsAre(uvl{0, 0, F1_0}, uvl{1, 0, F1_0}, uvl{2, 0, F1_0}));
    EXPECT_EQ(drawn[0].corners[2], (screen_point{150.0_fix, 150.0_fix}));
    EXPECT_EQ(drawn[1].corners.at(3), (screen_point{90.0_fix, 110.0_fix}));
}

// Offset 24 skips the submodel operation and the end after it, and so leads to the next level.
Model nested_submodels(int depth) {
    Model model;
    for (int i = 0; i < depth; ++i)
        model.submodel(0, 24).end();
    return model.end();
}

TEST(ModelCheck, RefusesWhatCouldNotBeDrawnSafely) {
    // Both sides of each sort lead to the next one, so the last block would be reached 2^60 times
    // although every offset is sound.
    Model doubling;
    for (int i = 0; i < 60; ++i)
        doubling.sort(36, 36).end();
    const auto polygon = [](int count) {
        return Model().words({MODEL_OP_FLAT_POLY, count}).vector({}).vector({});
    };
    const std::pair<const char*, Model> cases[] = {
        {"empty", Model()},
        {"no end", Model().square()},
        {"opcode", Model().words({9, 0}).end()},
        {"point count", Model().words({MODEL_OP_POINTS, 2}).vector({}).end()},
        {"negative count", Model().words({MODEL_OP_POINTS, -1}).end()},
        {"first point", Model().words({MODEL_OP_POINTS_AT, 1, 8, 0}).vector({}).end()},
        {"corners", polygon(2).words({0, 0, 1, 0}).end()},
        {"point number", polygon(3).words({0, 0, 1, 8}).end()},
        {"texture", Model().rod(2).end()},
        {"glow", Model().glow(2).end()},
        {"joint", Model().submodel(2, 20).end()},
        {"loop", Model().sort(32, 0).end()},
        {"outside", Model().submodel(0, 24).end()},
        {"block inside an operation", Model().submodel(0, 4).end()},
        {"nesting", nested_submodels(MAX_INSTANCE_DEPTH)},
        {"endless work", doubling.end()},
    };
    for (const auto& [fault, model] : cases)
        EXPECT_FALSE(r3d_model_is_valid(model.code, LIMITS)) << fault;

    const Model deepest = nested_submodels(MAX_INSTANCE_DEPTH - 1);
    // The last argument lists further offsets that must be starts of operations; 0 and 24 are, -4
    // is not.
    EXPECT_TRUE(r3d_model_is_valid(deepest.code, LIMITS, std::array{0, 24}));
    EXPECT_FALSE(r3d_model_is_valid(deepest.code, LIMITS, std::array{-4}));
}

TEST_F(Models, WhateverPassesTheCheckCanBeDrawn) {
    Model sound = Model().square().sort(56, 96).submodel(1, 64).end().flat(RED).end();
    sound.glow(0).textured().rod(1).end();
    ASSERT_TRUE(r3d_model_is_valid(sound.code, LIMITS));

    // A changed byte can turn a texture number into 0, so that slot needs a bitmap too.
    textures[0] = &texture;
    std::mt19937 random;
    for (int i = 0; i < 5000; ++i) {
        std::vector<uint8_t> code = sound.code;
        // Even rounds write any byte, odd rounds only 0 to 15, which stays near real opcodes,
        // counts and point numbers.
        for (int change = 0; change < 3; ++change)
            code[random() % code.size()] = static_cast<uint8_t>(random() >> (i % 2 ? 28 : 24));
        if (!r3d_model_is_valid(code, LIMITS))
            continue;
        r3d_prepare_polygon_model(code);
        r3d_draw_polygon_model(code, textures, {}, F1_0, std::array{1, 2});
        r3d_draw_morphing_model(code, textures, {}, F1_0, Model::SQUARE);
        // Preparing and drawing may write into the code, and the result must still pass.
        ASSERT_TRUE(r3d_model_is_valid(code, LIMITS));
    }
}

TEST_F(Models, AnUnknownOpcodeIsFatal) {
    Model model = Model().words({9, 0});
    EXPECT_NE(test::fatal_message([&] { r3d_prepare_polygon_model(model.code); }), "");
    EXPECT_NE(test::fatal_message([&] { r3d_draw_polygon_model(model.code, {}, {}, 0); }), "");
}

}  // namespace
