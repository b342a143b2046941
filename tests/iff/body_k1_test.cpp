/*
 * Checks how many bytes may follow the last row of a picture, with and without a mask.
 */
#include <gtest/gtest.h>

#include "iff/iff_files.h"

namespace {

TEST_F(Iff, BytesAfterTheLastRowAreCorruptButForTwoAfterAMask) {
    EXPECT_EQ(read_with_leftover(false, 0), IFF_NO_ERROR);
    EXPECT_EQ(read_with_leftover(false, 2), IFF_CORRUPT);
    EXPECT_EQ(read_with_leftover(true, 2), IFF_NO_ERROR);
    EXPECT_EQ(read_with_leftover(true, 3), IFF_CORRUPT);
    // Count byte 1 announces two literal bytes, which fill the row; the pad after this odd chunk
    // is not leftover data.
    EXPECT_EQ(read(form("PBM ", {header(2, 1, 8, 0, 1), chunk("BODY", {1, 'a', 'b'})})),
              IFF_NO_ERROR);
}

}  // namespace
