/*
 * Plays a movie chunk by chunk: opening checks the header and reads the first chunk, and a step
 * plays the chunk in hand and reads the next, until a frame is shown or the movie ends. An opcode
 * gets a reader of its own, and a failed reader is the signal for both damage and the regular end.
 * Timer, screen, picture and sound are set up once and outlast a reopening, so a loop meets the
 * same set-up opcodes again and passes over them. Callbacks and lent buffers are kept outside the
 * player and outlive it.
 */
#include "mve/mve.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "2d/blit.h"
#include "2d/palette.h"
#include "misc/bytes.h"
#include "mve/sound.h"
#include "mve/stream.h"
#include "mve/timer.h"
#include "mve/video.h"

namespace {

constexpr size_t OPCODE_HEADER_SIZE = 4;
constexpr int SWAP_BUFFERS_FIRST = 1;       // in the flags of video data
// One map byte describes two blocks, and an opcode's 16-bit length allows 65535 such bytes.
constexpr int64_t MAX_BLOCKS = 2 * 0xFFFF;  // as many as a decoding map can describe

mve_show_frame_callback Show_frame_callback = nullptr;
mve_palette_callback Palette_callback = nullptr;
std::span<uint8_t> Given_current;
std::span<uint8_t> Given_previous;

// An opcode's handler ends the movie by failing the reader that it is given.
class MvePlayer {
public:
    MvePlayer(int x, int y) : x_(x), y_(y) {}

    // Reads from the file's position on. Timer, picture and sound stay as they are set up.
    bool start(std::FILE& file) {
        file_ = &file;
        going_on_ = mve_read_header(file) && mve_read_chunk(file, chunk_);
        return going_on_;
    }

    bool step() {
        timer_.start_if_stopped();
        frame_ready_ = false;
        // A chunk may hold no frame, so this may play several. The next chunk is read after the
        // frame is decoded: when none follows, the last frame is still waited for, though the step
        // already reports the end.
        while (going_on_ && !frame_ready_)
            going_on_ = mve_play_chunk() && mve_read_chunk(*file_, chunk_);
        sound_.resume_if_paused();
        if (frame_ready_)
            timer_.wait_for_frame();
        return going_on_;
    }

    void pause() {
        // Without this the pause would count as lateness, and the frames after it would rush by.
        timer_.stop();
        sound_.pause();
    }

private:
    struct ScreenSize {
        int width = 0;
        int height = 0;
    };

    bool mve_play_chunk();
    void play_opcode(MveOpcodeType type, int version, ByteReader& in);
    void create_timer(ByteReader& in);
    void set_video_mode(ByteReader& in);
    void set_palette(ByteReader& in);
    void set_up_video(ByteReader& in, int version);
    void decode_frame(ByteReader& in);
    void show_frame();

    std::FILE* file_ = nullptr;
    std::vector<uint8_t> chunk_;
    bool going_on_ = false;
    bool frame_ready_ = false;
    MveTimer timer_;
    MveSound sound_;

    int x_;
    int y_;
    std::optional<ScreenSize> screen_;
    // Its spans may point into own_pixels_, which must not be resized while this is set.
    std::optional<mve_frame_buffers> frame_;
    bool true_color_ = false;
    std::vector<uint8_t> own_pixels_;  // both buffers, when the caller gave none
    std::vector<uint8_t> decoding_map_;
    Palette palette_{};  // without a palette callback
};

std::optional<MvePlayer> Open_movie;

bool MvePlayer::mve_play_chunk() {
    ByteReader chunk(chunk_);
    while (chunk.remaining() >= OPCODE_HEADER_SIZE) {
        const size_t length = stream_read_u16(chunk);
        const auto type = MveOpcodeType{stream_read_u8(chunk)};
        const int version = stream_read_u8(chunk);
        // Tested before the body is taken, so the length given for padding is not checked.
        if (type == MveOpcodeType::REST_IS_PADDING)
            break;
        // A handler sees its own bytes alone: it cannot run into the next opcode, and what it
        // leaves unread is skipped.
        ByteReader opcode(chunk.take(length));
        if (!chunk.ok())
            return false;
        play_opcode(type, version, opcode);
        if (!opcode.ok())
            return false;
    }
    return true;
}

void MvePlayer::play_opcode(MveOpcodeType type, int version, ByteReader& in) {
    switch (type) {
    case MveOpcodeType::END_OF_MOVIE:
        return in.fail();
    case MveOpcodeType::END_OF_CHUNK:
        // The next video data then needs a new map, since decode_frame fails on an empty one.
        return decoding_map_.clear();
    case MveOpcodeType::CREATE_TIMER:
        return create_timer(in);
    case MveOpcodeType::AUDIO_SET_UP:
        return sound_.set_up(in, version);
    case MveOpcodeType::VIDEO_SET_UP:
        return set_up_video(in, version);
    case MveOpcodeType::SHOW_FRAME:
        return show_frame();
    case MveOpcodeType::AUDIO_FRAME:
        return sound_.play_frame(in);
    case MveOpcodeType::AUDIO_SILENCE:
        return sound_.play_silence(in);
    case MveOpcodeType::VIDEO_MODE:
        return set_video_mode(in);
    case MveOpcodeType::PALETTE:
        return set_palette(in);
    case MveOpcodeType::DECODING_MAP: {
        const std::span<const uint8_t> map = in.take(in.remaining());
        return decoding_map_.assign(map.begin(), map.end());
    }
    case MveOpcodeType::VIDEO_DATA:
        return decode_frame(in);
    default:
        return;
    }
}

void MvePlayer::create_timer(ByteReader& in) {
    // A later timer is skipped unread: its value, good or bad, would change nothing.
    if (timer_.has_period())
        return;
    uint32_t rate = 0;
    in.u32(rate);
    // Two factors make the microseconds: 8341 x 8 is 66728, about 15 frames a second. 64 bits hold
    // any product of the two. Zero is accepted and leaves the frames unpaced.
    const int64_t period_us = int64_t{rate} * stream_read_s16(in);
    if (period_us < 0 || period_us > INT32_MAX)
        in.fail();
    if (in.ok())
        timer_.set_period(period_us);
}

void MvePlayer::set_video_mode(ByteReader& in) {
    if (screen_)
        return;
    screen_ = ScreenSize{stream_read_u16(in), stream_read_u16(in)};
    palette_.fill(0);
    std::ranges::fill(std::span(palette_).last<3>(), MAX_COLOR_COMPONENT);
}

void MvePlayer::set_palette(ByteReader& in) {
    const int first = stream_read_u16(in);
    const int count = stream_read_u16(in);
    const std::span<const uint8_t> colors = in.take(3 * count);
    // 250 and 6 just fit, 250 and 7 do not. The copy below relies on this range.
    if (first + count > PALETTE_COLORS)
        in.fail();
    if (!in.ok())
        return;
    if (Palette_callback)
        Palette_callback(colors, first);
    else
        std::ranges::copy(colors, palette_.begin() + 3 * first);
}

void MvePlayer::set_up_video(ByteReader& in, int version) {
    if (frame_)
        return;
    const int blocks_across = stream_read_u16(in);
    const int blocks_down = stream_read_u16(in);
    if (version >= 2) {
        in.pad(2);
        true_color_ = stream_read_u16(in) != 0;
    }
    const int64_t blocks = int64_t{blocks_across} * blocks_down;
    if (!in.ok() || blocks == 0 || blocks > MAX_BLOCKS)
        return in.fail();

    const size_t size = blocks * MVE_BLOCK_SIZE * MVE_BLOCK_SIZE * (true_color_ ? 2 : 1);
    std::span<uint8_t> current = Given_current;
    std::span<uint8_t> previous = Given_previous;
    if (current.empty()) {
        // Zeroed, so that copies from the previous frame find defined pixels even in the first
        // one.
        own_pixels_.assign(2 * size, 0);
        current = own_pixels_;
        previous = current.subspan(size);
    }
    if (current.size() < size || previous.size() < size)
        return in.fail();
    frame_ = {current.first(size), previous.first(size), blocks_across * MVE_BLOCK_SIZE,
              blocks_down * MVE_BLOCK_SIZE};
}

void MvePlayer::decode_frame(ByteReader& in) {
    in.pad(12);
    const int flags = stream_read_u16(in);
    if (!in.ok() || !frame_ || decoding_map_.empty())
        return in.fail();
    // Swaps the spans, not the pixels. The frame decoded last becomes the previous one, and the
    // new frame is painted over the older buffer.
    if (flags & SWAP_BUFFERS_FIRST)
        std::swap(frame_->current, frame_->previous);
    const auto decode = true_color_ ? mve_decode_frame16 : mve_decode_frame8;
    decode(*frame_, decoding_map_, in.take(in.remaining()));
}

void MvePlayer::show_frame() {
    // Set even when nothing can be drawn, so that a step still ends here and keeps time.
    frame_ready_ = true;
    if (!frame_ || true_color_)
        return;
    const ScreenSize screen = screen_.value_or(ScreenSize{});
    // The position replaces the marker and holds from then on, through loops too. A frame wider
    // than the screen gets a negative x: (320 - 640) / 2 = -160.
    if (x_ == MVE_CENTERED)
        x_ = (screen.width - frame_->width) / 2;
    if (y_ == MVE_CENTERED)
        y_ = (screen.height - frame_->height) / 2;

    if (Show_frame_callback) {
        Show_frame_callback({frame_->current, frame_->width, frame_->height, x_, y_});
    } else {
        gr_palette_load(palette_);
        gr_draw_bitmap(
            x_, y_, gr_create_bitmap_over(frame_->width, frame_->height, frame_->current.data()));
    }
}

int mve_player_create(std::FILE& file, int x, int y) {
    if (Open_movie.emplace(x, y).start(file))
        return 0;
    Open_movie.reset();
    return 1;
}

int mve_player_reset(std::FILE& file) {
    // On failure the player stays in place, and its steps report the end until it is closed or
    // opened again.
    return Open_movie->start(file) ? 0 : 1;
}

}  // namespace

int mve_movie_open(std::FILE& file, int x, int y) {
    // A reopened movie keeps its old position: x and y count for a new player alone.
    return Open_movie ? mve_player_reset(file) : mve_player_create(file, x, y);
}

void mve_movie_close() {
    Open_movie.reset();
}

int mve_movie_step() {
    return Open_movie && Open_movie->step() ? 0 : MVE_ERR_EOF;
}

void mve_movie_pause_audio() {
    if (Open_movie)
        Open_movie->pause();
}

void mve_set_frame_buffers(std::span<uint8_t> current, std::span<uint8_t> previous) {
    Given_current = current;
    Given_previous = previous;
}

void mve_clear_frame_buffers() {
    mve_set_frame_buffers({}, {});
}

void mve_set_show_frame_callback(mve_show_frame_callback callback) {
    Show_frame_callback = callback;
}

void mve_set_palette_callback(mve_palette_callback callback) {
    Palette_callback = callback;
}
