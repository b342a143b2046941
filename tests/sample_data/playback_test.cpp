// The generated songs and movies, played by the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "mve/mve.h"
#include "platform/music/sequencer.h"
#include "sample_data/media/media.h"
#include "sample_data/media/mve.h"

namespace sample {
namespace {

// Stands in for a synthesizer and logs each struck note with the tick it came on. It has no clock
// of its own: the test must set tick before every call to the sequencer.
class NoteRecorder final : public MidiSynth {
public:
    void SendEvent(const MidiEvent& event) override {
        // Channel and key share one number so that notes compare as plain pairs: key 60 on channel
        // 2 is 2 * 256 + 60 = 572.
        if (event.command() == MIDI_NOTE_ON)
            notes.emplace_back(tick, event.channel() << 8 | event.data1);
        // Goes up on a note-on and down on a note-off, so notes that are left hanging add up from
        // one pass of the loop to the next and show in most_held.
        held += (event.command() == MIDI_NOTE_ON) - (event.command() == MIDI_NOTE_OFF);
        most_held = std::max(most_held, held);
    }
    void ResetChannels() override { resets++; }

    // The notes struck in a span of ticks, timed from its start.
    std::vector<std::pair<int, int>> heard(int from, int count) const {
        std::vector<std::pair<int, int>> part;
        for (const auto& [when, what] : notes) {
            if (when >= from && when < from + count)
                part.emplace_back(when - from, what);
        }
        return part;
    }

    std::vector<std::pair<int, int>> notes;
    int tick = 0;
    int held = 0;
    int most_held = 0;
    int resets = 0;
};

TEST(Songs, LoopOnTheBeatWithoutHangingNotes) {
    DataSet set(Game::SECOND);
    add_songs(set);
    const Bytes& list = set.find("vorlune.sng");
    std::istringstream words({list.begin(), list.end()});
    int count = 0;
    for (std::string name, melodic, drums; words >> name >> melodic >> drums; count++) {
        SCOPED_TRACE(name);
        HMPSong song(set.find(name));
        int length = 0;
        // The deltas of the first track add up to the song's length in ticks.
        for (const MidiEvent& event : song.tracks.at(0).events)
            length += event.delta;
        NoteRecorder synth;
        SongSequencer sequencer(synth);
        sequencer.SetSong(song, true);
        for (synth.tick = 1; synth.tick < 20 * length; synth.tick++)
            sequencer.Tick();

        // The first quarter is played once and the rest repeats. With a length of 400, the loop
        // covers ticks 100 to 399.
        const int introduction = length / 4;
        const int loop = length - introduction;
        EXPECT_GT(synth.heard(introduction, loop).size(), 300u);
        // Since the length is introduction plus loop, this window starts 21 whole loops after the
        // first pass. For a length of 400 it spans 6,400 to 6,699, well within the 8,000 ticks
        // played. A loop that is one tick off would have drifted by 21.
        EXPECT_EQ(synth.heard(length + 20 * loop, loop), synth.heard(introduction, loop));
        EXPECT_LT(synth.most_held, 16);
        // A second reset would mean that the sequencer starts over at the loop point.
        EXPECT_EQ(synth.resets, 1);
    }
    EXPECT_GE(count, 6);
}

// The frame callback captures nothing, so it leaves its copies of the pixels here.
std::vector<Bytes> Shown;

TEST(Movie, FourColourFramesSurviveTheDecoder) {
    Film film;
    // The second frame repeats the first, the third changes the red box, and the last changes it
    // back, so both unchanged and changed blocks get decoded.
    for (const int shift : {0, 0, 3, 0}) {
        Image picture(32, 16, BLACK);
        picture.fill({2 + shift, 1, 9, 5}, RED);
        picture.text(3, 3, "MVE", WHITE);
        picture.fill({13, 6, 15, 10}, MAGENTA);
        film.frames.push_back(picture.indexed(0));
    }
    for (const int scale : {1, 2}) {
        const Bytes movie = mve_file(film, scale == 2);
        // Closes the file however the iteration ends, including an early return from a failed
        // assertion.
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
        ASSERT_EQ(std::fwrite(movie.data(), movie.size(), 1, file.get()), 1u);
        std::rewind(file.get());
        Shown.clear();
        ASSERT_EQ(mve_movie_open(*file, MVE_CENTERED, MVE_CENTERED), 0);
        mve_set_show_frame_callback([](const mve_frame& frame) {
            Shown.emplace_back(frame.pixels.begin(), frame.pixels.end());
        });
        while (mve_movie_step() == 0) {
        }
        mve_movie_close();

        ASSERT_EQ(Shown.size(), film.frames.size());
        for (size_t i = 0; i < Shown.size(); i++) {
            Bytes expected;
            for (int y = 0; y < 16 * scale; y++) {
                // Each source pixel must show as a square of scale by scale: at scale 2, the point
                // x = 5, y = 3 comes from 1 * 32 + 2 = pixel 34.
                for (int x = 0; x < 32 * scale; x++)
                    expected.push_back(film.frames[i].pixels[y / scale * 32 + x / scale]);
            }
            EXPECT_EQ(Shown[i], expected) << "frame " << i << " at scale " << scale;
        }
    }
}

}  // namespace
}  // namespace sample
