/*
 * Checks the byte streams that turn records into little-endian bytes and back. A single field list
 * serves both directions, so reading and writing cannot drift apart. The other tests cover the
 * edges: text that is too long, reads beyond the end and a buffer that is full.
 */
#include "misc/bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using testing::ElementsAre;

enum class Kind { plain, odd = 200 };

struct Record {
    int small = 0;
    Kind kind = Kind::plain;
    bool flag = false;
    int medium = 0;
    uint32_t large = 0;
    FixedText<3> name;
};

// The record is not const because a reader fills it through the same calls.
void record_fields(ByteStream& io, Record& r) {
    io.i8(r.small);
    io.u8(r.kind);
    io.u8(r.flag);
    io.pad(1);
    io.i16(r.medium);
    io.u32(r.large);
    io.text(r.name);
}

TEST(Bytes, OneFieldListWritesAndReadsLittleEndian) {
    Record written{-2, Kind::odd, true, -300, 0xF1020304, "ab"};
    ByteWriter out;
    record_fields(out, written);
    // -300 is 0xFED4, hence 0xD4 then 0xFE. The name takes four bytes, three characters and a
    // terminator.
    EXPECT_THAT(out.written(),
                ElementsAre(0xFE, 200, 1, 0, 0xD4, 0xFE, 4, 3, 2, 0xF1, 'a', 'b', 0, 0));

    Record read;
    ByteReader in(out.written());
    record_fields(in, read);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(read.small, -2);
    EXPECT_EQ(read.kind, Kind::odd);
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.medium, -300);
    EXPECT_EQ(read.large, 0xF1020304);
    EXPECT_EQ(read.name.view(), "ab");
}

TEST(Bytes, TextIsTerminatedAndLeavesNothingBehindItsEnd) {
    const std::array<uint8_t, 9> data{'a', 'b', 'c', 'd', 'e', 'x', 0, 'y', 'z'};
    ByteReader in(data);
    FixedText<3> text;
    // Five bytes are consumed but only three kept, so the next text starts at 'x'. Its 'y' and 'z'
    // follow a terminator and are wiped.
    in.text(text, 5);
    EXPECT_EQ(text.view(), "abc");
    in.text(text);
    EXPECT_THAT(text.buffer(), ElementsAre('x', 0, 0, 0));

    text.buffer()[2] = '!';
    ByteWriter out;
    out.text(text, 6);
    EXPECT_THAT(out.written(), ElementsAre('x', 0, 0, 0, 0, 0));
}

TEST(Bytes, ReadingPastTheEndGivesZerosAndFailsForGood) {
    const std::array<uint8_t, 3> data{1, 2, 3};
    ByteReader in(data);
    EXPECT_EQ(stream_read_s32(in), 0);
    // The failed read consumed nothing, so this one still finds bytes 1 and 2; its success does
    // not clear the failure.
    EXPECT_EQ(stream_read_s16(in), 0x201);
    // Added to position 2 this size wraps round to 1, which would pass a careless bounds check.
    EXPECT_TRUE(in.take(SIZE_MAX).empty());
    EXPECT_FALSE(in.ok());

    for (const int place : {-1, 3, 4}) {
        ByteReader seeker(data);
        seeker.seek(place);
        EXPECT_EQ(seeker.ok(), place == 3);
        EXPECT_EQ(seeker.position(), place == 3 ? 3u : 0u);
    }
}

TEST(Bytes, AFixedBufferIsNeverOverrun) {
    std::array<uint8_t, 5> buffer{};
    ByteWriter out(buffer);
    stream_write_s32(out, -1);
    stream_write_s16(out, 7);
    EXPECT_FALSE(out.ok());
    // Two bytes do not fit into the one left, so neither is written.
    EXPECT_EQ(out.written().size(), 4u);
    EXPECT_EQ(buffer.back(), 0);
}

}  // namespace
