/*
 * Packing stores an object's orientation, place and velocity in a few small integers, and
 * expanding shifts them back to fixed point. Positions are kept relative to the first vertex of
 * the object's segment, so both ends need the same mine, and the segment number must be known
 * before the place means anything. What the shifts drop is lost, so an expanded object is only
 * near the packed one.
 */
#include "world/packed_position.h"

namespace {

constexpr int ORIENT_SHIFT = 9;
constexpr int POSITION_SHIFT = 10;
constexpr int VELOCITY_SHIFT = 12;

constexpr fix vm_vector::*COMPONENTS[] = {&vm_vector::x, &vm_vector::y, &vm_vector::z};
constexpr vm_vector vm_matrix::*AXES[] = {&vm_matrix::rvec, &vm_matrix::uvec, &vm_matrix::fvec};

// In the packed order: the three x components first.
auto& element(auto& orient, size_t i) {
    // Entry 4, for instance, is axis 1 and component 1, which is uvec.y.
    return orient.*AXES[i % 3].*COMPONENTS[i / 3];
}

// 1.0 shifted by 9 is 128, one too many for a signed byte, so both ends are clamped. It comes back
// as 127 << 9 = 65024, a little under 1.0.
int8_t pack_element(fix value) {
    if (value >= F1_0)
        return 127;
    if (value <= -F1_0)
        return -127;
    return static_cast<int8_t>(value >> ORIENT_SHIFT);
}

// The shift rounds down and the cast keeps 16 bits. Offsets thus have steps of 1/64 unit and a
// range of about 512 units either way, velocities steps of 1/16 and a range of about 2048.
int16_t coarse(fix value, int shift) {
    return static_cast<int16_t>(value >> shift);
}

const vm_vector& first_vertex(int segnum) {
    return Mine_vertices[Segments[segnum].verts[0]];
}

}  // namespace

packed_position position_pack(const object& obj) {
    const vm_vector offset = obj.pos - first_vertex(obj.segnum);
    const vm_vector& velocity = obj.mtype.phys_info.velocity;
    packed_position packed{.orient = {},
                           .x = coarse(offset.x, POSITION_SHIFT),
                           .y = coarse(offset.y, POSITION_SHIFT),
                           .z = coarse(offset.z, POSITION_SHIFT),
                           .segment = obj.segnum,
                           .velocity_x = coarse(velocity.x, VELOCITY_SHIFT),
                           .velocity_y = coarse(velocity.y, VELOCITY_SHIFT),
                           .velocity_z = coarse(velocity.z, VELOCITY_SHIFT)};
    for (size_t i = 0; i < packed.orient.size(); ++i)
        packed.orient[i] = pack_element(element(obj.orient, i));
    return packed;
}

void position_expand(object& obj, const packed_position& packed) {
    for (size_t i = 0; i < packed.orient.size(); ++i)
        element(obj.orient, i) = packed.orient[i] << ORIENT_SHIFT;
    obj.pos = first_vertex(packed.segment) + vm_vector{packed.x << POSITION_SHIFT,
                                                       packed.y << POSITION_SHIFT,
                                                       packed.z << POSITION_SHIFT};
    obj.mtype.phys_info.velocity = {packed.velocity_x << VELOCITY_SHIFT,
                                    packed.velocity_y << VELOCITY_SHIFT,
                                    packed.velocity_z << VELOCITY_SHIFT};
}

bool position_unpack(object& obj, const packed_position& packed) {
    // This has to come first, since position_expand uses the number as an index.
    if (!segment_exists(packed.segment))
        return false;
    position_expand(obj, packed);
    object_move_to_segment(object_number(obj), packed.segment);
    return true;
}

void packed_position_fields(ByteStream& io, packed_position& packed, bool padded) {
    for (int8_t& value : packed.orient)
        io.i8(value);
    if (padded)
        io.pad(1);
    io.i16(packed.x);
    io.i16(packed.y);
    io.i16(packed.z);
    io.i16(packed.segment);
    io.i16(packed.velocity_x);
    io.i16(packed.velocity_y);
    io.i16(packed.velocity_z);
}
