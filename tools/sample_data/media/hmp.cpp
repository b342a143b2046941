/*
 * Turns a list of tracks into the bytes of a song. `hmp_file` writes a header of fixed size, then
 * for each track has `events_of` build a list sorted by tick and `write_track` encode it. The
 * encoder hands back where the loop starts in that track, and these positions go into a branch
 * table behind the last track, whose offset is patched into the header once it is known.
 */
#include "sample_data/media/hmp.h"

#include <algorithm>

namespace sample {
namespace {

constexpr size_t BRANCH_TABLE_FIELD = 0x20;
constexpr size_t FIRST_TRACK = 0x308;
constexpr size_t TRACK_HEADER_SIZE = 12;
constexpr size_t BRANCH_RECORD_SIZE = 24;

constexpr int NOTE_OFF = 0x80;
constexpr int NOTE_ON = 0x90;
constexpr int CONTROL = 0xb0;
constexpr int PROGRAM = 0xc0;
constexpr int META = 0xff;
constexpr int META_END_OF_TRACK = 0x2f;

constexpr int CONTROL_VOLUME = 7;
constexpr int CONTROL_PAN = 10;
constexpr int CONTROL_REVERB = 91;
constexpr int CONTROL_LOOP_START = 110;
constexpr int CONTROL_LOOP_END = 111;

struct Event {
    int tick;
    int status;
    int first;
    int second = 0;
};

std::vector<Event> events_of(const Track& track, int loop_tick, int end_tick, bool conducts) {
    const int control = CONTROL | track.channel;
    // A jump waits out its target's delta again. Two marks make that one tick, and the jump is made
    // one tick early.
    std::vector<Event> events = {
        {0, PROGRAM | track.channel, track.program},  {0, control, CONTROL_VOLUME, track.volume},
        {0, control, CONTROL_PAN, track.pan},         {0, control, CONTROL_REVERB, 50},
        {loop_tick - 1, control, CONTROL_LOOP_START}, {loop_tick, control, CONTROL_LOOP_START}};
    for (const Note& note : track.notes) {
        // Notes end at least one tick before the loop end at `end_tick - 1`, so that none hangs
        // over the jump.
        const int off = std::min(note.tick + note.length, end_tick - 2);
        events.push_back({note.tick, NOTE_ON | track.channel, note.key, note.velocity});
        events.push_back({off, NOTE_OFF | track.channel, note.key});
    }
    if (conducts)
        events.push_back({end_tick - 1, control, CONTROL_LOOP_END, 0x80});
    events.push_back({end_tick, META, META_END_OF_TRACK});
    // The sort must be stable: events on tick 0 keep the order above, with program and controllers
    // set before a note sounds.
    std::ranges::stable_sort(events, {}, &Event::tick);
    return events;
}

// Seven bits a byte, lowest first, and the high bit marks the last byte: 200 ticks become 0x48
// 0x81.
void write_delta(Writer& out, int ticks) {
    for (; ticks >= 0x80; ticks >>= 7)
        out.u8(ticks & 0x7f);
    out.u8(ticks | 0x80);
}

// Returns where the loop starts among the track's event bytes.
size_t write_track(Writer& out, size_t number, int channel, std::span<const Event> events) {
    Writer body;
    size_t loop_position = 0;
    int tick = 0;
    for (const Event& event : events) {
        // The later of the two marks wins. Its position is taken before its delta is written, so a
        // jump lands on that one-tick delta.
        if (event.status == (CONTROL | channel) && event.first == CONTROL_LOOP_START)
            loop_position = body.size();
        write_delta(body, event.tick - tick);
        tick = event.tick;
        body.u8(event.status).u8(event.first);
        // A program change has a single data byte. The end of the track needs the zero in
        // `second`, as its length.
        if (event.status != (PROGRAM | channel))
            body.u8(event.second);
    }
    out.i32(number).i32(TRACK_HEADER_SIZE + body.size()).i32(channel).bytes(body.data());
    return loop_position;
}

}  // namespace

Bytes hmp_file(std::span<const Track> tracks, int loop_tick, int end_tick) {
    Writer out;
    out.padded("Vorlune song", BRANCH_TABLE_FIELD).fill(16);
    out.i32(tracks.size()).i32(0).i32(TICKS_PER_SECOND);
    out.fill(FIRST_TRACK - out.size());

    std::vector<size_t> loop_positions;
    for (size_t i = 0; i < tracks.size(); i++) {
        const std::vector<Event> events = events_of(tracks[i], loop_tick, end_tick, i == 0);
        loop_positions.push_back(write_track(out, i, tracks[i].channel, events));
    }

    // One branch point a track, each of which restores one controller.
    out.patch_i32(BRANCH_TABLE_FIELD, out.size());
    out.fill(tracks.size(), 1);
    const size_t controllers = out.size() + tracks.size() * BRANCH_RECORD_SIZE;
    for (size_t i = 0; i < tracks.size(); i++)
        out.i32(loop_positions[i]).fill(3).u8(1).i32(controllers + 2 * i).fill(12);
    for (const Track& track : tracks)
        out.u8(CONTROL_VOLUME).u8(track.volume);
    return out.data();
}

}  // namespace sample
