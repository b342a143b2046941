// Checks of the records of saved games.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "misc/bytes.h"
#include "world/object.h"

namespace test {

// The record comes back whole from `size` bytes, and is refused with 127 at any of the offsets.
template <typename Record>
void check_saved(const Record& record, void (*write)(const Record&, ByteWriter&),
                 void (*read)(Record&, ByteReader&), size_t size,
                 std::initializer_list<int> index_offsets) {
    ByteWriter out;
    write(record, out);
    ASSERT_EQ(out.written().size(), size);

    Record copy{};
    ByteReader in(out.written());
    read(copy, in);
    ByteWriter again;
    write(copy, again);
    EXPECT_TRUE(in.ok() && std::ranges::equal(out.written(), again.written())) << size << " bytes";

    for (const int offset : index_offsets) {
        std::vector<uint8_t> bytes(out.written().begin(), out.written().end());
        bytes[offset] = 127;
        ByteReader damaged(bytes);
        read(copy, damaged);
        EXPECT_FALSE(damaged.ok()) << "byte " << offset << " of " << size;
    }
}

constexpr size_t SAVED_OBJECT_SIZE = 264;

// Where a record of a saved game's objects begins, when the first is at `objects`.
constexpr size_t saved_object_at(size_t objects, int objnum) {
    return objects + SAVED_OBJECT_SIZE * objnum;
}

// The records of two objects change places.
inline std::vector<uint8_t> saved_objects_swapped(std::vector<uint8_t> file, size_t objects, int a,
                                                  int b) {
    std::swap_ranges(file.begin() + saved_object_at(objects, a),
                     file.begin() + saved_object_at(objects, a + 1),
                     file.begin() + saved_object_at(objects, b));
    return file;
}

// A saved game of one player whose ship he could not fly, in each way that a few bytes make one.
// The object records begin at `objects`; the player record keeps the ship's number at
// `ship_number`. `other` is an object that is neither the ship nor a robot.
inline std::vector<std::vector<uint8_t>> saved_games_without_a_ship(
    const std::vector<uint8_t>& file, size_t objects, size_t ship_number, int ship, int robot,
    int other) {
    constexpr size_t TYPE = 4, ID = 5, CONTROL = 10, MOVEMENT = 11;
    constexpr size_t MASS = 118, DRAG = 122, PHYSICS_FLAGS = 156;  // of a physics object
    const auto with = [](std::vector<uint8_t> bytes, size_t offset, uint8_t value) {
        bytes.at(offset) = value;
        return bytes;
    };
    const auto with_word = [](std::vector<uint8_t> bytes, size_t offset, int32_t value) {
        ByteWriter(std::span(bytes).subspan(offset)).i32(value);
        return bytes;
    };
    const size_t at_ship = saved_object_at(objects, ship);
    const size_t at_other = saved_object_at(objects, other);
    std::vector<uint8_t> other_is_ship =
        with_word(with(file, at_other + TYPE, OBJ_PLAYER), ship_number, other);
    const std::vector<uint8_t> other_flies =
        with(with(with(other_is_ship, at_other + ID, 0), at_other + CONTROL, CT_FLYING),
             at_other + MOVEMENT, MT_PHYSICS);
    const uint8_t flags = file.at(at_ship + PHYSICS_FLAGS);
    return {
        with(file, at_ship + TYPE, OBJ_GHOST),
        // another player's
        with(file, at_ship + ID, 1),
        with(file, at_ship + CONTROL, CT_NONE),
        with(file, at_ship + MOVEMENT, MT_NONE),
        saved_objects_swapped(file, objects, ship, robot),
        other_is_ship,
        with(other_is_ship, at_other + ID, 0),
        // Physics with which thrust neither moves nor turns the ship, or turns its controls about.
        with(with(file, at_ship + PHYSICS_FLAGS, 0), at_ship + PHYSICS_FLAGS + 1, 0),
        with(file, at_ship + PHYSICS_FLAGS, flags & ~PF_USES_THRUST),
        with_word(file, at_ship + MASS, 0),
        with_word(file, at_ship + MASS, -4 * F1_0),
        with_word(file, at_ship + DRAG, 0),
        with_word(file, at_ship + DRAG, F1_0),
        // the other made whole as the ship, with the physics that it had
        other_flies,
    };
}

}  // namespace test
