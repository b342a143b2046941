// Small HMP songs, put together from the bytes of their events.
#pragma once

#include <cstdint>
#include <vector>

#include "misc/bytes.h"

namespace test {

struct HmpBranch {
    int target;
    // A flat list, two bytes to a pair; the file stores half its size as the count.
    std::vector<uint8_t> controller_pairs = {};
};

struct HmpTrack {
    std::vector<uint8_t> events;  // a delta below 128 is the one byte 0x80 + delta
    std::vector<HmpBranch> branches = {};
    int channel = 0;
};

inline std::vector<uint8_t> hmp_file(const std::vector<HmpTrack>& tracks, int tick_rate = 120) {
    constexpr size_t HEADER_SIZE = 0x308;
    constexpr size_t BRANCH_SIZE = 24;

    ByteWriter body;
    for (const HmpTrack& track : tracks) {
        stream_write_s32(body, static_cast<int>(&track - tracks.data()));
        // The length includes the three fields of the chunk itself: 5 bytes of events are recorded
        // as 17.
        stream_write_s32(body, static_cast<int>(12 + track.events.size()));
        stream_write_s32(body, track.channel);
        body.append(track.events);
    }

    const size_t branch_table = HEADER_SIZE + body.position();
    // Behind the tracks come one count byte per track, then all branch records, then all pairs.
    // Two tracks with one branch each put the pairs at branch_table + 2 + 48.
    size_t pairs_offset = branch_table + tracks.size();
    for (const HmpTrack& track : tracks) {
        stream_write_u8(body, static_cast<int>(track.branches.size()));
        pairs_offset += BRANCH_SIZE * track.branches.size();
    }
    // Pairs are gathered apart because each record needs their offset before they are written;
    // position() is read before the append, so it marks where this branch's pairs start.
    ByteWriter pairs;
    for (const HmpTrack& track : tracks) {
        for (const HmpBranch& branch : track.branches) {
            stream_write_s32(body, branch.target);
            body.pad(3);
            stream_write_u8(body, static_cast<int>(branch.controller_pairs.size() / 2));
            stream_write_s32(body, static_cast<int>(pairs_offset + pairs.position()));
            body.pad(12);
            pairs.append(branch.controller_pairs);
        }
    }

    ByteWriter file;
    // Padding only goes forward, so fields must be given in ascending order of offset; a smaller
    // one would wrap the unsigned difference.
    const auto field_at = [&](size_t offset, size_t value) {
        file.pad(offset - file.position());
        stream_write_s32(file, static_cast<int>(value));
    };
    field_at(0x20, branch_table);
    field_at(0x30, tracks.size());
    field_at(0x38, tick_rate);
    file.pad(HEADER_SIZE - file.position());
    file.append(body.written());
    file.append(pairs.written());
    return {file.written().begin(), file.written().end()};
}

}  // namespace test
