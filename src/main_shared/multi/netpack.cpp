/*
 * Packs the parts of packets that both games share, and computes the level checksum from packed
 * segments. Most functions take a ByteStream that either reads or writes, so one list of fields
 * serves both directions and its order is the format.
 */
#include "multi/netpack.h"

#include "multi/network.h"
#include "world/object_record.h"

namespace {

constexpr uint32_t CHECKSUM_MODULUS = 255;

constexpr object_layout NETWORK_OBJECT = {netpack_orientation_fields, netpack_ai_fields};

void side_fields(ByteStream& io, side& s) {
    io.i8(s.type);
    io.pad(1);
    io.i16(s.wall_num);
    io.i16(s.tmap_num);
    io.u16(s.tmap_num2);
    for (uvl& corner : s.uvls) {
        io.i32(corner.u);
        io.i32(corner.v);
        io.i32(corner.l);
    }
    for (vm_vector& normal : s.normals)
        io.vector(normal);
}

}  // namespace

void netpack_shorts(ByteStream& io, std::span<int16_t> values) {
    for (int16_t& value : values)
        io.i16(value);
}

void netpack_ints(ByteStream& io, std::span<int> values) {
    for (int& value : values)
        io.i32(value);
}

void netpack_require(ByteStream& io, bool sound) {
    // Has no effect while writing, so a field list can check its values in either direction.
    if (io.reading() && !sound)
        io.fail();
}

void netpack_orientation_fields(ByteStream& io, vm_matrix& orient) {
    io.vector(orient.fvec);
    io.vector(orient.rvec);
    io.vector(orient.uvec);
}

void netpack_write_object(ByteWriter& out, const object& obj) {
    // The field list takes an object that it may change, since it also reads, so writing works on
    // a copy.
    object copy = obj;
    object_record_fields(out, copy, NETWORK_OBJECT);
}

void netpack_read_object(ByteReader& in, object& obj) {
    object_record_fields(in, obj, NETWORK_OBJECT);
}

// Fletcher's sums, but with the first in the high byte.
uint16_t netpack_checksum(std::span<const uint8_t> bytes) {
    uint32_t sum1 = 0;
    uint32_t sum2 = 0;
    for (const uint8_t byte : bytes) {
        // Bytes 1 and 2 give sum1 1 then 3 and sum2 1 then 4, so the result is 0x0304. As sum2
        // adds up the running sums, the order of the bytes counts too.
        sum1 = (sum1 + byte) % CHECKSUM_MODULUS;
        sum2 += sum1;
    }
    return static_cast<uint16_t>(sum1 << 8 | sum2 % CHECKSUM_MODULUS);
}

void netpack_segment_fields(ByteStream& io, segment& seg) {
    for (side& s : seg.sides)
        side_fields(io, s);
    for (int16_t& child : seg.children)
        io.i16(child);
    for (int16_t& vertex : seg.verts)
        io.i16(vertex);
}

uint16_t level_checksum() {
    ByteWriter image;
    // The highest index is itself a segment, hence the inclusive bound.
    for (int segnum = 0; segnum <= Highest_segment_index; segnum++)
        netpack_write_segment(image, segnum);
    return netpack_checksum(image.written());
}
