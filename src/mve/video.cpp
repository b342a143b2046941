/*
 * Decodes a frame into the current buffer from a map of 4-bit block codes and a stream of data.
 * Blocks are taken in pairs, left to right and top to bottom; a block is copied from either
 * buffer, left alone, skipped or painted from colours in the stream. output_ follows the block in
 * pixels while column_ and row_ count pairs, and row_ decides when the frame is full. Copies
 * within the current buffer depend on this order, as they may read blocks painted a moment ago.
 * One template serves both pixel sizes.
 */
#include "mve/video.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace {

// The order gives the values: a 4-bit code of the map is cast to this type, and its 16 values all
// have names.
enum BlockCode {
    COPY_FROM_PREVIOUS,
    KEEP,
    COPY_FROM_AHEAD,
    COPY_FROM_BEHIND,
    COPY_FROM_PREVIOUS_NEAR,
    COPY_FROM_PREVIOUS_FAR,
    SKIP,
    TWO_COLORS,
    TWO_COLORS_IN_PARTS,
    FOUR_COLORS,
    FOUR_COLORS_IN_PARTS,
    RAW_PIXELS,
    RAW_2X2_CELLS,
    RAW_4X4_CELLS,
    FILL,
    CHECKERBOARD,
};

struct Offset {
    int x;
    int y;
};

struct Size {
    int width;
    int height;
};

// Of a block.
struct Area {
    Offset corner;
    Size size;
};

constexpr Area WHOLE_BLOCK = {{0, 0}, {8, 8}};
// Down the left half first, then down the right, which is the order their data comes in.
constexpr std::array<Area, 4> QUADRANTS = {
    {{{0, 0}, {4, 4}}, {{0, 4}, {4, 4}}, {{4, 0}, {4, 4}}, {{4, 4}, {4, 4}}}};
constexpr std::array<Area, 2> LEFT_AND_RIGHT = {{{{0, 0}, {4, 8}}, {{4, 0}, {4, 8}}}};
constexpr std::array<Area, 2> TOP_AND_BOTTOM = {{{{0, 0}, {8, 4}}, {{0, 4}, {8, 4}}}};

// The blocks to the right and below, which still hold an older frame.
constexpr Offset motion_ahead(int byte) {
    if (byte < 56)
        return {8 + byte % 7, byte / 7};
    return {-14 + (byte - 56) % 29, 8 + (byte - 56) / 29};
}

constexpr Offset motion_behind(int byte) {
    const Offset ahead = motion_ahead(byte);
    return {-ahead.x, -ahead.y};
}

constexpr Offset motion_near(int byte) {
    // Low four bits across, high four down, from -8 to 7: 0x9A gives (2, 1).
    return {(byte & 15) - 8, (byte >> 4) - 8};
}

// Reads zeros beyond the end of the data.
struct DataStream {
    std::span<const uint8_t> data;
    size_t position = 0;

    uint8_t peek(size_t ahead) const {
        return position + ahead < data.size() ? data[position + ahead] : 0;
    }

    uint8_t next() {
        const uint8_t byte = peek(0);
        position++;
        return byte;
    }

    uint16_t next_u16() {
        // A statement of its own, since the operands of | may be evaluated in either order.
        const uint8_t low = next();
        return static_cast<uint16_t>(low | next() << 8);
    }
};

template <int PixelBytes>
class FrameDecoder {
public:
    // The two streams may be one and the same.
    FrameDecoder(const mve_frame_buffers& frame, DataStream& main, DataStream& motion)
        : frame_(frame), main_(main), motion_(motion) {}

    void decode(std::span<const uint8_t> map) {
        if (columns() == 0)
            return;
        for (const uint8_t codes : map) {
            decode_half_of_pair(codes & 15, 1);
            decode_half_of_pair(codes >> 4, 2);
            next_column();
            if (finished())
                break;
        }
    }

private:
    static constexpr bool TRUE_COLOR = PixelBytes == 2;

    // A column is the two blocks of one map byte.
    int columns() const { return frame_.width / (2 * MVE_BLOCK_SIZE); }
    bool finished() const { return row_ >= frame_.height / MVE_BLOCK_SIZE; }
    int frame_pixels() const { return frame_.width * frame_.height; }

    void next_column() {
        if (++column_ < columns())
            return;
        column_ = 0;
        row_++;
        // The pairs of a row moved the output 16 pixels each; this adds the rest of eight lines.
        // At a width of 640 that is 640 + 8 x (640 - 80) = 5120.
        output_ += MVE_BLOCK_SIZE * (frame_.width - 2 * columns());
    }

    void decode_half_of_pair(int code, int half) {
        // A skip in the first half may have completed the last row.
        if (finished())
            return;
        decode_block(static_cast<BlockCode>(code));
        output_ += MVE_BLOCK_SIZE;
        if (output_ >= frame_pixels())
            std::fprintf(stderr,
                         "danger!  pointing out of bounds above after dispatch decoder: "
                         "%d, %d (%d) [%x]\n",
                         column_, row_, half, code);
    }

    void decode_block(BlockCode code) {
        switch (code) {
        case COPY_FROM_PREVIOUS:
            return copy(frame_.previous, {0, 0});
        case KEEP:
            return;
        case COPY_FROM_AHEAD:
            return copy(frame_.current, motion_ahead(motion_.next()));
        case COPY_FROM_BEHIND:
            return copy(frame_.current, motion_behind(motion_.next()));
        case COPY_FROM_PREVIOUS_NEAR:
            return copy(frame_.previous, motion_near(motion_.next()));
        case COPY_FROM_PREVIOUS_FAR:
            // Both bytes come from the main stream, even in true colour, and the braces fix their
            // order: x, then y.
            return copy(frame_.previous,
                        {static_cast<int8_t>(main_.next()), static_cast<int8_t>(main_.next())});
        case SKIP:
            return skip_two_columns();
        case TWO_COLORS:
            // The flag is peeked at, and the pattern then reads the same two colours. The large
            // cells need 2 bytes of indices, single pixels 8.
            return paint_pattern<1>(WHOLE_BLOCK, flag_at(0) ? Size{2, 2} : Size{1, 1});
        case TWO_COLORS_IN_PARTS:
            return paint_parts<1>();
        case FOUR_COLORS:
            return paint_pattern<2>(WHOLE_BLOCK, four_color_cell());
        case FOUR_COLORS_IN_PARTS:
            return paint_parts<2>();
        case RAW_PIXELS:
            return paint_raw({1, 1});
        case RAW_2X2_CELLS:
            return paint_raw({2, 2});
        case RAW_4X4_CELLS:
            return paint_raw({4, 4});
        case FILL:
            return paint_raw(WHOLE_BLOCK.size);
        case CHECKERBOARD:
            return paint_checkerboard();
        }
    }

    // The map itself is not skipped. In true colour the output falls behind the count, so it is
    // never further on than a block that fits the frame.
    void skip_two_columns() {
        if constexpr (TRUE_COLOR)
            std::fprintf(stderr, "STUB: encoding 6 not tested\n");
        for (int i = 0; i < 2 && !finished(); i++) {
            if constexpr (!TRUE_COLOR)
                output_ += 2 * MVE_BLOCK_SIZE;
            next_column();
        }
    }

    void copy(std::span<const uint8_t> from, Offset motion) {
        const int last_block =
            frame_pixels() - (MVE_BLOCK_SIZE - 1) * frame_.width - MVE_BLOCK_SIZE;
        const int source = std::clamp(output_ + motion.y * frame_.width + motion.x, 0, last_block);
        for (int y = 0; y < MVE_BLOCK_SIZE; y++) {
            const int line = y * frame_.width;
            // The clamp can bring a source in the same buffer onto the block itself, which memcpy
            // does not allow.
            std::memmove(&frame_.current[(output_ + line) * PixelBytes],
                         &from[(source + line) * PixelBytes], MVE_BLOCK_SIZE * PixelBytes);
        }
    }

    // A pair of colours carries one flag besides: in its order, or in the first one's spare bit.
    bool flag_at(size_t ahead) const {
        // Colours are stored low byte first, so the top bit is in the second byte. With one-byte
        // pixels, 7 then 3 sets the flag and 3 then 7 does not.
        if constexpr (TRUE_COLOR)
            return main_.peek(ahead + 1) >= 0x80;
        return main_.peek(ahead) > main_.peek(ahead + 1);
    }

    Size four_color_cell() const {
        // The second pair lies two colours on. With neither flag the indices take 16 bytes, with
        // the second alone 4, with the first alone or both 8.
        const bool second_flag = flag_at(2 * PixelBytes);
        if (!flag_at(0))
            return second_flag ? Size{2, 2} : Size{1, 1};
        return second_flag ? Size{1, 2} : Size{2, 1};
    }

    uint16_t next_color() { return TRUE_COLOR ? main_.next_u16() : main_.next(); }

    // Paints the area's cells row by row, each in the colour that `color_of` gives for its corner.
    void paint(Area area, Size cell, auto color_of) {
        for (int y = 0; y < area.size.height; y += cell.height) {
            for (int x = 0; x < area.size.width; x += cell.width)
                fill({{area.corner.x + x, area.corner.y + y}, cell}, color_of(x, y));
        }
    }

    void fill(Area area, uint16_t color) {
        for (int y = 0; y < area.size.height; y++) {
            const int start = output_ + (area.corner.y + y) * frame_.width + area.corner.x;
            for (int pixel = start; pixel < start + area.size.width; pixel++) {
                frame_.current[pixel * PixelBytes] = static_cast<uint8_t>(color);
                if constexpr (TRUE_COLOR)
                    frame_.current[pixel * PixelBytes + 1] = static_cast<uint8_t>(color >> 8);
            }
        }
    }

    // The colours, then an index into them for each cell, from the low bits of each byte up.
    template <int IndexBits>
    void paint_pattern(Area area, Size cell) {
        std::array<uint16_t, 1 << IndexBits> colors;
        for (uint16_t& color : colors)
            color = next_color();
        unsigned indices = 0;
        int bits_used = 0;
        paint(area, cell, [&](int, int) {
            // An index never crosses a byte, as 1 and 2 bits both divide 8. With 2 bits, 0xE4
            // gives 0, 1, 2, 3.
            indices = bits_used % 8 == 0 ? main_.next() : indices >> IndexBits;
            bits_used += IndexBits;
            return colors[indices % colors.size()];
        });
    }

    template <int IndexBits>
    void paint_parts() {
        // What one half takes: its colours and 32 indices, so 2 + 4 = 6 bytes for two 8-bit
        // colours. The second half's flag is peeked at from there, before painting moves the
        // stream.
        constexpr size_t HALF_BYTES = (1 << IndexBits) * PixelBytes + 4 * IndexBits;
        std::span<const Area> parts = QUADRANTS;
        if (flag_at(0))
            parts = flag_at(HALF_BYTES) ? TOP_AND_BOTTOM : LEFT_AND_RIGHT;
        for (const Area& part : parts)
            paint_pattern<IndexBits>(part, {1, 1});
    }

    void paint_raw(Size cell) {
        paint(WHOLE_BLOCK, cell, [this](int, int) { return next_color(); });
    }

    void paint_checkerboard() {
        const std::array<uint16_t, 2> colors = {next_color(), next_color()};
        paint(WHOLE_BLOCK, {1, 1}, [&](int x, int y) { return colors[(x + y) % 2]; });
    }

    const mve_frame_buffers frame_;
    DataStream& main_;
    DataStream& motion_;
    int output_ = 0;  // the pixel at the block's top left
    int column_ = 0;
    int row_ = 0;
};

}  // namespace

void mve_decode_frame8(const mve_frame_buffers& frame, std::span<const uint8_t> map,
                       std::span<const uint8_t> data) {
    DataStream stream{data};
    FrameDecoder<1>(frame, stream, stream).decode(map);
}

// Here the one-byte motions have a stream of their own, after the main one.
void mve_decode_frame16(const mve_frame_buffers& frame, std::span<const uint8_t> map,
                        std::span<const uint8_t> data) {
    DataStream main{data};
    // The first word says where the motions begin, counted from the start of the data.
    const int motion_start = main.next_u16();
    DataStream motion{data, static_cast<size_t>(motion_start)};
    FrameDecoder<2>(frame, main, motion).decode(map);

    // The main stream is expected to end where the motions begin; a difference is reported, and
    // the frame stands.
    if (const int used = static_cast<int>(main.position); used != motion_start)
        std::fprintf(stderr, "DEBUG: junk left over: %d,%d,%d\n", used, motion_start,
                     motion_start - used);
}
