/*
 * Marks the segments from which lava or water should be heard. For each of the two, the segments
 * showing such a texture are collected as sources, the sound is spread from them through sides
 * that can be seen past, and the result is written into the segment flags. Segments, sides and
 * walls must be loaded first.
 */
#include "world/ambient_flags.h"

#include "data/tables.h"
#include "world/wall.h"

namespace {

constexpr int EARSHOT = 5;  // segments

using SegmentSet = std::array<bool, MAX_SEGMENTS>;

bool shows_texture(int segnum, int texture_flag) {
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
        const side& s = side_of(segnum, sidenum);
        // An open side without a wall has nothing drawn on it, so its textures do not count.
        const bool drawn = Segments[segnum].children[sidenum] < 0 || s.wall_num != -1;
        const int flags = Tmap_info[s.tmap_num].flags | Tmap_info[s.overlay_texture()].flags;
        if (drawn && (flags & texture_flag))
            return true;
    }
    return false;
}

// Depth first: the first route to reach a segment decides how far the sound carries from there.
void segment_flag_neighbours(int segnum, SegmentSet& reached, int depth) {
    // A source starts at depth 5 and its neighbours at 4; the fifth segment away gets 0 and is
    // still marked, while the sixth is turned back here.
    if (depth < 0)
        return;
    reached[segnum] = true;
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
        const int child = Segments[segnum].children[sidenum];
        if (child >= 0 && !reached[child] && (side_passability(segnum, sidenum) & WID_RENDER_PAST))
            segment_flag_neighbours(child, reached, depth - 1);
    }
}

void ambient_sound_flood(int texture_flag, int segment_flag) {
    SegmentSet sources{};
    for (int segnum = 0; segnum <= Highest_segment_index; ++segnum)
        sources[segnum] = shows_texture(segnum, texture_flag);

    // Sources count as reached from the start, so one flood stops at another source. Nothing is
    // lost, since that source spreads the sound itself at full depth.
    SegmentSet reached = sources;
    for (int segnum = 0; segnum <= Highest_segment_index; ++segnum) {
        if (sources[segnum])
            segment_flag_neighbours(segnum, reached, EARSHOT);
    }

    for (int segnum = 0; segnum <= Highest_segment_index; ++segnum) {
        uint8_t& flags = segment_data(segnum).flags;
        // The bit is also cleared where the sound does not reach, so a stale one does not survive,
        // and the other flags are kept.
        flags =
            static_cast<uint8_t>(reached[segnum] ? flags | segment_flag : flags & ~segment_flag);
    }
}

}  // namespace

void ambient_sound_flags_set() {
    ambient_sound_flood(TMI_LAVA, SEGMENT_NEAR_LAVA);
    ambient_sound_flood(TMI_WATER, SEGMENT_NEAR_WATER);
}
