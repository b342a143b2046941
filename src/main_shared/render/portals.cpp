/*
 * Finds the segments visible from a starting segment, pass by pass outwards, and the part of the
 * canvas through which each is seen. list_children projects the sides of one entry, clips them to
 * its window and either appends the child behind or widens the child's window. A widened entry is
 * examined again, because more may now show through it. Results lie in arrays indexed by entry,
 * with Segment_list_position leading back from segment to entry. Rotated vertices are kept for a
 * whole frame, so render_advance_frame_count must run whenever the view changes.
 */
#include "render/portals.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <span>

#include "2d/canvas.h"
#include "3d/view.h"
#include "world/geometry.h"
#include "world/wall.h"

namespace {

// A vertex has been rotated for this view when its stamp equals the counter.
std::array<uint16_t, MAX_VERTICES> Vertex_rotation_stamps;
// Starts at its highest value, so the first advance wraps and takes the reset path. Stamp 0 then
// means not yet rotated.
uint16_t Render_frame_counter = UINT16_MAX;

std::array<bool, MAX_VISIBLE_SEGMENTS> Visible_segment_done;

using index_pair = std::array<int8_t, 2>;
constexpr index_pair NO_PAIR{-1, -1};

constexpr bool side_has_corner(int sidenum, int corner) {
    return std::ranges::count(Side_corner_vertices[sidenum], corner) != 0;
}

// For any two different rows, the two columns to which both are related, if there are two.
template <int Rows, int Columns>
constexpr auto common_pairs(auto related) {
    std::array<std::array<index_pair, Rows>, Rows> table{};
    for (int a = 0; a < Rows; a++) {
        for (int b = 0; b < Rows; b++) {
            index_pair pair = NO_PAIR;
            int found = 0;
            for (int column = 0; column < Columns; column++) {
                // The remainder keeps the index inside the pair when more than two columns match,
                // as when a row is compared with itself. Such a row gets NO_PAIR below.
                if (related(a, column) && related(b, column))
                    pair[found++ % 2] = static_cast<int8_t>(column);
            }
            table[a][b] = found == 2 ? pair : NO_PAIR;
        }
    }
    return table;
}

// The corners of the edge between two sides, and the sides along the edge between two corners.
constexpr auto Side_pair_edge =
    common_pairs<SIDES_PER_SEGMENT, VERTICES_PER_SEGMENT>(side_has_corner);
constexpr auto Edge_side_pair = common_pairs<VERTICES_PER_SEGMENT, SIDES_PER_SEGMENT>(
    [](int corner, int sidenum) { return side_has_corner(sidenum, corner); });

// The child's side that meets the way back to the parent at the edge between two vertices, or -1.
int render_edge_side(int childnum, int parentnum, int vertex_a, int vertex_b) {
    const auto& verts = Segments[childnum].verts;
    const auto a = std::ranges::find(verts, vertex_a);
    const auto b = std::ranges::find(verts, vertex_b);
    const int way_back = segment_connecting_side(parentnum, childnum);
    if (a == verts.end() || b == verts.end() || way_back < 0)
        return -1;
    const index_pair sides = Edge_side_pair[a - verts.begin()][b - verts.begin()];
    // One of the two sides along the edge is the way back, so the other is wanted. If the vertices
    // form no edge, sides[0] is -1 and is returned as it is.
    return sides[0] != way_back ? sides[0] : sides[1];
}

// Whether the child behind `sidenum` turns the side that it has towards its neighbour behind
// `other_side` to the eye. Nothing when the segments do not meet as they should.
std::optional<bool> render_shared_edge_faces(int segnum, int sidenum, int other_side) {
    const segment& parent = Segments[segnum];
    // The two sides must differ and must not be opposite: otherwise they share no single edge, and
    // the -1 of NO_PAIR would be used as an index.
    const index_pair edge = Side_pair_edge[sidenum][other_side];
    const int childnum = parent.children[sidenum];
    const int edge_side =
        render_edge_side(childnum, segnum, parent.verts[edge[0]], parent.verts[edge[1]]);
    if (edge_side < 0)
        return std::nullopt;

    const segment& child = Segments[childnum];
    const side& face = child.sides[edge_side];
    // This corner belongs to both triangles of the side: corner 1 when the split runs from 1 to 3,
    // otherwise corner 0. One vector to the eye therefore serves both normals.
    const int corner = Side_corner_vertices[edge_side][face.type == SIDE_IS_TRI_13 ? 1 : 0];
    const vm_vector to_eye = View_eye_position - Mine_vertices[child.verts[corner]];
    return vm_vec_dot(to_eye, face.normals[0]) >= 0 && vm_vec_dot(to_eye, face.normals[1]) >= 0;
}

// What render_shared_edge_faces says of each pair of the parent's sides, asked once for a sort: the
// sort asks again and again, and the eye does not move meanwhile.
class SharedEdgeFacings {
public:
    explicit SharedEdgeFacings(int segnum) : segnum_(segnum) {}

    std::optional<bool> operator()(int sidenum, int other_side) {
        std::optional<bool>& facing = facings_[sidenum][other_side];
        if (!known_[sidenum][other_side]) {
            facing = render_shared_edge_faces(segnum_, sidenum, other_side);
            known_[sidenum][other_side] = true;
        }
        return facing;
    }

private:
    int segnum_;
    // Kept apart from facings_, since an empty facing is itself a possible answer.
    std::array<std::array<bool, SIDES_PER_SEGMENT>, SIDES_PER_SEGMENT> known_{};
    std::array<std::array<std::optional<bool>, SIDES_PER_SEGMENT>, SIDES_PER_SEGMENT> facings_;
};

bool child_lies_behind(SharedEdgeFacings& faces, int sidenum, int other_side) {
    // The test for opposite sides must come first, as they have no common edge to look up. An
    // empty answer equals neither false nor true, so badly joined segments keep their order.
    return Side_opposite[sidenum] != other_side && faces(sidenum, other_side) == false &&
           faces(other_side, sidenum) == true;
}

// Nearer children first. This is no strict order, so the passes are limited.
void render_sort_children(int segnum, std::span<int> sides) {
    SharedEdgeFacings faces(segnum);
    bool swapped = true;
    // Children that lie behind one another in a ring would be swapped for ever; four sides get at
    // most four passes.
    for (size_t pass = 0; swapped && pass < sides.size(); pass++) {
        swapped = false;
        for (size_t i = 0; i < sides.size(); i++) {
            for (size_t j = i + 1; j < sides.size(); j++) {
                if (child_lies_behind(faces, sides[i], sides[j])) {
                    std::swap(sides[i], sides[j]);
                    swapped = true;
                }
            }
        }
    }
}

render_point& corner_point(const segment& seg, int corner) {
    return Vertex_render_points[seg.verts[corner]];
}

// A bit survives only if all four corners have it. Any result other than 0 means that the whole
// side lies beyond one edge of the view, or behind the eye.
uint8_t codes_common_to_side(const segment& seg, int sidenum) {
    ClipCodes codes;
    for (const int corner : Side_corner_vertices[sidenum])
        codes.add(corner_point(seg, corner).p3_codes);
    return codes.all;
}

// The part of the parent's window that looks through a side, if any does.
std::optional<seg_window> window_through(const segment& seg, int sidenum, seg_window parent) {
    // Starts inside out, so that the first corner sets all four edges.
    seg_window box{INT16_MAX, INT16_MAX, INT16_MIN, INT16_MIN};
    for (const int corner : Side_corner_vertices[sidenum]) {
        render_point& point = corner_point(seg, corner);
        // Without a projection the side's extent is unknown, so the parent's whole window is
        // taken. Too large a window costs some drawing, while too small a one would hide segments.
        if (!(point.p3_flags & PF_PROJECTED) && !r3d_project_point(point))
            return parent;
        const auto x = static_cast<int16_t>(fix_to_int(point.p3_sx));
        const auto y = static_cast<int16_t>(fix_to_int(point.p3_sy));
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
    }
    // A box from 10 to 50 in a parent from 40 to 100 leaves 40 to 50. A box that ends exactly at
    // 40 counts as not seen.
    if (codes_common_to_side(seg, sidenum) != 0 || box.right <= parent.left ||
        box.left >= parent.right || box.bottom <= parent.top || box.top >= parent.bottom)
        return std::nullopt;
    return seg_window{std::max(box.left, parent.left), std::max(box.top, parent.top),
                      std::min(box.right, parent.right), std::min(box.bottom, parent.bottom)};
}

using portal_windows = std::array<std::optional<seg_window>, SIDES_PER_SEGMENT>;

// The caller makes sure that there is room and that the segment is not listed yet; a second entry
// would take over its position.
void append_entry(int segnum, seg_window window, int depth) {
    const int entry = Visible_segment_count++;
    Visible_segment_list[entry] = static_cast<int16_t>(segnum);
    Visible_segment_windows[entry] = window;
    Visible_segment_depth[entry] = static_cast<int16_t>(depth);
    Visible_segment_done[entry] = false;
    Segment_list_position[segnum] = static_cast<int16_t>(entry);
}

// A segment that shows more of itself may show more of what lies behind it, too.
void widen_entry(int entry, seg_window more) {
    seg_window& window = Visible_segment_windows[entry];
    const seg_window both{std::min(window.left, more.left), std::min(window.top, more.top),
                          std::max(window.right, more.right), std::max(window.bottom, more.bottom)};
    // An unchanged window leaves the entry done. This lets the search come to an end even where
    // segments lead back to each other.
    if (both == window)
        return;
    // The result is the rectangle around both, so 10 to 20 and 60 to 80 become 10 to 80, gap
    // included.
    window = both;
    Visible_segment_done[entry] = false;
}

bool list_is_full() {
    return Visible_segment_count == MAX_VISIBLE_SEGMENTS;
}

// The order decides only who is listed first, and who still gets in when the list fills up.
bool order_matters(const segment& seg, std::span<const int> sides, const portal_windows& windows) {
    const auto newcomers = std::ranges::count_if(sides, [&](int sidenum) {
        return windows[sidenum] && Segment_list_position[seg.children[sidenum]] < 0;
    });
    // A single newcomer matters too if it takes the last place: list_children stops right after
    // it, and the sides that follow no longer widen their children.
    return newcomers > 1 || Visible_segment_count + newcomers == MAX_VISIBLE_SEGMENTS;
}

void list_children(int entry, int depth) {
    const int segnum = Visible_segment_list[entry];
    const segment& seg = Segments[segnum];
    // Must come before the sides are looked at, as their codes and projections are read from the
    // rotated points.
    rotate_vertex_list(seg.verts);

    std::array<int, SIDES_PER_SEGMENT> sides;
    portal_windows windows;
    size_t count = 0;
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++) {
        if (!(side_passability(segnum, sidenum) & WID_RENDER_PAST) ||
            (codes_common_to_side(seg, sidenum) & CLIP_BEHIND))
            continue;
        // A side without a window stays among the portals: it takes part in the sort and is
        // skipped afterwards.
        sides[count++] = sidenum;
        windows[sidenum] = window_through(seg, sidenum, Visible_segment_windows[entry]);
    }
    const std::span portals = std::span(sides).first(count);
    if (order_matters(seg, portals, windows))
        render_sort_children(segnum, portals);

    for (const int sidenum : portals) {
        if (!windows[sidenum])
            continue;
        const int child = seg.children[sidenum];
        if (Segment_list_position[child] >= 0)
            widen_entry(Segment_list_position[child], *windows[sidenum]);
        else
            append_entry(child, *windows[sidenum], depth);
        // append_entry does not check for room, so the loop has to stop here.
        if (list_is_full())
            return;
    }
}

}  // namespace

void render_advance_frame_count() {
    // After 65535 frames old stamps could match the counter again, so all are wiped and counting
    // restarts at 1.
    if (++Render_frame_counter != 0)
        return;
    Vertex_rotation_stamps.fill(0);
    Render_frame_counter = 1;
}

vertex_list_codes rotate_vertex_list(std::span<const int16_t> vertices) {
    ClipCodes codes;
    for (const int vertex : vertices) {
        render_point& point = Vertex_render_points[vertex];
        // Neighbouring segments share vertices, so each vertex is rotated once per frame, however
        // many lists name it.
        if (Vertex_rotation_stamps[vertex] != Render_frame_counter) {
            Vertex_rotation_stamps[vertex] = Render_frame_counter;
            r3d_rotate_point(point, Mine_vertices[vertex]);
        }
        codes.add(point.p3_codes);
    }
    return {codes.any, codes.all};
}

seg_window whole_canvas_window() {
    return {0, 0, static_cast<int16_t>(gr_current_canvas->width() - 1),
            static_cast<int16_t>(gr_current_canvas->height() - 1)};
}

void render_collect_segments(int start_segnum) {
    Segment_list_position.fill(-1);
    Visible_segment_count = First_terminal_entry = 0;
    append_entry(start_segnum, whole_canvas_window(), 0);

    bool examined_any = true;
    for (int depth = 0; depth < Segment_view_depth && examined_any; depth++) {
        // Entries added during this pass wait for the next one. If the depth limit ends the
        // search, those from here on are the ones never looked through; if nothing was left to
        // examine, this equals the count and there are none.
        First_terminal_entry = Visible_segment_count;
        examined_any = false;
        // Starts from 0 in each pass, because an earlier entry may have been widened since. The
        // start segment and its direct children both get depth 0.
        for (int entry = 0; entry < First_terminal_entry; entry++) {
            if (Visible_segment_done[entry])
                continue;
            examined_any = Visible_segment_done[entry] = true;
            list_children(entry, depth);
            if (list_is_full()) {
                // This entry counts as terminal as well, since its children may have been listed
                // only in part.
                First_terminal_entry = entry;
                return;
            }
        }
    }
}
