/*
 * Walks a model's bytecode along the branches that drawing could take, and refuses it when an
 * operation, an index, a corner count or the nesting is out of range. check_block takes operations
 * one after another; check_operands looks into each and, through check_branch, starts check_block
 * again for the blocks it leads to. One checker serves all starting points and keeps its map of
 * claimed bytes between them, so the walks must agree on where operations begin.
 */
#include "3d/model_check.h"

#include <algorithm>
#include <vector>

#include "3d/bytecode.h"
#include "3d/draw.h"
#include "3d/instance.h"
#include "misc/bytes.h"

namespace {

// The object that shows the model takes one instance itself.
constexpr int MAX_SUBMODEL_DEPTH = MAX_INSTANCE_DEPTH - 1;

// These bound the stack and the time of one drawing. Blocks may be shared, so without the second a
// few bytes could ask for any amount of work.
constexpr int MAX_BLOCK_DEPTH = 500;
constexpr int MAX_OPERATIONS = 100'000;

// Passed by value, so it measures the path down to a block; branches side by side do not add up.
struct Nesting {
    int blocks = 0;
    int submodels = 0;
};

class ModelChecker {
public:
    ModelChecker(std::span<const uint8_t> code, const ModelLimits& limits)
        : code_(code), limits_(limits), uses_(code.size(), Use::none) {}

    // The count starts afresh for each start, while the claims in `uses_` stay.
    bool check_from(int start) {
        operations_ = 0;
        return check_block(start, {});
    }

private:
    enum class Use : uint8_t { none, opcode, operand };

    bool check_block(int64_t at, Nesting nesting) {
        if (nesting.blocks > MAX_BLOCK_DEPTH || nesting.submodels > MAX_SUBMODEL_DEPTH)
            return false;
        // The claim comes first, since it proves that the bytes read below are there. Nested
        // blocks share the count.
        while (++operations_ <= MAX_OPERATIONS && claim_operation(at)) {
            const ModelOp op{code_.data() + at};
            if (op.opcode() == MODEL_OP_END)
                return true;
            if (!check_operands(op, nesting))
                return false;
            at += op.size();
        }
        return false;
    }

    // Operations must not overlap: colours and light are written into them later, and that must
    // not change one that has passed.
    bool claim_operation(int64_t at) {
        const int64_t left = std::ssize(code_) - at;
        if (at < 0 || left < 2)
            return false;
        const ModelOp op{code_.data() + at};
        // The end marker may fill the last two bytes; anything else needs four before its size is
        // asked for. A size of 0 would keep the walk on the spot.
        if ((op.opcode() != MODEL_OP_END && left < 4) || op.size() <= 0 || op.size() > left)
            return false;

        const auto bytes = std::span(uses_).subspan(at, op.size());
        // A shared block is walked again each time, as it may now lie deeper. After a 4-byte
        // operation at 10 is claimed, a branch to 10 passes here, but one to 12 meets an operand
        // and is refused.
        if (bytes[0] == Use::opcode)
            return true;
        if (std::ranges::any_of(bytes, [](Use use) { return use != Use::none; }))
            return false;
        std::ranges::fill(bytes, Use::operand);
        bytes[0] = Use::opcode;
        return true;
    }

    bool check_operands(ModelOp op, Nesting nesting) {
        switch (op.opcode()) {
        case MODEL_OP_POINTS:
        case MODEL_OP_POINTS_AT:
            return check_points({op});
        case MODEL_OP_FLAT_POLY:
            return check_corners({op});
        case MODEL_OP_TEXTURED_POLY:
            return check_corners({op}) && index_in_range(PolygonOp{op}.texture(), limits_.textures);
        case MODEL_OP_SORT_BY_NORMAL:
            return check_branch(op, SortOp{op}.front_offset(), nesting) &&
                   check_branch(op, SortOp{op}.back_offset(), nesting);
        case MODEL_OP_ROD:
            return index_in_range(RodOp{op}.texture(), limits_.textures);
        case MODEL_OP_SUBMODEL:
            ++nesting.submodels;
            return index_in_range(SubmodelOp{op}.angles_index(), limits_.angles) &&
                   check_branch(op, SubmodelOp{op}.block_offset(), nesting);
        case MODEL_OP_GLOW:
            return index_in_range(GlowOp{op}.glow_index(), limits_.glow_values);
        default:
            return false;
        }
    }

    bool check_points(PointsOp op) const {
        // With 100 points, 10 from number 90 pass and 11 do not.
        return op.count() >= 0 && op.first() >= 0 && op.first() + op.count() <= limits_.points;
    }

    bool check_corners(PolygonOp op) const {
        if (op.count() < 3 || op.count() >= MAX_POINTS_PER_POLY)
            return false;
        for (int corner = 0; corner < op.count(); ++corner) {
            if (!index_in_range(op.point_number(corner), limits_.points))
                return false;
        }
        return true;
    }

    // Branches lead forward, so there are no loops.
    bool check_branch(ModelOp op, int offset, Nesting nesting) {
        ++nesting.blocks;
        // Offsets count from the start of the branching operation: one at 40 with offset 30 leads
        // to 70. `claim_operation` refuses a target past the end.
        return offset > 0 && check_block(op.start - code_.data() + offset, nesting);
    }

    std::span<const uint8_t> code_;
    ModelLimits limits_;
    std::vector<Use> uses_;  // of each byte
    int operations_ = 0;
};

}  // namespace

bool r3d_model_is_valid(std::span<const uint8_t> code, const ModelLimits& limits,
                        std::span<const int32_t> submodel_starts) {
    ModelChecker checker(code, limits);
    return checker.check_from(0) && std::ranges::all_of(submodel_starts, [&](int32_t start) {
               return checker.check_from(start);
           });
}
