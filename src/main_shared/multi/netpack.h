// The parts of packets that both games pack alike, and the level checksum.
#pragma once

#include <cstdint>
#include <span>

#include "misc/bytes.h"
#include "world/object.h"

inline int netpack_read_byte(ByteReader& in) {
    return stream_read_s8(in);
}

inline int netpack_read_short(ByteReader& in) {
    return stream_read_s16(in);
}

inline int netpack_read_int(ByteReader& in) {
    return stream_read_s32(in);
}

inline void netpack_write_byte(ByteWriter& out, int value) {
    stream_write_u8(out, value);
}

inline void netpack_write_short(ByteWriter& out, int value) {
    stream_write_s16(out, value);
}

void netpack_shorts(ByteStream& io, std::span<int16_t> values);
void netpack_ints(ByteStream& io, std::span<int> values);
// Fails a stream that is being read.
void netpack_require(ByteStream& io, bool sound);

// The rows travel forward first, then right and up.
void netpack_orientation_fields(ByteStream& io, vm_matrix& orient);

constexpr size_t NETWORK_OBJECT_SIZE = 264;

// A network_object_record. Reading sets only the fields that it carries, and checks none.
void netpack_write_object(ByteWriter& out, const object& obj);
void netpack_read_object(ByteReader& in, object& obj);

uint16_t netpack_checksum(std::span<const uint8_t> bytes);

// What both games' segment records begin with.
void netpack_segment_fields(ByteStream& io, segment& seg);

// Each game's own: a robot's part of the object record, and a segment as the checksum sees it.
void netpack_ai_fields(ByteStream& io, ai_info& ai);
void netpack_write_segment(ByteWriter& out, int segnum);
