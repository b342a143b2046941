// The second game changes palettes between levels, so its models keep 15-bit colours in a table.
#include <algorithm>
#include <utility>
#include <vector>

#include "2d/palette.h"
#include "3d/bytecode.h"
#include "3d/interp.h"
#include "3d/model_colors.h"

namespace {

constexpr int GLOW_WHITE_COLOR = 255;

struct ModelColor {
    uint8_t palette_index;
    uint16_t rgb15;
};

// Entries are never removed: prepared models refer to them by place.
std::vector<ModelColor> Model_colors;

int find_or_add_color(uint16_t rgb15) {
    const auto found = std::ranges::find(Model_colors, rgb15, &ModelColor::rgb15);
    const auto place = static_cast<int>(found - Model_colors.begin());
    if (found == Model_colors.end())
        Model_colors.push_back({gr_closest_color_15bit(rgb15), rgb15});
    return place;
}

// `done` marks the operations already met, so that a shared block is converted once.
void prepare_block(std::span<uint8_t> code, size_t at, std::vector<bool>& done) {
    while (!done[at]) {
        done[at] = true;
        const ModelOp op{&code[at]};
        if (op.size() == 0)
            model_bad_opcode(op);
        switch (op.opcode()) {
        case MODEL_OP_END:
            return;
        case MODEL_OP_FLAT_POLY: {
            ByteWriter color_word(code.subspan(at + PolygonOp::COLOR_OFFSET));
            stream_write_s16(color_word, find_or_add_color(PolygonOp{op}.color()));
            break;
        }
        case MODEL_OP_SORT_BY_NORMAL:
            prepare_block(code, at + SortOp{op}.front_offset(), done);
            prepare_block(code, at + SortOp{op}.back_offset(), done);
            break;
        case MODEL_OP_SUBMODEL:
            prepare_block(code, at + SubmodelOp{op}.block_offset(), done);
            break;
        default:
            break;
        }
        at += op.size();
    }
}

}  // namespace

void r3d_prepare_polygon_model(std::span<uint8_t> code) {
    std::vector<bool> done(code.size());
    prepare_block(code, 0, done);
}

void r3d_remap_model_colors() {
    for (ModelColor& color : Model_colors)
        color.palette_index = gr_closest_color_15bit(color.rgb15);
}

int n_interp_colors() {
    return static_cast<int>(Model_colors.size());
}

std::optional<int> model_flat_color(uint16_t color_word, std::optional<fix>& glow) {
    const std::optional<fix> used = std::exchange(glow, std::nullopt);
    if (used == GLOW_WHITE)
        return GLOW_WHITE_COLOR;

    // A submodel that the model itself never leads to was not prepared, and has no place.
    if (used == GLOW_HIDDEN || color_word >= Model_colors.size())
        return std::nullopt;
    return Model_colors[color_word].palette_index;
}
