// The vertices and segments of a level file.

#include "data/data_rules.h"
#include "data/level_parts.h"
#include "world/geometry.h"
#include "world/station.h"

namespace {

constexpr int MINE_VERSION = 0;
constexpr int HAS_OVERLAY = 0x8000;
constexpr int UV_SHIFT = 5;
constexpr int LIGHT_SHIFT = 1;
constexpr int NO_WALL = 255;

void read_textures(ByteReader& in, side& s) {
    // The top bit says that a second word, the overlay, follows. 0x8005 is texture 5 with an
    // overlay to read; 0x0005 is texture 5 alone.
    const int word = stream_read_u16(in);
    s.tmap_num = static_cast<int16_t>(word & ~HAS_OVERLAY);
    s.tmap_num2 = word & HAS_OVERLAY ? stream_read_u16(in) : 0;
    for (uvl& corner : s.uvls) {
        // The file keeps 16 bits for each value, and the shifts bring them to fix: a stored 2048
        // becomes 65536, which is 1.0, and so does a light of 32768.
        corner.u = stream_read_s16(in) << UV_SHIFT;
        corner.v = stream_read_s16(in) << UV_SHIFT;
        corner.l = stream_read_u16(in) << LIGHT_SHIFT;
    }
    if (s.tmap_num >= MAX_TEXTURES || s.overlay_texture() >= MAX_TEXTURES)
        in.fail();
}

}  // namespace

std::string level_read_line(ByteReader& in) {
    std::string line;
    // The end of the stream ends the line as well, and what the failed read returned is not added.
    for (char c = stream_read_s8(in); c != '\n' && in.ok(); c = stream_read_s8(in)) {
        if (LEVEL_LINES_MAY_END_AT_ZERO && c == '\0')
            break;
        if (c != '\r')
            line += c;
    }
    return line;
}

void level_read_vertices(ByteReader& in) {
    stations_reset();
    const int version = stream_read_u8(in);
    if (version != MINE_VERSION)
        level_refuse("Got mine version %d when reading level file, expected %d.", version,
                     MINE_VERSION);
    const int vertices = stream_read_s16(in);
    const int segments = stream_read_s16(in);
    if (vertices > MAX_VERTICES)
        level_refuse("Level contains more than MAX_VERTICES(%d) vertices.", MAX_VERTICES);
    if (segments > MAX_SEGMENTS)
        level_refuse("Level contains more than MAX_SEGMENTS(%d) segments.", MAX_SEGMENTS);
    // Zero or less would leave no valid highest index and no valid span to read into.
    if (vertices < 1 || segments < 1)
        return in.fail();

    // Set before any segment is read, because level_read_segment_shape checks children and
    // vertices against them.
    Highest_vertex_index = vertices - 1;
    Highest_segment_index = segments - 1;
    Num_segments = segments;
    for (vm_vector& vertex : std::span(Mine_vertices).first(vertices))
        in.vector(vertex);
}

int level_read_segment_shape(ByteReader& in, segment& seg) {
    const int child_mask = stream_read_u8(in);
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
        // Only sides with their bit set have a number in the file: a mask of 5 reads children for
        // sides 0 and 2.
        const int16_t child = child_mask & 1 << sidenum ? stream_read_s16(in) : CHILD_NONE;
        seg.children[sidenum] = child;
        if (child < CHILD_OUTSIDE || child > Highest_segment_index)
            in.fail();
    }
    for (int16_t& vertex : seg.verts) {
        in.i16(vertex);
        if (vertex < 0 || vertex > Highest_vertex_index)
            in.fail();
    }
    seg.objects = -1;
    return child_mask;
}

void level_read_segment_sides(ByteReader& in, segment& seg) {
    seg.sides = {};
    const int wall_mask = stream_read_u8(in);
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
        const int wall_num = wall_mask & 1 << sidenum ? stream_read_u8(in) : NO_WALL;
        seg.sides[sidenum].wall_num = static_cast<int16_t>(wall_num == NO_WALL ? -1 : wall_num);
    }
    // A second loop, because the file keeps the segment's wall numbers ahead of its textures. A
    // side that leads on without a wall has no texture stored, and reading one would put the
    // stream out of step.
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
        if (seg.children[sidenum] == CHILD_NONE || seg.sides[sidenum].wall_num != -1)
            read_textures(in, seg.sides[sidenum]);
    }
}

bool level_install_mine() {
    segments_compute_sides();
    for (int segnum = 0; segnum < Num_segments; ++segnum) {
        const segment_special special = segment_data(segnum).special;
        if (special > SEGMENT_IS_GOAL_B || !station_create(segnum, special))
            return false;
    }
    object_array_truncate(1);
    return true;
}
