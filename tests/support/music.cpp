/*
 * Runs the music code without threads, a synthesiser or real Ogg data. Each virtual thread enters
 * itself in the shared Music state, and run_audio_threads_until gives turns to those that are due
 * by the virtual clock. The synthesiser records channel messages into the same state, where the
 * test reads them as songs. The Ogg side works on a tiny file of its own that holds only a rate, a
 * sample count and a level.
 */
#include "support/music.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "misc/bytes.h"
#include "platform/music/audio_thread.h"
#include "platform/music/ogg.h"
#include "platform/music/soft_synth.h"
#include "support/clock.h"

namespace {

constexpr int32_t FAKE_OGG_MAGIC = 0x67674F46;
constexpr int64_t SHORTEST_SLEEP_US = 1000;         // a thread that polls must let time pass
constexpr uint64_t LONGEST_CATCH_UP_US = 60000000;  // of a leap, only the end is played

class VirtualThread;

struct Music {
    std::vector<test::MidiSong> songs;
    std::vector<VirtualThread*> threads;
    // Set while run_audio_threads_until is at work, so that a call from within a turn returns at
    // once.
    bool thread_has_turn = false;
};

// Never destroyed, because exit routines still use it.
Music& music() {
    static Music& the_music = *new Music;
    return the_music;
}

class VirtualThread final : public AudioThread {
public:
    static constexpr uint64_t NEVER = UINT64_MAX;

    explicit VirtualThread(AudioTask body) : body_(std::move(body)) {
        music().threads.push_back(this);
    }

    ~VirtualThread() override {
        // Runs the body to its end without waiting for its wake times, so the body must at some
        // point return no sleep or this loop does not end. The thread leaves the list only
        // afterwards.
        while (wake_us_ != NEVER)
            give_way();
        std::erase(music().threads, this);
    }

    void give_way() override {
        const std::optional<int64_t> sleep_us = body_.run();
        // No value means that the body has finished. A sleep of 0 asked for at 5000 still wakes at
        // 6000, so a polling body cannot hold the clock in place.
        wake_us_ = sleep_us ? test::clock_us() + std::max(*sleep_us, SHORTEST_SLEEP_US) : NEVER;
    }

    uint64_t wake_us() const { return wake_us_; }

private:
    AudioTask body_;
    uint64_t wake_us_ = test::clock_us();
};

class RecordingSynth final : public SoundFontSynth {
public:
    void LoadSoundFont(std::string_view) override {}
    // A reset opens a new song; channel messages that come before the first reset are dropped.
    void ResetChannels() override { music().songs.push_back({test::clock_us(), {}}); }

    void SendEvent(const MidiEvent& event) override {
        if (event.is_channel_message() && !music().songs.empty())
            music().songs.back().events.push_back(event);
    }
};

struct FakeOgg {
    int32_t magic = FAKE_OGG_MAGIC;
    int rate = 0;
    size_t samples = 0;
    int16_t level = 0;
};

// Reader and writer share this one list of fields, so the order and widths agree in both
// directions.
void fake_ogg_fields(ByteStream& io, FakeOgg& ogg) {
    io.i32(ogg.magic);
    io.i32(ogg.rate);
    io.u32(ogg.samples);
    io.i16(ogg.level);
}

std::optional<FakeOgg> read_fake_ogg(std::span<const uint8_t> file) {
    ByteReader in(file);
    FakeOgg ogg;
    fake_ogg_fields(in, ogg);
    return in.ok() && ogg.magic == FAKE_OGG_MAGIC ? std::optional(ogg) : std::nullopt;
}

class FakeOggDecoder final : public OggDecoder {
public:
    explicit FakeOggDecoder(FakeOgg ogg) : ogg_(ogg) {}

    int rate() const override { return ogg_.rate; }

    std::span<const int16_t> decode(std::span<int16_t> room) override {
        // Serves what is left and no more: with 10 samples and room for 8, the calls yield 8, then
        // 2, then an empty span.
        room = room.first(std::min(room.size(), ogg_.samples));
        std::ranges::fill(room, ogg_.level);
        ogg_.samples -= room.size();
        return room;
    }

private:
    FakeOgg ogg_;
};

}  // namespace

namespace test {

const std::vector<MidiSong>& midi_songs_played() {
    return music().songs;
}

void forget_songs() {
    music().songs.clear();
}

std::vector<uint8_t> fake_ogg_file(double seconds, int rate, int16_t level) {
    const auto frames = static_cast<size_t>(std::llround(seconds * rate));
    // Samples count both stereo channels: half a second at 44100 is 22050 frames and 44100
    // samples.
    FakeOgg ogg{.rate = rate, .samples = 2 * frames, .level = level};
    ByteWriter out;
    fake_ogg_fields(out, ogg);
    return {out.written().begin(), out.written().end()};
}

void run_audio_threads_until(uint64_t time_us) {
    // The order of the tests matters: with no threads the exchange is not reached, and the flag
    // stays clear.
    if (music().threads.empty() || std::exchange(music().thread_has_turn, true))
        return;
    if (time_us > clock_us() + LONGEST_CATCH_UP_US)
        advance_clock_us(static_cast<int64_t>(time_us - LONGEST_CATCH_UP_US - clock_us()));
    for (;;) {
        // Chosen anew each round, because a turn moves the thread's wake time. Among equal times
        // the thread that registered first goes first, which keeps runs repeatable.
        VirtualThread& next = *std::ranges::min(music().threads, {}, &VirtualThread::wake_us);
        if (next.wake_us() > time_us)
            break;
        advance_clock_us(static_cast<int64_t>(next.wake_us() - clock_us()));
        next.give_way();
    }
    music().thread_has_turn = false;
}

}  // namespace test

std::unique_ptr<AudioThread> start_audio_thread(AudioTask body) {
    return std::make_unique<VirtualThread>(std::move(body));
}

std::unique_ptr<SoundFontSynth> create_fluid_synth() {
    return std::make_unique<RecordingSynth>();
}

std::optional<DecodedSong> ogg_decode_whole(std::span<const uint8_t> file) {
    const std::optional<FakeOgg> ogg = read_fake_ogg(file);
    if (!ogg)
        return std::nullopt;
    // Scales 16-bit levels to floats between -1 and 1; 16384 becomes 0.5.
    return DecodedSong{ogg->rate, std::vector<float>(ogg->samples, ogg->level / 32768.0f)};
}

std::unique_ptr<OggDecoder> ogg_open(std::span<const uint8_t> file) {
    const std::optional<FakeOgg> ogg = read_fake_ogg(file);
    return ogg ? std::make_unique<FakeOggDecoder>(*ogg) : nullptr;
}
