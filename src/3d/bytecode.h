// The layout of polygon-model bytecode.
//
// A block is a run of operations that ends with `MODEL_OP_END`. Numbers are little-endian, and an
// operation reaches another block by an offset from its own start.
#pragma once

#include <cstdint>

#include "misc/bytes.h"
#include "vecmat/vecmat.h"

enum ModelOpcode : int16_t {
    MODEL_OP_END = 0,
    MODEL_OP_POINTS = 1,
    MODEL_OP_FLAT_POLY = 2,
    MODEL_OP_TEXTURED_POLY = 3,
    MODEL_OP_SORT_BY_NORMAL = 4,
    MODEL_OP_ROD = 5,
    MODEL_OP_SUBMODEL = 6,
    MODEL_OP_POINTS_AT = 7,
    MODEL_OP_GLOW = 8,
};

// A view of one operation in place. It checks nothing.
struct ModelOp {
    static constexpr int VECTOR_BYTES = 12;

    const uint8_t* start;

    ModelOpcode opcode() const { return static_cast<ModelOpcode>(short_at(0)); }

    // In bytes, from the first four; 0 for an unknown opcode.
    int size() const;

    int short_at(int offset) const {
        return static_cast<int16_t>(start[offset] | start[offset + 1] << 8);
    }
    fix fix_at(int offset) const { return static_cast<fix>(read_le_u32(start + offset)); }
    vm_vector vector_at(int offset) const {
        return {fix_at(offset), fix_at(offset + 4), fix_at(offset + 8)};
    }
};

// `MODEL_OP_POINTS` and `MODEL_OP_POINTS_AT`.
struct PointsOp : ModelOp {
    int count() const { return short_at(2); }
    int first() const { return has_first() ? short_at(4) : 0; }
    vm_vector point(int i) const { return vector_at(point_offset(i)); }

    bool has_first() const { return opcode() == MODEL_OP_POINTS_AT; }
    int point_offset(int i) const { return (has_first() ? 8 : 4) + VECTOR_BYTES * i; }
};

// `MODEL_OP_FLAT_POLY` and `MODEL_OP_TEXTURED_POLY`.
struct PolygonOp : ModelOp {
    static constexpr int COLOR_OFFSET = 28;

    int count() const { return short_at(2); }
    vm_vector point() const { return vector_at(4); }
    vm_vector normal() const { return vector_at(16); }
    uint16_t color() const { return static_cast<uint16_t>(short_at(COLOR_OFFSET)); }
    int texture() const { return short_at(COLOR_OFFSET); }
    int point_number(int corner) const { return short_at(30 + 2 * corner); }
    fix u(int corner) const { return fix_at(uvl_offset(corner)); }
    fix v(int corner) const { return fix_at(uvl_offset(corner) + 4); }

    // The point numbers are padded to a multiple of four bytes. A flat polygon ends there.
    int uvl_offset(int corner) const { return 32 + 2 * (count() & ~1) + VECTOR_BYTES * corner; }
    int light_offset(int corner) const { return uvl_offset(corner) + 8; }
};

// `MODEL_OP_SORT_BY_NORMAL`: a plane, and the blocks on either side of it.
struct SortOp : ModelOp {
    vm_vector normal() const { return vector_at(4); }
    vm_vector point() const { return vector_at(16); }
    int front_offset() const { return short_at(28); }
    int back_offset() const { return short_at(30); }
};

// Only the low half of each width counts.
struct RodOp : ModelOp {
    int texture() const { return short_at(2); }
    vm_vector top() const { return vector_at(4); }
    fix bottom_width() const { return short_at(16); }
    vm_vector bottom() const { return vector_at(20); }
    fix top_width() const { return short_at(32); }
};

struct SubmodelOp : ModelOp {
    int angles_index() const { return short_at(2); }
    vm_vector position() const { return vector_at(4); }
    int block_offset() const { return short_at(16); }
};

struct GlowOp : ModelOp {
    int glow_index() const { return short_at(2); }
};

inline int ModelOp::size() const {
    switch (opcode()) {
    case MODEL_OP_END:
        return 2;
    case MODEL_OP_POINTS:
    case MODEL_OP_POINTS_AT:
        return PointsOp{*this}.point_offset(PointsOp{*this}.count());
    case MODEL_OP_FLAT_POLY:
        return PolygonOp{*this}.uvl_offset(0);
    case MODEL_OP_TEXTURED_POLY:
        return PolygonOp{*this}.uvl_offset(PolygonOp{*this}.count());
    case MODEL_OP_SORT_BY_NORMAL:
        return 32;
    case MODEL_OP_ROD:
        return 36;
    case MODEL_OP_SUBMODEL:
        return 20;
    case MODEL_OP_GLOW:
        return 4;
    }
    return 0;
}

// For an unknown opcode, which checked bytecode does not have.
[[noreturn]] void model_bad_opcode(ModelOp op);
