// An object's place and velocity, compressed for packets and demos.
#pragma once

#include <array>
#include <cstdint>

#include "misc/bytes.h"
#include "world/object.h"

struct packed_position {
    std::array<int8_t, 9> orient;
    int16_t x, y, z;  // from the segment's first vertex
    int16_t segment;
    int16_t velocity_x, velocity_y, velocity_z;
};

packed_position position_pack(const object& obj);

// Sets orientation, position and velocity. The segment must lie inside the table.
void position_expand(object& obj, const packed_position& packed);

// Also relinks the object. False, with nothing changed, for a segment outside the level.
bool position_unpack(object& obj, const packed_position& packed);

// 24 bytes with the pad byte after the orientation, 23 without.
void packed_position_fields(ByteStream& io, packed_position& packed, bool padded);
