/*
 * Parses an HMP file into tracks of timed events with branch points, and steps through each track
 * with a cursor. The constructor reads the tracks first, because the branch table holds one count
 * for each of them. A reader that runs out of data ends the loops, and what was read before is
 * kept. In playback, Advance moves a cursor's clock, and NextDueEvent is then called until it
 * gives nothing.
 */
#include "platform/music/hmp_song.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "misc/bytes.h"

namespace {

constexpr size_t BRANCH_TABLE_FIELD = 0x20;
constexpr size_t TRACK_COUNT_FIELD = 0x30;
constexpr size_t TICK_RATE_FIELD = 0x38;
constexpr size_t FIRST_TRACK = 0x308;

constexpr uint32_t MAX_TICK_RATE = 0x7FFF;  // a wilder one would stall the music thread
constexpr uint8_t MAX_BRANCH_POINTS = 127;
constexpr size_t MAX_BRANCH_CONTROLLERS = 128;
constexpr uint8_t META_EVENT = 0xFF;

// Which of its two values the top bit has in the last byte of a number.
enum class LastByte { TOP_BIT_SET, TOP_BIT_CLEAR };

// Seven bits a byte, the least significant first.
uint32_t read_variable_number(ByteReader& in, LastByte last) {
    uint32_t number = 0;
    for (size_t shift = 0; in.ok(); shift += 7) {
        const uint8_t byte = stream_read_u8(in);
        // Shifting by 32 or more is undefined, so the excess bytes of an overlong number are
        // consumed but ignored. With the top bit marking the end, 0x10 0x81 reads as 16 + 128 =
        // 144.
        if (shift < 32)
            number |= (byte & 0x7Fu) << shift;
        if ((byte >= 0x80) == (last == LastByte::TOP_BIT_SET))
            break;
    }
    return number;
}

MidiEvent read_event(ByteReader& in, size_t track_start) {
    MidiEvent event;
    // Taken before the delta is read, so a position names the first byte of the event's delta.
    event.position = static_cast<uint32_t>(in.position() - track_start);
    event.delta = read_variable_number(in, LastByte::TOP_BIT_SET);
    in.u8(event.status);
    if (event.is_channel_message()) {
        in.u8(event.data1);
        // These two messages have a single data byte. Reading a second would swallow the start of
        // the next delta.
        if (event.command() != MIDI_PROGRAM_CHANGE && event.command() != MIDI_CHANNEL_PRESSURE)
            in.u8(event.data2);
    } else if (event.status == META_EVENT) {
        in.u8(event.data1);
        // The payload is skipped. Its length marks its last byte the opposite way from a delta.
        in.take(read_variable_number(in, LastByte::TOP_BIT_CLEAR));
    } else if (in.ok()) {
        std::fprintf(stderr, "Unknown event %d in hmp file\n", event.status >> 4);
    }
    return event;
}

std::optional<BranchPoint> read_branch_point(ByteReader& table, std::span<const uint8_t> data) {
    BranchPoint point;
    size_t num_controllers = 0;
    uint32_t controllers_offset = 0;
    table.u32(point.target);
    table.pad(3);
    table.u8(num_controllers);
    table.u32(controllers_offset);
    table.pad(12);

    // The pairs lie elsewhere in the file, so a second reader fetches them and the table's stays
    // at the next entry.
    ByteReader pairs(data);
    point.controllers.resize(std::min(num_controllers, MAX_BRANCH_CONTROLLERS));
    // Without pairs the offset is not followed, so a wild one cannot spoil the point.
    if (!point.controllers.empty())
        pairs.seek(controllers_offset);
    for (auto& [controller, value] : point.controllers) {
        controller = stream_read_u8(pairs) & 0x7F;
        value = stream_read_u8(pairs) & 0x7F;
    }
    if (!table.ok() || !pairs.ok())
        return std::nullopt;
    return point;
}

}  // namespace

void TrackCursor::Rewind() {
    MoveTo(0, 0);
}

std::optional<MidiEvent> TrackCursor::NextDueEvent() {
    if (Ended() || tick_ < next_event_tick_)
        return std::nullopt;
    const MidiEvent event = events[index_++];
    // The next time builds on the scheduled tick, not on the current one, so late calls cause no
    // drift. With deltas 10 and 5, advancing by 12 releases the first event, and the second is
    // still due at 15.
    if (!Ended())
        next_event_tick_ += events[index_].delta;
    return event;
}

void TrackCursor::SeekToPosition(uint32_t target) {
    size_t index = 0;
    uint64_t tick = 0;
    for (; index < events.size(); index++) {
        tick += events[index].delta;
        // With events at positions 0, 4 and 9, a target of 5 stops at the one at 9. If none
        // qualifies, the index ends past the last event.
        if (events[index].position >= target)
            break;
    }
    MoveTo(index, tick);
}

// The event's own delta runs from the moment of the move.
void TrackCursor::MoveTo(size_t index, uint64_t from_tick) {
    index_ = index;
    tick_ = from_tick;
    if (!Ended())
        next_event_tick_ = from_tick + events[index].delta;
}

HMPSong::HMPSong(std::span<const uint8_t> data) {
    // The header fields below are read by plain indexing, so this check must come first. Shorter
    // data leaves no tracks and a tick rate of 0.
    if (data.size() < FIRST_TRACK)
        return;
    tick_rate = std::min(read_le_u32(&data[TICK_RATE_FIELD]), MAX_TICK_RATE);

    ByteReader in(data);
    in.seek(FIRST_TRACK);
    const uint32_t num_tracks = read_le_u32(&data[TRACK_COUNT_FIELD]);
    while (tracks.size() < num_tracks && in.ok())
        ReadTrack(in);
    ReadBranchTable(data, read_le_u32(&data[BRANCH_TABLE_FIELD]));
}

// The next track starts where this one's last event ends, even when that is beyond its length.
void HMPSong::ReadTrack(ByteReader& in) {
    // Measured before the track's 12-byte header, which the length includes. In 64 bits, adding a
    // huge length cannot wrap.
    const uint64_t start = in.position();
    uint32_t length = 0;
    TrackCursor track;
    in.pad(4);  // the track's number
    in.u32(length);
    in.u32(track.channel);
    if (!in.ok())
        return;
    // Keeps the channel usable as an index: 17 becomes 1.
    track.channel &= NUM_MIDI_CHANNELS - 1;

    const size_t events_start = in.position();
    while (in.ok() && in.position() < start + length) {
        const MidiEvent event = read_event(in, events_start);
        // An event cut off by the end of the data is dropped, but the track is still stored with
        // those before it.
        if (in.ok())
            track.events.push_back(event);
    }
    tracks.push_back(std::move(track));
}

void HMPSong::ReadBranchTable(std::span<const uint8_t> data, uint32_t offset) {
    ByteReader table(data);
    table.seek(offset);
    const std::span<const uint8_t> counts = table.take(tracks.size());
    // One count above 127 rejects the whole table, and the song then has no branch points.
    if (!table.ok() || std::ranges::any_of(counts, [](uint8_t n) { return n > MAX_BRANCH_POINTS; }))
        return;

    for (size_t track = 0; track < tracks.size(); track++) {
        for (int i = 0; i < counts[track]; i++) {
            // Entries of 24 bytes follow the counts, all of the first track's before the second's.
            // A bad entry ends the reading, and the points before it stay.
            std::optional<BranchPoint> point = read_branch_point(table, data);
            if (!point)
                return;
            tracks[track].branch_points.push_back(std::move(*point));
        }
    }
}
