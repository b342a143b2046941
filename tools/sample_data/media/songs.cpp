// The music. Every song is in a minor key and goes four times through eight bars of chords; the
// first pass is an introduction that a looping song does not return to.
//
// Notes are degrees of the scale in base 36 ('0' the key note, '7' its octave); '-' holds a note
// and '.' rests. Blanks and bar lines are there for the eye.
#include <algorithm>
#include <string>

#include "sample_data/media/hmp.h"
#include "sample_data/media/media.h"

namespace sample {
namespace {

// Turns the table of songs below into HMP files and a text list that names them. add_songs hands
// one Song at a time to song_file, where an Arranger reads the patterns and appends notes to six
// tracks: bass, pad, arpeggio, melody, echo and drums. Time is counted in sixteenth steps and
// becomes ticks only when a note is added. A string of four marks, one for each pass, says when a
// voice plays, which is how the introduction comes to differ from the later passes.
constexpr int STEPS_PER_BAR = 16;
constexpr int BARS = 8;
constexpr int PASSES = 4;
constexpr int STEPS_PER_PASS = BARS * STEPS_PER_BAR;
constexpr int DRUM_CHANNEL = 9;

// General MIDI program numbers, counted from zero.
enum Instrument {
    ELECTRIC_PIANO = 4,
    VIBRAPHONE = 11,
    MUTED_GUITAR = 28,
    OVERDRIVEN_GUITAR = 29,
    PICKED_BASS = 34,
    SYNTH_BASS = 38,
    RUBBER_BASS = 39,
    HARP = 46,
    STRINGS = 48,
    SYNTH_STRINGS = 50,
    CHOIR = 52,
    HORN = 60,
    SYNTH_BRASS = 62,
    FLUTE = 73,
    SQUARE_LEAD = 80,
    SAW_LEAD = 81,
    WARM_PAD = 89,
    SWEEP_PAD = 95,
};

// General MIDI percussion keys. On the drum channel the key picks the drum, so these are never
// shifted by a song's key or octave.
enum Drum { KICK = 36, SNARE = 38, HI_HAT = 42, LOW_TOM = 45, CRASH = 49 };

struct Line {
    Instrument instrument;
    std::string_view notes;
};

// Patterns in sixteenths, each repeating by its own length. Any mark other than '.' and '-' is a
// stroke.
struct Beat {
    std::string_view kick;
    std::string_view snare;
    std::string_view hi_hat;
};

struct Song {
    const char* file;
    int key;             // the MIDI key of the bass's key note
    // Four steps make a beat, so the tempo is 1800 divided by this: 13 gives about 138 beats a
    // minute, 22 about 82.
    int ticks_per_step;  // 15 is 120 beats a minute
    // One degree for each bar. It is indexed directly, so it needs all eight digits and, unlike
    // the patterns, may hold no blanks.
    std::string_view chords;
    // Only an instrument, since song_file gives every pad the same pattern: the chord held for a
    // bar.
    Instrument pad;
    Line bass;      // sixteenths, counted from each bar's chord
    Line arpeggio;  // likewise
    Line melody;    // eighths, counted from the key note
    Beat beat;
};

constexpr Beat MARCH{"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x."};
constexpr Beat DRIVE{"x...x...x...x...", "....x.......x...", "..x...x...x...xx"};
constexpr Beat BROKEN{"x.....x...x.....", "....x..x....x...", "x.xxx.x.x.xxx.x."};
constexpr Beat HALF_TIME{"x.........x.....", "........x.......", "x...x...x...x.x."};
// The single '.' repeats as a rest through the whole song, so this beat has no snare.
constexpr Beat PULSE{"x..x............", ".", "....x.......x..."};

// clang-format off
// In the song list's order: title, briefing, end of level, end of game, credits, then the levels.
constexpr Song SONGS[] = {
    {"title.hmp", 38, 16, "00563460", SYNTH_STRINGS,
     {SYNTH_BASS, "0-.00-.00-.07-4-"}, {SQUARE_LEAD, "0479 7404 7974 0479"},
     {SYNTH_BRASS, "0--4--7-|6-4---23|5--7--9-|8---6---|7--5--3-|4-6-8---|a-9-8-6-|7-------"}, MARCH},
    {"briefing.hmp", 36, 22, "00550034", WARM_PAD,
     {RUBBER_BASS, "0-----0-------.."}, {VIBRAPHONE, "0-4-7-4- 8-4-7-4-"},
     {FLUTE, "4-------|..2-3-4-|5-------|..7-5-2-|4-----2-|0-------|3---5---|4-------"}, PULSE},
    {"endlevel.hmp", 40, 16, "26052662", STRINGS,
     {PICKED_BASS, "0--0--4-0--0--4-"}, {ELECTRIC_PIANO, "0-24 -2 7- 4-24 -2 0-"},
     {HORN, "2-4-6---|8---6-3-|4--24-7-|7---5---|6-4-6-9-|8---a---|8-6-3-8-|9-------"}, MARCH},
    {"endgame.hmp", 36, 20, "52605262", CHOIR,
     {PICKED_BASS, "0-------4---0---"}, {HARP, "0247 9742"},
     {HORN, "5---7-9-|9---6---|8--68-a-|b---7---|c--b9-7-|9---b---|a-9-8-6-|9-------"}, HALF_TIME},
    {"credits.hmp", 33, 18, "05263540", WARM_PAD,
     {PICKED_BASS, "0--0--0-4--4--2-"}, {ELECTRIC_PIANO, "0-4-7-9- 7-4-2-4-"},
     {FLUTE, "7--89-b-|c---9---|b--96-9-|a---8---|a--97-5-|7-9-c---|b-a-8-6-|7-------"}, HALF_TIME},
    {"shaft.hmp", 40, 14, "00560034", SYNTH_STRINGS,
     {SYNTH_BASS, "0.00 7.0. 00.0 7.4."}, {MUTED_GUITAR, "0.04 .04. 7.04 .02."},
     {SAW_LEAD, "4--4-32-|0---..02|5--5-42-|3---1---|4--4-67-|9-8-7---|7-5-3-5-|4-------"}, DRIVE},
    {"slag.hmp", 38, 17, "00300564", SWEEP_PAD,
     {PICKED_BASS, "0-.0 ..0- ..0. 2-0-"}, {SQUARE_LEAD, "7..4 ..7. .4.. 9.7."},
     {OVERDRIVEN_GUITAR, "0--2--4-|3-2-0---|3--5--7-|6-4-----|7--6--4-|5---2---|3--6--8-|4-------"}, BROKEN},
    {"deepcore.hmp", 35, 19, "00553344", CHOIR,
     {RUBBER_BASS, "0--0 --0- 0--0 --7-"}, {VIBRAPHONE, "7.4. 8.4. 9.4. 8.4."},
     {SQUARE_LEAD, "7-----8-|9---7---|9-----a-|9---5---|7-----5-|a---9-7-|8-----6-|4-------"}, HALF_TIME},
    {"meltdown.hmp", 37, 13, "06560634", SYNTH_STRINGS,
     {SYNTH_BASS, "0070 0700 7007 0040"}, {SAW_LEAD, "0.4. 7.4. 0.47 .42."},
     {SYNTH_BRASS, "7-7-4-7-|8--6--3-|5-5-7-9-|8---6---|7-7-9-b-|a--8--6-|7-a-9-7-|8---4---"}, DRIVE},
};
// clang-format on

int degree_of(char digit) {
    // Letters carry on from '9': 'a' is 10 and 'c' is 12. Nothing is checked here, so rests, holds
    // and blanks must be gone before.
    return digit <= '9' ? digit - '0' : digit - 'a' + 10;
}

// The degree must not be negative, because the remainder indexes the scale. Degree 9 is one octave
// and two degrees up: 12 + 3 = 15 semitones.
int semitones(int degree) {
    constexpr int MINOR_SCALE[] = {0, 2, 3, 5, 7, 8, 10};
    return degree / 7 * 12 + MINOR_SCALE[degree % 7];
}

class Arranger {
public:
    // Keeps a reference, so the song must outlive the arranger.
    explicit Arranger(const Song& song) : song_(song) {}

    // `passes` has an 'x' for each pass in which the voice plays.
    void accompany(Track& track, std::string_view notes, int octave,
                   std::string_view passes) const {
        each_note(notes, 1, passes, [&](int step, int steps, char digit) {
            // High chords are played an octave down, to keep the voice in its range.
            const int chord = degree_of(song_.chords[step / STEPS_PER_BAR % BARS]);
            // Degrees are added before the conversion to semitones, so chords stay within the
            // scale. On chord 5 the digits 0, 2 and 4 become degrees 5, 7 and 9, or 8, 12 and 15
            // semitones, and the octave drop makes them -4, 0 and 3.
            const int key = semitones(chord + degree_of(digit)) - (chord > 4 ? 12 : 0);
            add(track, step, steps, song_.key + 12 * octave + key);
        });
    }

    // The melody ignores the chords. Each character lasts two steps, so 64 of them fill a pass.
    void sing(Track& track, int octave, std::string_view passes) const {
        each_note(song_.melody.notes, 2, passes, [&](int step, int steps, char digit) {
            add(track, step, steps, song_.key + 12 * octave + semitones(degree_of(digit)));
        });
    }

    void strike(Track& track, Drum drum, std::string_view beats, std::string_view passes) const {
        each_note(beats, 1, passes, [&](int step, int, char) { add(track, step, 1, drum); });
    }

private:
    void add(Track& track, int step, int steps, int key) const {
        // Accents follow the metre: strongest on the beat, weaker on the eighths between, weakest
        // on the other sixteenths.
        const int velocity = step % 4 == 0 ? 108 : step % 2 == 0 ? 92 : 78;
        // Each note stops two ticks short of its full length, which leaves a gap before the next
        // one, even when the same key is repeated.
        track.notes.push_back(
            {step * song_.ticks_per_step, steps * song_.ticks_per_step - 2, key, velocity});
    }

    // Repeats the pattern through the song, calling `play(step, length in steps, character)`.
    static void each_note(std::string_view written, int steps_each, std::string_view passes,
                          auto&& play) {
        // Blanks and bar lines must go first, since every remaining character counts as time. At
        // least one must remain, or the remainder below would divide by zero.
        std::string pattern(written);
        std::erase_if(pattern, [](char c) { return c == ' ' || c == '|'; });
        for (int step = 0; step < PASSES * STEPS_PER_PASS; step += steps_each) {
            const size_t at = step / steps_each % pattern.size();
            // A hold is skipped here because the note before it has already counted it in its
            // length.
            if (passes[step / STEPS_PER_PASS] != 'x' || pattern[at] == '.' || pattern[at] == '-')
                continue;
            // A note runs to the next character that is not '-', but never past the end of the
            // pattern. In "0--4" the first note is three characters long.
            const size_t end = std::min(pattern.find_first_not_of('-', at + 1), pattern.size());
            play(step, static_cast<int>(end - at) * steps_each, pattern[at]);
        }
    }

    const Song& song_;
};

Track drum_track(const Arranger& arranger, const Beat& beat) {
    Track drums{DRUM_CHANNEL, 0, 96, 64};
    arranger.strike(drums, KICK, beat.kick, "xx.x");
    arranger.strike(drums, SNARE, beat.snare, ".x.x");
    arranger.strike(drums, HI_HAT, beat.hi_hat, "xxxx");
    // One crash at the start of every pass but the first. The padding makes the pattern exactly a
    // pass long, so it sounds once in each.
    arranger.strike(drums, CRASH, "x" + std::string(STEPS_PER_PASS - 1, '.'), ".xxx");
    // A fill on the last six steps of the first and third passes, leading into the passes that
    // have the melody and snare.
    arranger.strike(drums, LOW_TOM, std::string(STEPS_PER_PASS - 6, '.') + "x.xxxx", "x.x.");
    return drums;
}

Bytes song_file(const Song& song) {
    const Arranger arranger(song);
    Track bass{0, song.bass.instrument, 100, 64};
    Track pad{1, song.pad, 62, 44};
    Track arpeggio{2, song.arpeggio.instrument, 58, 92};
    Track melody{3, song.melody.instrument, 92, 60};
    Track echo{4, VIBRAPHONE, 78, 36};
    arranger.accompany(bass, song.bass.notes, 0, "xxxx");
    // Three calls build the chord, so the pad's notes are grouped by chord note and not sorted by
    // time.
    for (const char chord_note : {'0', '2', '4'})
        arranger.accompany(pad, chord_note + std::string(STEPS_PER_BAR - 1, '-'), 2, "xxxx");
    arranger.accompany(arpeggio, song.arpeggio.notes, 2, "x.xx");
    arranger.sing(melody, 2, ".x.x");
    // The melody again, an octave higher and without delay: alone in the third pass, doubling the
    // tune in the fourth.
    arranger.sing(echo, 3, "..xx");
    const Track tracks[] = {bass, pad, arpeggio, melody, echo, drum_track(arranger, song.beat)};
    const int pass_ticks = STEPS_PER_PASS * song.ticks_per_step;
    // The loop starts after the first pass and ends after the fourth. For 16 ticks a step these
    // are ticks 2048 and 8192.
    return hmp_file(tracks, pass_ticks, PASSES * pass_ticks);
}

}  // namespace

void add_songs(DataSet& set) {
    std::string list;
    for (const Song& song : SONGS) {
        set.add(song.file, song_file(song));
        // Lines follow the order of SONGS, so moving a song in the table moves it in the list.
        list += std::string(song.file) + " melodic.bnk drum.bnk\n";
    }
    set.add("vorlune.sng", to_bytes(list));
}

}  // namespace sample
