// Checks of the records of saved games.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "misc/bytes.h"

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

}  // namespace test
